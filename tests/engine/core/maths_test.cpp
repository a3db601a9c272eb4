/*
 * Pins down the arithmetic that other code builds on: rounding and saturating integers, the order
 * and handedness of rotations, and random numbers that repeat with their seed.
 */
#include "engine/core/maths.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/core/random.h"

namespace Quarrow {
namespace {

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
  struct Case {
    float value;
    int rounded;
  };
  for (auto [value, rounded] : {Case{0.5f, 0},
                                {1.5f, 2},
                                {2.5f, 2},
                                {-3.5f, -4},
                                {3e9f, INT_MAX},
                                {-3e9f, INT_MIN},
                                {NAN, 0}}) {
    EXPECT_EQ(RoundToInt(value), rounded) << value;
  }
  EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
  // The true result is one more than an int can hold.
  EXPECT_EQ(SaturatingSubtract(0, INT_MIN), INT_MAX);
  EXPECT_EQ(SaturatingMultiply(-1'000'000, 1'000'000), INT_MIN);
}

TEST(Rotation, FollowsTheAxisConventions) {
  const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
  EXPECT_TRUE(near(FromEuler({0, 90, 0}) * kForward, kRight));
  // The turn about z takes right to up, the one about x takes up to forward, and the one about y
  // takes forward back to right. Another order would end elsewhere.
  EXPECT_TRUE(near(FromEuler({90, 90, 90}) * kRight, kRight));  // z, then x, then y.
  // Angles come back from 0 to 360, so -30 returns as 330.
  EXPECT_TRUE(near(ToEuler(FromEuler({20, -30, 200})), {20, 330, 200}));

  // Straight up and down are the hard cases: looking along the up axis leaves the roll open, and
  // turning up into down leaves the axis open.
  for (const Vec3& direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
    EXPECT_TRUE(near(LookRotation(direction) * kForward, direction));
    EXPECT_TRUE(near(FromToRotation(kUp, direction) * kUp, direction));
  }
}

TEST(Generator, CoversItsRangeEvenlyAndRepeatsWithItsSeed) {
  Generator random(7), twin(7);
  std::map<int, int> counts;
  for (int i = 0; i < 6000; ++i) {
    // The upper bound is left out, so this draws -1, 0 or 1, each about 2000 times in 6000.
    const int drawn = random.Range(-1, 2);
    ASSERT_EQ(drawn, twin.Range(-1, 2));
    ++counts[drawn];
  }
  EXPECT_EQ(counts.size(), 3u);
  for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 2000, 150);
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_NE(Generator(1).Roll(), Generator(2).Roll());
}

}  // namespace
}  // namespace Quarrow
