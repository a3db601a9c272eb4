// Values of any types, as openings and UI events carry them.
#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

namespace Quarrow::NorvaneView {

using ValueList = std::vector<std::any>;

// Each value keeps its exact type, but text of any kind is kept as a std::string.
template <class... Values>
ValueList MakeValueList(const Values&... values) {
  ValueList list;
  (list.emplace_back(std::conditional_t<std::is_convertible_v<const Values&, std::string_view>,
                                        std::string, Values>(values)),
   ...);
  return list;
}

}  // namespace Quarrow::NorvaneView
