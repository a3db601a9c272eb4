/*
 * Drops the height from positions and works with what is left: GetDirection builds on GetVector2,
 * GetDistance on GetDirection, and SplitVector2 turns one direction several times with
 * RotateVector2.
 */
#include "tools/helpers/math_tool.h"

#include <cmath>

namespace Quarrow::MathTool {
namespace {

constexpr float kHalfTurn = 180;
constexpr int kMostInNarrowFan = 6;
constexpr float kNarrowFanStep = -36;

}  // namespace

bool IsFacingRight(const Object& t) { return ToEuler(t.LocalRotation()).y <= 0; }
void FacingRight(Object& t) { t.SetLocalRotation(kUnrotated); }
void FacingLeft(Object& t) { t.SetLocalRotation(AngleAxis(kHalfTurn, kUp)); }

Vec2 GetVector2(Vec3 a) { return {a.x, a.z}; }

float GetDistance(const Object& a, const Object& b) { return glm::length(GetDirection(a, b)); }

Vec2 GetDirection(const Object& a, const Object& b) {
  return GetVector2(b.Position() - a.Position());
}

Vec2 RotateVector2(Vec2 v, float degrees) {
  const float cos = std::cos(degrees * piDivide180);
  const float sin = std::sin(degrees * piDivide180);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

std::vector<Vec2> SplitVector2(Vec2 rOriDir, int rSplitAmount) {
  const float gaps = static_cast<float>(rSplitAmount) - 1;
  // Seven directions have six gaps, so 180 / 6 = 30 degrees each. A single one has no gap, and
  // takes the other branch, which doesn't divide.
  const float step = rSplitAmount > kMostInNarrowFan ? kHalfTurn / gaps : kNarrowFanStep;
  std::vector<Vec2> directions;
  for (int i = 0; i < rSplitAmount; ++i) {
    // The offsets lie evenly about the middle: three directions are turned by 36, 0 and -36
    // degrees, two by 18 and -18.
    directions.push_back(RotateVector2(rOriDir, step * (i - gaps / 2)));
  }
  return directions;
}

}  // namespace Quarrow::MathTool
