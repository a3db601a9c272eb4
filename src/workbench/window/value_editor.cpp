#include "workbench/window/value_editor.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/guard.h"

namespace Quarrow::Workbench {
namespace {

using Kind = ValueType::Kind;
using Range = std::optional<Setting::Bounds>;

constexpr float kNameShare = 0.44f;  // Of the panel's width.
constexpr float kFloatPerPixel = 0.02f;
constexpr float kIntPerPixel = 0.25f;
constexpr char kFloatFormat[] = "%g";
constexpr int kMostTextLines = 8;
constexpr int kSummaryFields = 3;

// `name` is the setting as an error names it, with its owner.
bool EditValue(const std::string& name, const Setting& setting, Node& value);

// The tooltip, and the limits below it.
void ShowTooltip(const Setting& setting) {
  if (!ImGui::IsItemHovered()) return;
  std::vector<std::string> lines;
  if (!setting.tooltip.empty()) lines.emplace_back(setting.tooltip);
  if (const Range& limits = setting.limits) {
    lines.push_back(Format("可取 {0} 到 {1}", limits->min, limits->max));
  }
  if (setting.required > 0 && setting.type->kind == Kind::List) {
    lines.push_back(Format("至少 {0} 项", setting.required));
  } else if (setting.required > 0) {
    lines.push_back("必须指定，不能为空");
  }
  if (!lines.empty()) ImGui::SetTooltip("%s", Join(lines, "\n").c_str());
}

// A drag whose least is not below its most has no limits.
constexpr Setting::Bounds kNoLimits{0, 0};

// A value that has overflowed while playing shows as zero.
float NumberIn(const Node& node) { return ParseFloat(node.text).value_or(0); }

template <class T>
bool StoreIf(bool changed, const T& edited, Node& value) {
  if (changed) value = ToNode(edited);
  return changed;
}

bool EditBool(Node& value) {
  bool on = ReadAs<bool>(value);
  return StoreIf(ImGui::Checkbox("##", &on), on, value);
}

// What is being typed into a drag or a slider: one at most is.
template <class T>
struct Typing {
  ImGuiID box = 0;
  int frame = -1;  // The last that showed it.
  T number{};
};

// `widget` draws a drag or a slider named "##" over the number that it is given. While it moves,
// the value follows it, a drag within the limits. A number typed into it (after a Ctrl+click or a
// double click) is the value once the designer has finished, with Return or by leaving the box, and
// it is given as typed: one outside the limits goes on to be refused with their error, so the
// designer learns that nothing changed. Escape leaves the value as it was.
template <class T, class Widget>
bool EditNumber(T& number, const Widget& widget) {
  static Typing<T> typing;
  const ImGuiID box = ImGui::GetID("##");
  const int frame = ImGui::GetFrameCount();
  const bool wasTyping = typing.box == box && typing.frame == frame - 1;
  T& shown = wasTyping ? typing.number : number;
  const bool moved = widget(shown);
  if (ImGui::TempInputIsActive(box)) {
    typing = {box, frame, shown};
    return false;
  }
  if (!wasTyping) return moved;
  typing.box = 0;
  if (typing.number == number) return false;
  number = typing.number;
  return true;
}

// A slider over what the setting offers, or else a drag within its limits.
bool EditInt(Node& value, const Setting& setting) {
  int number = ReadAs<int>(value);
  const Range& range = setting.range;
  const auto [least, most] = setting.limits.value_or(kNoLimits);
  const bool changed = EditNumber(number, [&](int& shown) {
    return range ? ImGui::SliderInt("##", &shown, RoundToInt(range->min), RoundToInt(range->max))
                 : ImGui::DragInt("##", &shown, kIntPerPixel, RoundToInt(least), RoundToInt(most));
  });
  return StoreIf(changed, number, value);
}

bool EditFloat(Node& value, const Setting& setting) {
  float number = NumberIn(value);
  const Range& range = setting.range;
  const auto [least, most] = setting.limits.value_or(kNoLimits);
  const bool changed = EditNumber(number, [&](float& shown) {
    return range ? ImGui::SliderFloat("##", &shown, range->min, range->max, kFloatFormat)
                 : ImGui::DragFloat("##", &shown, kFloatPerPixel, least, most, kFloatFormat);
  });
  return StoreIf(changed, number, value);
}

// A drag for each axis, side by side.
bool EditVector(Node& value, const Range& limits) {
  std::vector<float> axes;
  for (const Node& axis : value.Items()) axes.push_back(NumberIn(axis));
  const auto [least, most] = limits.value_or(kNoLimits);
  const float spacing = ImGui::GetStyle().ItemInnerSpacing.x;
  const float width = (ImGui::CalcItemWidth() - spacing * (Count(axes) - 1)) / Count(axes);
  bool changed = false;
  for (int i = 0; i < Count(axes); ++i) {
    ImGui::PushID(i);
    if (i > 0) ImGui::SameLine(0, spacing);
    ImGui::SetNextItemWidth(width);
    changed |= EditNumber(axes[i], [&](float& shown) {
      return ImGui::DragFloat("##", &shown, kFloatPerPixel, least, most, kFloatFormat);
    });
    ImGui::PopID();
  }
  return StoreIf(changed, axes, value);
}

bool EditColor(Node& value) {
  const Color color = ReadAs<Color>(value);
  float channels[] = {color.r, color.g, color.b, color.a};
  const bool changed = ImGui::ColorEdit4(
      "##", channels, ImGuiColorEditFlags_DisplayHex | ImGuiColorEditFlags_AlphaBar);
  const auto [r, g, b, a] = channels;
  return StoreIf(changed, Color{r, g, b, a}.ToHtml(), value);
}

bool EditEnum(Node& value, std::span<const std::string_view> choices) {
  if (!ImGui::BeginCombo("##", value.text.c_str())) return false;
  bool changed = false;
  for (const std::string_view choice : choices) {
    const std::string name(choice);
    if (!name.empty()) {
      changed |= StoreIf(ImGui::Selectable(name.c_str(), name == value.text), name, value);
    }
  }
  ImGui::EndCombo();
  return changed;
}

// True once the designer has finished, with Return or by leaving the box.
bool EditText(std::string& text) {
  const int lines = std::min(Count(Split(text, '\n')), kMostTextLines);
  const float height = ImGui::GetFrameHeight() + ImGui::GetTextLineHeight() * (lines - 1);
  const bool typed = lines > 1 ? ImGui::InputTextMultiline("##", &text, {0, height})
                               : ImGui::InputText("##", &text);

  // A box gives its text out only while it is active, and one at most is.
  static std::string unfinished;
  if (typed) unfinished = text;
  if (!ImGui::IsItemDeactivatedAfterEdit()) return false;
  text = unfinished;
  return true;
}

// References, resources and whatever else has a form of its own. Text that is no YAML is refused
// with an error that names the setting in place of a file.
bool EditAsYaml(Node& value, const std::string& name) {
  std::string yaml = value.ToYaml();
  bool changed = false;
  if (EditText(yaml)) {
    Guard(nullptr, [&] {
      value = Node::Parse(yaml, name);
      changed = true;
    });
  }
  return changed;
}

// A new row's defaults moved to the nearest limit of each field that has limits, so that the row
// can be added before it is filled in.
Node NewItem(const ValueType& element) {
  Node item = element.write(element.make().get(), {});
  if (!element.fields) return item;
  for (Node& number : item.children) {
    const Setting* field = element.fields->FindSetting(number.key);
    if (!field || !field->limits || !number.IsScalar()) continue;
    const float within = std::clamp(NumberIn(number), field->limits->min, field->limits->max);
    number.text = field->type->kind == Kind::Int ? ToText(RoundToInt(within)) : ToText(within);
  }
  return item;
}

bool EditItems(const std::string& name, const Setting& list, Node& value) {
  const ValueType& element = *list.type->element;
  bool changed = false;
  std::optional<int> removed;
  for (int i = 0; i < Count(value.children); ++i) {
    const std::string place = ToText(i);
    ImGui::PushID(i);
    if (ImGui::Button("×")) removed = i;
    ImGui::SameLine();
    changed |= EditValue(
        name, {.name = place, .type = &element, .range = list.range, .limits = list.limits},
        value.children[i]);
    ImGui::PopID();
  }
  if (removed) value.children.erase(value.children.begin() + *removed);

  const bool added = ImGui::Button("添加");
  if (added) value.Add({}, NewItem(element));
  return changed || removed || added;
}

bool EditFields(const Description& fields, Node& value) {
  bool changed = false;
  for (int i = 0; i < Count(fields.settings); ++i) {
    changed |= EditSetting(fields.name, fields.settings[i], At(value.children, i));
  }
  return changed;
}

// Enough to tell the rows of a table apart while they are folded.
std::string Summarise(const Node& value) {
  if (value.IsList()) return Format("({0})", Count(value.children));
  std::vector<std::string> parts;
  for (const Node& field : value.children) {
    if (field.IsScalar() && Count(parts) < kSummaryFields) parts.push_back(field.text);
  }
  return Join(parts, ", ");
}

bool EditGroup(const std::string& name, const Setting& setting, Node& value) {
  const bool open = ImGui::TreeNode(std::string(setting.name).c_str());
  ShowTooltip(setting);
  ImGui::SameLine();
  ImGui::TextDisabled("%s", Summarise(value).c_str());
  if (!open) return false;

  const Description* fields = setting.type->fields;
  const bool changed = fields ? EditFields(*fields, value) : EditItems(name, setting, value);
  ImGui::TreePop();
  return changed;
}

// Leaves the rest of the line to the widget that follows.
void ShowName(const Setting& setting) {
  ImGui::TextUnformatted(std::string(setting.name).c_str());
  ShowTooltip(setting);
  ImGui::SameLine();
  ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), ImGui::GetWindowWidth() * kNameShare));
  ImGui::SetNextItemWidth(-1);
}

bool EditValue(const std::string& name, const Setting& setting, Node& value) {
  const Kind kind = setting.type->kind;
  ImGui::AlignTextToFramePadding();
  if (kind != Kind::List && kind != Kind::Record) ShowName(setting);
  switch (kind) {
    case Kind::Bool:
      return EditBool(value);
    case Kind::Int:
      return EditInt(value, setting);
    case Kind::Float:
      return EditFloat(value, setting);
    case Kind::Text:
      return EditText(value.text);
    case Kind::Vector:
      return EditVector(value, setting.limits);
    case Kind::Color:
      return EditColor(value);
    case Kind::Enum:
      return EditEnum(value, setting.type->choices);
    case Kind::List:
    case Kind::Record:
      return EditGroup(name, setting, value);
    case Kind::Other:
      break;
  }
  return EditAsYaml(value, name);
}

}  // namespace

bool EditSetting(std::string_view owner, const Setting& setting, Node& value) {
  if (!setting.header.empty()) {
    ImGui::TextColored(ImGui::GetStyleColorVec4(ImGuiCol_CheckMark), "%s",
                       std::string(setting.header).c_str());
  }
  const std::string name(setting.name);
  ImGui::PushID(name.c_str());
  const bool changed =
      EditValue(owner.empty() ? name : Format("{0}.{1}", owner, name), setting, value);
  ImGui::PopID();
  if (changed) value.key = name;
  return changed;
}

}  // namespace Quarrow::Workbench
