// The error that the layer and the game raise, and list access that raises in place of reading
// past the end. The frame loop logs whatever leaves a hook and goes on.
#pragma once

#include <cstddef>
#include <stdexcept>

namespace Quarrow {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void RaiseOutOfRange(long long index, std::size_t size);

// The length of a list as the game counts: in int.
template <class List>
int Count(const List& list) {
  return static_cast<int>(list.size());
}

template <class List>
bool HasIndex(const List& list, long long index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

template <class List>
decltype(auto) At(List& list, long long index) {
  if (!HasIndex(list, index)) RaiseOutOfRange(index, list.size());
  return list[static_cast<std::size_t>(index)];
}

}  // namespace Quarrow
