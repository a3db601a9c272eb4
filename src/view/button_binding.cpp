/*
 * Hooks a module's method call to the click of the buttons listed in the binding. Bind wraps the
 * call as an action, and AddListener adds it to each button found below the module's object; a
 * path without one is logged and skipped.
 */
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "view/bindings.h"

namespace Quarrow::NorvaneView {

Ref<Button> ButtonBinding::GetButtonComponent(Object& obj, std::string_view path) {
  const Ref<Object> target = obj.FindChild(path);
  if (!target) {
    Log::Error("[NorvaneView] 指定路径无效 : {0}", path);
    return {};
  }
  const Ref<Button> button = target->Get<Button>();
  if (!button) Log::Error("[NorvaneView] 指定路径下没有Button组件: {0}", path);
  return button;
}

void ButtonBinding::AddListener(Object& obj, const std::function<void()>& action) const {
  for (const std::string_view path : _eventPaths) {
    if (const Ref<Button> button = GetButtonComponent(obj, path)) {
      button->onClick.AddListener(action);
    }
  }
}

void ButtonBinding::Bind(Component& module) const {
  // Captures a copy of `call`, so the listener does not refer back to this binding.
  AddListener(module.Owner(), [call = call, target = Ref<Component>(module)] { call(*target); });
}

}  // namespace Quarrow::NorvaneView
