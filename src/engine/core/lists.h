// Membership of short lists.
#pragma once

#include <algorithm>
#include <initializer_list>

namespace Quarrow {

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

template <class Value>
bool IsAmong(Value value, std::initializer_list<Value> values) {
  return Holds(values, value);
}

// At the end, unless the list holds it already.
template <class List, class Value>
void AddOnce(List& list, const Value& value) {
  if (!Holds(list, value)) list.push_back(value);
}

}  // namespace Quarrow
