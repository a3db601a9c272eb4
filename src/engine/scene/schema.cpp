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

}  // namespace Quarrow
