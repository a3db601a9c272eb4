// Sorting by a whole number, such as a place in creation order, in time proportional to the count.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

namespace Quarrow {

// A byte of the number at a time, from the lowest, and only as many bytes as the numbers span: so
// each of a crowd costs the same, however big it is. A few are sorted as usual. Of those with equal
// numbers, keeps no particular order. `room` is for the sorting, and is kept for the next.
template <class T>
void SortBy(std::span<T> items, std::int64_t T::*number, std::vector<T>& room) {
  constexpr std::size_t kFew = 256;
  if (std::ranges::is_sorted(items, {}, number)) return;
  if (items.size() < kFew) {
    std::ranges::sort(items, {}, number);
    return;
  }

  const auto [least, most] = std::ranges::minmax(items, {}, number);
  const auto above = [base = least.*number](std::int64_t value) {
    return static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(base);
  };
  const std::uint64_t span = above(most.*number);
  room.resize(items.size());
  std::span<T> from = items, to = room;
  for (int shift = 0; shift < 64 && (span >> shift) != 0; shift += 8) {
    const auto digit = [&](const T& item) { return above(item.*number) >> shift & 0xFF; };
    std::array<std::size_t, 257> starts{};
    for (const T& item : from) ++starts[digit(item) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    for (const T& item : from) to[starts[digit(item)]++] = item;
    std::swap(from, to);
  }
  if (from.data() != items.data()) std::ranges::copy(from, items.begin());
}

}  // namespace Quarrow
