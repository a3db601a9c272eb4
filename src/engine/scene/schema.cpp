#include "engine/scene/schema.h"

#include <algorithm>

namespace Quarrow {
namespace {

template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

Setting& Setting::Tooltip(std::string_view text) {
  tooltip = text;
  return *this;
}

Setting& Setting::Range(float min, float max) {
  range = Bounds{min, max};
  return *this;
}

const Setting* Description::FindSetting(std::string_view wanted) const {
  return FindNamed(settings, wanted);
}

const Operation* Description::FindOperation(std::string_view wanted) const {
  return FindNamed(operations, wanted);
}

const Operation* Description::FindOperation(std::string_view wanted,
                                            const ValueType* parameter) const {
  const Operation* withoutArgument = nullptr;
  for (const Operation& operation : operations) {
    if (operation.name != wanted) continue;
    if (operation.parameter == parameter) return &operation;
    if (!operation.parameter && !withoutArgument) withoutArgument = &operation;
  }
  return withoutArgument;
}

}  // namespace Quarrow
