// The parameters that a view is opened with.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "view/value_list.h"

namespace Quarrow::NorvaneView {

struct NV_ViewData {
  template <class... Values>
  explicit NV_ViewData(std::string key, const Values&... items)
      : code(std::move(key)), values(MakeValueList(items...)) {}

  // Both raise outside the list, and the second when M is not the value's exact type.
  const std::any& GetValue(int index) const { return At(values, index); }
  template <class M>
  M GetValue(int index) const {
    return std::any_cast<M>(GetValue(index));
  }

  std::string code;  // The key under which a module finds it.
  ValueList values;
};

using ViewDataList = std::vector<NV_ViewData>;                           // As an opener gives them.
using ViewParameters = std::map<std::string, NV_ViewData, std::less<>>;  // As a module gets them.

}  // namespace Quarrow::NorvaneView
