#include "engine/core/sorting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace Quarrow {
namespace {

struct Item {
  std::int64_t number;
  int made;  // Its place before sorting, which shows that nothing was lost or copied twice.
};

// Crowds and handfuls, whose numbers span from less than a byte to all of them, and so take an even
// or odd number of rounds, in no order and with some numbers twice.
TEST(Sorting, ACrowdComesOutInOrderOfItsNumbers) {
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  struct Case {
    int count;
    std::int64_t from, to;
  };
  std::vector<Item> room;
  for (const auto [count, from, to] : {Case{10, 0, 1'000'000},
                                       {3000, 5, 200},
                                       {3000, 1'000, 40'000},
                                       {3000, -9'000'000, 9'000'000},
                                       {3000, kLeast, kMost}}) {
    std::mt19937_64 random(count);
    const std::uint64_t span = static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) {
      const auto number =
          static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + random() % span);
      items.push_back({i % 7 == 3 ? items.back().number : number, i});
    }
    std::vector<Item> expected = items;
    std::ranges::stable_sort(expected, {}, &Item::number);

    SortBy(std::span(items), &Item::number, room);
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i].number, expected[i].number) << count << " from " << from << ", at " << i;
    }
    std::vector<int> made;
    for (const Item& item : items) made.push_back(item.made);
    std::ranges::sort(made);
    for (int i = 0; i < count; ++i) ASSERT_EQ(made[i], i) << count << " from " << from;
  }
}

}  // namespace
}  // namespace Quarrow
