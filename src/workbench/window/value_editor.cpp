#include "workbench/window/value_editor.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <utility>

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
bool EditEntry(std::string_view owner, const Setting& setting, Node& value);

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
  if (!setting.asLongAs.empty()) lines.push_back(Format("项数不少于 {0}", setting.asLongAs));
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

// A number being typed into the box that a drag or a slider turns into (after a Ctrl+click or a
// double click). One at most is. It is the value once the designer leaves the box in any way but
// Escape: with Return, by clicking elsewhere, or when the box is no longer shown, as when another
// object is chosen. It is given as typed, to be read as a content file's text is, so that a number
// that the setting cannot hold or that lies outside its limits is refused with an error that says
// so, and nothing changes.
struct Typing {
  ImGuiContext* gui = nullptr;  // What the box is in: it goes with it.
  ImGuiID box = 0;
  std::string began;  // As the box showed the number. Escape puts it back.
  std::string text;
  bool shown = false;  // In the setting being drawn.
  Node value;          // The whole of that setting's value, with the text in place.
  Apply apply;
};

Typing gTyping;

// Gives what was typed to its setting, unless it is what the box began with.
void Leave(Typing& left) {
  Typing typed = std::exchange(left, {});
  if (typed.apply && typed.text != typed.began) typed.apply(typed.value);
}

// The box, which Dear ImGui has opened over the drag with the number in it, and which goes on
// here without the drag's filter, so that every character typed stays.
bool TypeNumber(Node& value) {
  ImGui::InputText("##", &gTyping.text);
  gTyping.shown = true;
  value.text = gTyping.text;
  if (ImGui::IsItemActive()) return false;
  const bool typed = gTyping.text != gTyping.began;
  gTyping = {};
  return typed;
}

// `widget` draws a drag or a slider named "##" over the number that it is given. While it moves,
// the value follows it, a drag within the limits.
template <class T, class Widget>
bool EditNumber(Node& value, const Widget& widget) {
  const ImGuiID box = ImGui::GetID("##");
  if (gTyping.box == box && ImGui::TempInputIsActive(box)) return TypeNumber(value);
  T number{};
  if constexpr (std::is_same_v<T, int>) {
    number = ReadAs<int>(value);
  } else {
    number = NumberIn(value);
  }
  const bool moved = widget(number);
  if (!ImGui::TempInputIsActive(box)) return StoreIf(moved, number, value);

  // Another box that the same click left would no longer be typed into when it is drawn below.
  if (gTyping.box != 0) Leave(gTyping);
  const ImGuiInputTextState* state = ImGui::GetInputTextState(box);
  const std::string shown = state && !state->InitialTextA.empty() ? state->InitialTextA.Data : "";
  gTyping = {
      .gui = ImGui::GetCurrentContext(), .box = box, .began = shown, .text = shown, .shown = true};
  return false;
}

// A slider over what the setting offers, or else a drag within its limits.
bool EditInt(Node& value, const Setting& setting) {
  const Range& range = setting.range;
  const auto [least, most] = setting.limits.value_or(kNoLimits);
  return EditNumber<int>(value, [&](int& shown) {
    return range ? ImGui::SliderInt("##", &shown, RoundToInt(range->min), RoundToInt(range->max))
                 : ImGui::DragInt("##", &shown, kIntPerPixel, RoundToInt(least), RoundToInt(most));
  });
}

bool EditFloat(Node& value, const Setting& setting) {
  const Range& range = setting.range;
  const auto [least, most] = setting.limits.value_or(kNoLimits);
  return EditNumber<float>(value, [&](float& shown) {
    return range ? ImGui::SliderFloat("##", &shown, range->min, range->max, kFloatFormat)
                 : ImGui::DragFloat("##", &shown, kFloatPerPixel, least, most, kFloatFormat);
  });
}

// A drag for each axis, side by side.
bool EditVector(Node& value, const Range& limits) {
  std::vector<Node>& axes = value.children;
  const auto [least, most] = limits.value_or(kNoLimits);
  const float spacing = ImGui::GetStyle().ItemInnerSpacing.x;
  const float width = (ImGui::CalcItemWidth() - spacing * (Count(axes) - 1)) / Count(axes);
  bool changed = false;
  for (int i = 0; i < Count(axes); ++i) {
    ImGui::PushID(i);
    if (i > 0) ImGui::SameLine(0, spacing);
    ImGui::SetNextItemWidth(width);
    changed |= EditNumber<float>(axes[i], [&](float& shown) {
      return ImGui::DragFloat("##", &shown, kFloatPerPixel, least, most, kFloatFormat);
    });
    ImGui::PopID();
  }
  return changed;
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
    changed |= EditEntry(fields.name, fields.settings[i], At(value.children, i));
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

bool EditEntry(std::string_view owner, const Setting& setting, Node& value) {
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

}  // namespace

void EditSetting(std::string_view owner, const Setting& setting, Node value, const Apply& apply) {
  gTyping.shown = false;
  const bool changed = EditEntry(owner, setting, value);
  if (gTyping.shown) {
    gTyping.value = value;
    gTyping.value.key = setting.name;
    gTyping.apply = apply;
  }
  if (changed) apply(value);
}

void FinishTyping() {
  if (gTyping.gui != ImGui::GetCurrentContext()) {
    gTyping = {};
  } else if (gTyping.box != 0 && !ImGui::TempInputIsActive(gTyping.box)) {
    Leave(gTyping);
  }
}

}  // namespace Quarrow::Workbench
