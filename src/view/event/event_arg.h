// What a UI event carries.
#pragma once

#include "engine/core/error.h"
#include "view/value_list.h"

namespace Quarrow::NorvaneView {

struct EventArg {
  template <class... Values>
  explicit EventArg(const Values&... items) : values(MakeValueList(items...)) {}

  // M's default past the end of the list. Raises for a negative index, or a value of another type.
  template <class M>
  M GetValue(int index) const {
    return index < Count(values) ? std::any_cast<M>(At(values, index)) : M{};
  }

  ValueList values;
};

}  // namespace Quarrow::NorvaneView
