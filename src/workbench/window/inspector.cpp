#include "workbench/window/inspector.h"

#include <imgui.h>

#include "engine/core/log.h"
#include "engine/scene/guard.h"
#include "workbench/subject.h"
#include "workbench/window/value_editor.h"

namespace Quarrow::Workbench {
namespace {

constexpr char kMenu[] = "menu";

// For what is no declared setting. Answers the new value, as content would hold it.
template <class T>
std::optional<Node> EditProperty(std::string_view name, const T& current) {
  Node value = ToNode(current);
  if (!EditSetting({}, {.name = name, .type = &ValueTypeOf<T>()}, value)) return {};
  return value;
}

void EditProperties(Object& object, Draft& draft) {
  const auto edit = [&]<class T>(const char* name, const T& current, const auto& set) {
    if (const std::optional<Node> value = EditProperty(name, current)) {
      Guard(&object, [&] {
        draft.CheckChange(object, {name}, *value);
        std::invoke(set, object, ReadAs<T>(*value));
        draft.KeepChange(object, {name}, *value);
      });
    }
  };
  edit("active", object.IsActiveSelf(), &Object::SetActive);
  edit("position", object.LocalPosition(), &Object::SetLocalPosition);
  edit("rotation", ToEuler(object.LocalRotation()) + 0.f,  // The sum turns -0 into 0.

       [](Object& turned, Vec3 degrees) { turned.SetLocalRotation(FromEuler(degrees)); });
  edit("scale", object.LocalScale(), [](Object& scaled, Vec3 to) { scaled.SetLocalScale(to); });
}

void ShowMenu(Subject& subject) {
  if (!ImGui::BeginPopup(kMenu)) return;
  for (const Operation& command : subject.description.commands) {
    if (ImGui::MenuItem(std::string(command.name).c_str())) subject.Run(command);
  }
  if (!subject.description.commands.empty()) ImGui::Separator();
  if (ImGui::MenuItem("复制设置")) {
    ImGui::SetClipboardText(subject.ToContentText().c_str());
    Log::Info("{0} 的设置已复制到剪贴板", subject.description.name);
  }
  ImGui::EndPopup();
}

// A right click on it opens the menu, as does its button. Answers whether it is unfolded.
bool ShowHeading(Subject& subject) {
  const char* button = subject.description.commands.empty() ? "…" : "命令";
  const float buttonWidth = ImGui::CalcTextSize(button).x + 2 * ImGui::GetStyle().FramePadding.x;
  const bool open =
      ImGui::CollapsingHeader(subject.description.name.c_str(),
                              ImGuiTreeNodeFlags_DefaultOpen | ImGuiTreeNodeFlags_AllowItemOverlap);
  ImGui::OpenPopupOnItemClick(kMenu);
  ImGui::SameLine(ImGui::GetContentRegionMax().x - buttonWidth);
  if (ImGui::Button(button)) ImGui::OpenPopup(kMenu);
  ShowMenu(subject);
  return open;
}

void EditSettings(Subject& subject) {
  for (const Setting& setting : subject.description.settings) {
    Node value = subject.Read(setting);
    if (EditSetting(subject.description.name, setting, value)) subject.Change(setting, value);
  }
}

void InspectComponent(Component& component, Draft& draft) {
  ComponentSubject subject(component, draft);
  bool enabled = component.IsEnabled();
  if (ImGui::Checkbox("##enabled", &enabled)) {
    Guard(&component, [&] {
      const std::vector<std::string> keys{subject.description.name, "enabled"};
      draft.CheckChange(component.Owner(), keys, ToNode(enabled));
      component.SetEnabled(enabled);
      draft.KeepChange(component.Owner(), keys, ToNode(enabled));
    });
  }
  ImGui::SameLine();
  if (ShowHeading(subject)) EditSettings(subject);
}

}  // namespace

void InspectObject(Object& object, Draft& draft) {
  ImGui::TextUnformatted(object.Path().c_str());
  EditProperties(object, draft);
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    ImGui::PushID(component.Get());
    InspectComponent(*component, draft);
    ImGui::PopID();
  }
}

void InspectAsset(const DataAssetKind& kind, const std::string& path, Draft& draft) {
  ImGui::TextUnformatted(path.c_str());
  ImGui::TextWrapped("%s", std::string(kind.inPlay).c_str());
  std::optional<AssetSubject> subject;
  try {
    subject.emplace(kind, path, draft);
  } catch (const Error& failure) {
    // Not logged, since it would be again in every frame.
    return ImGui::TextWrapped("%s", failure.what());
  }
  if (ShowHeading(*subject)) EditSettings(*subject);
}

}  // namespace Quarrow::Workbench
