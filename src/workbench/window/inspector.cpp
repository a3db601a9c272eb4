/*
 * Draws the settings of the selected object or asset and carries each edit to both the live thing
 * and the draft. The two entry points call FinishTyping before any setting is drawn, then give
 * EditSetting a callback for each setting. Such a callback may run in a later frame, so it holds a
 * reference that it tests, or builds its subject anew, and does not rely on the one that was
 * drawn.
 */
#include "workbench/window/inspector.h"

#include <imgui.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/scene/guard.h"
#include "workbench/subject.h"
#include "workbench/window/value_editor.h"

namespace Quarrow::Workbench {
namespace {

constexpr char kMenu[] = "menu";

// For what is no declared setting: the object's own. An error names it, as it would a setting.
void EditProperties(Object& object, Draft& draft) {
  // T comes from the current value and decides how the edited text is read back. `set` may be a
  // member function or a lambda, since std::invoke takes either.
  const auto edit = [&]<class T>(const char* name, const T& current, const auto& set) {
    const auto apply = [object = Ref<Object>(object), &draft, name, set](const Node& value) {
      // The object may have gone by the time a typed number is applied; the change is then
      // dropped.
      if (!object) return;
      Guard(object.Get(), [&] {
        T read{};
        try {
          read = ReadAs<T>(value);
        } catch (const Error& failure) {
          throw Error(Format("{0}: {1}", name, failure.what()));
        }
        // The order matters: if the check raises, neither object nor draft has changed, and if the
        // setter raises, the draft keeps nothing.
        draft.CheckChange(*object, {name}, value);
        std::invoke(set, *object, read);
        draft.KeepChange(*object, {name}, value);
      });
    };
    // With an empty owner, the editor names the setting "position" alone, with no owner and dot
    // before it.
    EditSetting({}, {.name = name, .type = &ValueTypeOf<T>()}, ToNode(current), apply);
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
  // The dots stand where the menu holds nothing but the copy entry.
  const char* button = subject.description.commands.empty() ? "…" : "命令";
  const float buttonWidth = ImGui::CalcTextSize(button).x + 2 * ImGui::GetStyle().FramePadding.x;
  const bool open =
      ImGui::CollapsingHeader(subject.description.name.c_str(),
                              ImGuiTreeNodeFlags_DefaultOpen | ImGuiTreeNodeFlags_AllowItemOverlap);
  // Acts on the item drawn last, so it has to follow the header directly.
  ImGui::OpenPopupOnItemClick(kMenu);
  // Puts the button against the right edge: with the edge at 300 and a button 40 wide, it starts
  // at 260. It lies on top of the header, which is why the header allows overlap.
  ImGui::SameLine(ImGui::GetContentRegionMax().x - buttonWidth);
  if (ImGui::Button(button)) ImGui::OpenPopup(kMenu);
  ShowMenu(subject);
  return open;
}

// `change` makes a change to the subject, found afresh.
void EditSettings(const Subject& subject,
                  const std::function<void(const Setting&, const Node&)>& change) {
  for (const Setting& setting : subject.description.settings) {
    EditSetting(subject.description.name, setting, subject.Read(setting),
                [&setting, change](const Node& value) { change(setting, value); });
  }
}

void InspectComponent(Component& component, Draft& draft) {
  ComponentSubject subject(component, draft);
  bool enabled = component.IsEnabled();
  if (ImGui::Checkbox("##enabled", &enabled)) {
    Guard(&component, [&] {
      // A component's change is kept under two keys, its name and then the setting, while the
      // object's own properties use one.
      const std::vector<std::string> keys{subject.description.name, "enabled"};
      draft.CheckChange(component.Owner(), keys, ToNode(enabled));
      component.SetEnabled(enabled);
      draft.KeepChange(component.Owner(), keys, ToNode(enabled));
    });
  }
  ImGui::SameLine();
  // The checkbox is already drawn by now, so a folded component can still be switched on and off.
  if (!ShowHeading(subject)) return;
  const auto change = [component = Ref<Component>(component), &draft](const Setting& setting,
                                                                      const Node& value) {
    if (component) ComponentSubject(*component, draft).Change(setting, value);
  };
  EditSettings(subject, change);
}

}  // namespace

void InspectObject(Object& object, Draft& draft) {
  FinishTyping();
  ImGui::TextUnformatted(object.Path().c_str());
  EditProperties(object, draft);
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    // The widgets of every component share names such as "##enabled" and the menu's, so without an
    // ID of its own one component's menu or checkbox would be taken for another's.
    ImGui::PushID(component.Get());
    InspectComponent(*component, draft);
    ImGui::PopID();
  }
}

void InspectAsset(const DataAssetKind& kind, const std::string& path, Draft& draft) {
  FinishTyping();
  ImGui::TextUnformatted(path.c_str());
  ImGui::TextWrapped("%s", std::string(kind.inPlay).c_str());
  // Optional because building it can raise, yet it has to outlive the try block.
  std::optional<AssetSubject> subject;
  try {
    subject.emplace(kind, path, draft);
  } catch (const Error& failure) {
    // Not logged, since it would be again in every frame.
    return ImGui::TextWrapped("%s", failure.what());
  }
  if (!ShowHeading(*subject)) return;
  // The path is copied because the caller's string may change with the selection before a typed
  // number is applied.
  EditSettings(*subject, [&kind, path, &draft](const Setting& setting, const Node& value) {
    // The subject is built inside the guard, as building it can raise here just as it can above.
    Guard(nullptr, [&] { AssetSubject(kind, path, draft).Change(setting, value); });
  });
}

}  // namespace Quarrow::Workbench
