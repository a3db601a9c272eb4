/*
 * Records what each setting may hold and raises an error that names the setting when a value
 * breaks a rule. The chained calls Limits, Required and AsLongAs store a rule once the setting's
 * type is found to suit it; the Check methods apply it later. Detail::ReadRecord drives them:
 * CheckLimits and CheckRequired on what a record gives, CheckLeftOut on what it omits, then
 * CheckAsLongAs on the pairs that Beside resolves. The Find methods look up settings and
 * operations by name.
 */
#include "engine/scene/schema.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Quarrow {
namespace {

template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
  // The first of several equal names wins. The pointer leads into `list`, so it holds only until
  // that vector grows.
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? nullptr : &*found;
}

// The first number in `value` that lies outside `limits`, or null.
const Node* Outside(const Setting::Bounds& limits, const Node& value) {
  if (!value.IsScalar()) {
    // Goes depth first, so each number in a list of vectors is tested. An empty list has nothing
    // outside and passes.
    for (const Node& item : value.children) {
      if (const Node* outside = Outside(limits, item)) return outside;
    }
    return nullptr;
  }
  const std::optional<float> number = ParseFloat(value.text);
  // Asked as being inside, so text that is no number, or a NaN, counts as outside.
  return number && *number >= limits.min && *number <= limits.max ? nullptr : &value;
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
  // Looks through one level of list only: a list of vectors may have limits, a list of lists may
  // not.
  const ValueType* numbers = type->kind == Kind::List ? type->element : type;
  if (numbers->kind != Kind::Int && numbers->kind != Kind::Float && numbers->kind != Kind::Vector) {
    throw Error(Format("{0} holds no numbers, so it cannot have limits", name));
  }
  limits = Bounds{min, max};
  return *this;
}

void Setting::CheckLimits(std::string_view owner, const Node& value) const {
  if (!limits) return;
  const Node* outside = Outside(*limits, value);
  if (!outside) return;
  throw Error(Format("{0}.{1} lies from {2} to {3}, so it cannot be {4}", owner, name, limits->min,
                     limits->max, outside->text));
}

Setting& Setting::Required(int least) {
  if (!type->lacks) {
    throw Error(Format("{0} is no reference or list, so it cannot be required", name));
  }
  required = least;
  return *this;
}

void Setting::CheckRequired(std::string_view owner, const void* value) const {
  // The test for 0 comes first, since a type that Required refuses has no `lacks` to call.
  if (required == 0 || !type->lacks(value, required)) return;
  const bool isList = type->kind == ValueType::Kind::List;
  throw Error(
      Format(isList ? "{0}.{1} {2}" : "{0}.{1} {2}, so it cannot be empty", owner, name, Needs()));
}

void Setting::CheckLeftOut(std::string_view owner, const void* value) const {
  if (limits) {
    // Written out as a node so that a default meets the same test as content: with Limits(1, 12),
    // a default of 0 becomes a scalar and is refused.
    const Node held = type->write(value, {});  // Numbers need no place to be written.
    if (const Node* outside = Outside(*limits, held)) {
      throw Error(Format("{0}.{1} is not given, and it lies from {2} to {3}, so it cannot be {4}",
                         owner, name, limits->min, limits->max, outside->text));
    }
  }
  if (required == 0 || !type->lacks(value, required)) return;
  throw Error(Format("{0}.{1} is not given, and it {2}", owner, name, Needs()));
}

Setting& Setting::AsLongAs(std::string_view other) {
  if (type->kind != ValueType::Kind::List) {
    throw Error(Format("{0} is no list, so it cannot run beside {1}", name, other));
  }
  // Only the name is kept, since the other list may be declared further down; Beside looks it up.
  asLongAs = other;
  return *this;
}

void Setting::CheckAsLongAs(std::string_view owner, const void* value, const Setting& other,
                            const void* otherValue, bool leftOut) const {
  const int held = type->count(value);
  const int wanted = other.type->count(otherValue);
  // Equal lengths pass, but 2 entries beside 3 do not.
  if (held >= wanted) return;
  throw Error(Format(leftOut ? "{0}.{1} is not given, and it must hold at least as many entries "
                               "as {0}.{2}, {3}, so it cannot hold {4}"
                             : "{0}.{1} must hold at least as many entries as {0}.{2}, {3}, so it "
                               "cannot hold {4}",
                     owner, name, other.name, wanted, held));
}

std::string Setting::Needs() const {
  if (type->kind != ValueType::Kind::List) return "must name something";
  return Format("must hold at least {0} {1}", required, required == 1 ? "entry" : "entries");
}

const Setting* Description::FindSetting(std::string_view wanted) const {
  return FindNamed(settings, wanted);
}

const Setting* Description::Beside(const Setting& setting) const {
  if (setting.asLongAs.empty()) return nullptr;
  const Setting* other = FindSetting(setting.asLongAs);
  if (!other || other->type->kind != ValueType::Kind::List) {
    throw Error(Format("{0}.{1} runs beside {2}, which is no list of {0}", name, setting.name,
                       setting.asLongAs));
  }
  return other;
}

const Operation* Description::FindOperation(std::string_view wanted) const {
  return FindNamed(operations, wanted);
}

const Operation* Description::FindOperation(std::string_view wanted,
                                            const ValueType* parameter) const {
  const Operation* withoutArgument = nullptr;
  for (const Operation& operation : operations) {
    if (operation.name != wanted) continue;
    // Types are compared by address. An exact match wins wherever it stands: a float finds
    // Open(float) even when Open() is declared first.
    if (operation.parameter == parameter) return &operation;
    if (!operation.parameter && !withoutArgument) withoutArgument = &operation;
  }
  return withoutArgument;
}

}  // namespace Quarrow
