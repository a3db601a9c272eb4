/*
 * Converts values to and from content nodes, and reads and writes whole records by their
 * descriptions. An overload of ReadPlain and one of WritePlain serve each plain type, and
 * PlainValueType wraps the pair into the ValueType that the rest of the engine reaches through
 * ValueTypeOf. ReadRecord finds the setting for each entry, lets its type read into the record,
 * then checks the rules from the schema. Failures are raised at a node, so that they can point
 * into the content.
 */
#include "engine/scene/value_type.h"

#include <algorithm>
#include <limits>

#include "engine/core/text.h"
#include "engine/scene/schema.h"

namespace Quarrow {
namespace {

template <class T>
T Expect(const Node& node, const std::optional<T>& value, std::string_view what) {
  if (!value) node.Fail(Format("expected {0}, not '{1}'", what, node.text));
  return *value;
}

void ReadPlain(const Node& node, bool& value) {
  value = Expect(node, ParseBool(node.Text()), "true or false");
}
// Digits after a sign, if any, between blanks.
bool IsWhole(std::string_view text) {
  // Tells a number that is too large from text that is no number: `-99999999999` passes, while
  // `-`, `1.5` and an empty text do not.
  text = Trim(text);
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number that does not fit is refused as such, not as if it were no number.
void ReadPlain(const Node& node, int& value) {
  const std::optional<int> number = ParseInt(node.Text());
  if (!number && IsWhole(node.Text())) {
    node.Fail(Format("expected a whole number from {0} to {1}, not '{2}'",
                     std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), node.text));
  }
  value = Expect(node, number, "a whole number");
}
void ReadPlain(const Node& node, float& value) {
  value = Expect(node, ParseFloat(node.Text()), "a number");
}
// A node without a value reads as an empty text instead of failing.
void ReadPlain(const Node& node, std::string& value) { value = node.IsNone() ? "" : node.Text(); }

// A single number fills each place, so `2` read as a Vec3 gives (2, 2, 2). A list must have
// exactly `Length` items, which is checked before `children` is indexed.
template <int Length>
void ReadPlain(const Node& node, glm::vec<Length, float>& value) {
  if (!node.IsScalar() && Count(node.Items()) != Length) {
    node.Fail(Format("expected {0} numbers", Length));
  }
  for (int i = 0; i < Length; ++i) ReadPlain(node.IsScalar() ? node : node.children[i], value[i]);
}

void ReadPlain(const Node& node, Color& value) {
  if (node.IsScalar()) {
    value = Expect(node, Color::FromHtml(node.text), "a colour");
  } else {
    // As a list, a colour needs all four channels; three numbers are refused.
    const Vec4 channels = ReadAs<Vec4>(node);
    value = {channels.x, channels.y, channels.z, channels.w};
  }
}

Node WritePlain(bool value) { return Node::Scalar(value ? "true" : "false"); }
Node WritePlain(int value) { return Node::Scalar(ToText(value)); }
Node WritePlain(float value) { return Node::Scalar(ToText(value)); }
Node WritePlain(const std::string& value) { return Node::Scalar(value); }

template <int Length>
Node WritePlain(const glm::vec<Length, float>& value) {
  Node list = Node::List();
  for (int i = 0; i < Length; ++i) list.Add({}, WritePlain(value[i]));
  return list;
}

Node WritePlain(Color value) {
  // The short form is used only when it loses nothing. A channel of 0.5 falls between two byte
  // values, so such a colour is written as four numbers.
  const bool fitsBytes = ToFloats(ToBytes(value)) == value;
  return fitsBytes ? Node::Scalar(value.ToHtml())
                   : WritePlain(Vec4(value.r, value.g, value.b, value.a));
}

template <class T>
const ValueType& PlainValueType(ValueType::Kind kind) {
  // One instance for each T, made on the first call, which is the only one whose `kind` counts.
  // Its address stands for the type: Description::FindOperation compares parameters by pointer.
  static const ValueType kType = [kind] {
    ValueType type = Detail::BareValueType<T>(kind);
    type.read = [](void* value, const Node& node, const Place&) {
      ReadPlain(node, *static_cast<T*>(value));
    };
    type.write = [](const void* value, const Place&) {
      return WritePlain(*static_cast<const T*>(value));
    };
    return type;
  }();
  return kType;
}

using Kind = ValueType::Kind;

}  // namespace

// clang-format off
template <> const ValueType& ValueTypeOf<bool>() { return PlainValueType<bool>(Kind::Bool); }
template <> const ValueType& ValueTypeOf<int>() { return PlainValueType<int>(Kind::Int); }
template <> const ValueType& ValueTypeOf<float>() { return PlainValueType<float>(Kind::Float); }
template <> const ValueType& ValueTypeOf<std::string>() { return PlainValueType<std::string>(Kind::Text); }
template <> const ValueType& ValueTypeOf<Vec2>() { return PlainValueType<Vec2>(Kind::Vector); }
template <> const ValueType& ValueTypeOf<Vec3>() { return PlainValueType<Vec3>(Kind::Vector); }
template <> const ValueType& ValueTypeOf<Vec4>() { return PlainValueType<Vec4>(Kind::Vector); }
// Has a kind of its own, though it can be read from four numbers, so Setting::Limits refuses a
// colour.
template <> const ValueType& ValueTypeOf<Color>() { return PlainValueType<Color>(Kind::Color); }
// clang-format on

int Detail::ReadEnum(const Node& node, std::span<const std::string_view> names) {
  // The place of a name is the enum's value, and an empty name marks a value that content cannot
  // give. With the names Idle, an empty one and Run, `Run` gives 2 and an empty text fails.
  const auto found = std::ranges::find(names, node.Text());
  if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());

  std::vector<std::string> known(names.begin(), names.end());
  std::erase(known, "");
  node.Fail(Format("'{0}' is none of {1}", node.text, Join(known, ", ")));
}

// What the node leaves out keeps the value that the record had: its default, or what a template
// that it is built on gave. That value must hold to the setting's limits and requirement too.
void Detail::ReadRecord(void* record, const Description& fields, const Node& node,
                        const Place& place) {
  // One place for each setting, in the order of declaration, with the entry that gave it or null.
  std::vector<const Node*> given(fields.settings.size());
  for (const Node& entry : node.Entries()) {
    const Setting* setting = fields.FindSetting(entry.key);
    if (!setting) entry.Fail(Format("{0} has no setting '{1}'", fields.name, entry.key));
    // FindSetting returns a pointer into `settings`, so the difference is the setting's index.
    given[setting - fields.settings.data()] = &entry;
    // Reading comes before the checks: CheckLimits expects an entry that the type has accepted,
    // and CheckRequired looks at the value now in the record. A failure therefore leaves the
    // record partly changed.
    setting->type->read(setting->In(record), entry, place);
    try {
      setting->CheckLimits(fields.name, entry);
      setting->CheckRequired(fields.name, setting->In(record));
    } catch (const Error& failure) {
      // The checks know the names but not the place in the content, so their message is raised
      // again at the entry.
      entry.Fail(failure.what());
    }
  }
  for (std::size_t i = 0; i < fields.settings.size(); ++i) {
    if (given[i]) continue;
    try {
      // With Limits(1, 12) and a default of 0, a record that leaves the setting out fails here, at
      // the record's node, since there is no entry to point at.
      fields.settings[i].CheckLeftOut(fields.name, fields.settings[i].In(record));
    } catch (const Error& failure) {
      node.Fail(failure.what());
    }
  }
  // Once every setting holds its value, since either of two lists side by side may come first.
  for (std::size_t i = 0; i < fields.settings.size(); ++i) {
    const Setting& setting = fields.settings[i];
    try {
      const Setting* other = fields.Beside(setting);
      if (!other) continue;
      // Both lists are taken from the record, so a short list is refused even when the file gave
      // only the longer one and this one came from a template.
      setting.CheckAsLongAs(fields.name, setting.In(record), *other, other->In(record), !given[i]);
    } catch (const Error& failure) {
      (given[i] ? *given[i] : node).Fail(failure.what());
    }
  }
}

Node Detail::WriteRecord(const void* record, const Description& fields, const Place& place) {
  Node map = Node::Map();
  // Each setting is written, even one that still holds its default, in the order of declaration.
  for (const Setting& setting : fields.settings) {
    map.Add(std::string(setting.name), setting.type->write(setting.In(record), place));
  }
  return map;
}

void Detail::RemapRecord(void* record, const Description& fields) {
  for (const Setting& setting : fields.settings) {
    // Types without `remap` are passed over, and their values stay as they are.
    if (setting.type->remap) setting.type->remap(setting.In(record));
  }
}

}  // namespace Quarrow
