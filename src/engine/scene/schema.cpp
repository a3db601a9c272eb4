#include "engine/scene/schema.h"

#include <algorithm>

#include "engine/core/text.h"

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

Setting& Setting::Limits(float min, float max) {
  using Kind = ValueType::Kind;
  const ValueType* numbers = type->kind == Kind::List ? type->element : type;
  if (numbers->kind != Kind::Int && numbers->kind != Kind::Float && numbers->kind != Kind::Vector) {
    throw Error(Format("{0} holds no numbers, so it cannot have limits", name));
  }
  limits = Bounds{min, max};
  return *this;
}

void Setting::CheckLimits(std::string_view owner, const Node& value) const {
  if (!limits) return;
  if (!value.IsScalar()) {
    for (const Node& item : value.children) CheckLimits(owner, item);
    return;
  }
  const std::optional<float> number = ParseFloat(value.text);
  if (number && *number >= limits->min && *number <= limits->max) return;
  throw Error(Format("{0}.{1} lies from {2} to {3}, so it cannot be {4}", owner, name, limits->min,
                     limits->max, value.text));
}

Setting& Setting::Required(int least) {
  if (!type->lacks) {
    throw Error(Format("{0} is no reference or list, so it cannot be required", name));
  }
  required = least;
  return *this;
}

void Setting::CheckRequired(std::string_view owner, const void* value) const {
  if (required == 0 || !type->lacks(value, required)) return;
  if (type->kind != ValueType::Kind::List) {
    throw Error(Format("{0}.{1} must name something, so it cannot be empty", owner, name));
  }
  throw Error(Format("{0}.{1} must hold at least {2} {3}", owner, name, required,
                     required == 1 ? "entry" : "entries"));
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
