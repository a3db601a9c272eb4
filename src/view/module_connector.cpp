/*
 * Runs the open and close hooks of a view's modules as a chain that a hook can pause. OnInitView
 * gathers, sorts and binds the modules. RunChain then walks them, keeping its place in awaitType
 * and awaitCount, and Continue takes it up from there.
 */
#include "view/module_connector.h"

#include <algorithm>
#include <utility>

#include "engine/scene/guard.h"
#include "view/controller.h"

namespace Quarrow::NorvaneView {
namespace {

template <class Binding, class Visitor>
void ForEachBinding(const NV_AbstractModule& module, const Visitor& visit) {
  for (const std::any& note : module.Type().description.notes) {
    // The notes are of mixed types; the pointer form of any_cast gives null for the others.
    if (const auto* binding = std::any_cast<Binding>(&note)) visit(*binding);
  }
}

}  // namespace

std::function<void()> NV_ModuleConnector::Await() {
  isAwait = true;
  return [self = Ref<NV_ModuleConnector>(this)] {
    if (self) self->Continue();
  };
}

void NV_ModuleConnector::Continue() {
  // Clearing the flag as it is read makes a second call do nothing.
  if (!std::exchange(isAwait, false)) return;
  // Resumed from the very hook that paused, the chain has not stopped yet, and goes on by itself.
  if (mInHook) return;
  if (awaitType == RunType::OnOpen) {
    OnOpenModel();
  } else if (awaitType == RunType::OnClose) {
    OnCloseView();
  }
}

void NV_ModuleConnector::OnInitView() {
  gameViewAbstractModules = Owner().GetAll<NV_AbstractModule>();
  // Lower levels run first, and equal ones keep the order in which GetAll gave them.
  std::ranges::stable_sort(gameViewAbstractModules, {},
                           [](const auto& module) { return module->prioritylevel; });
  // A loop of its own, so every module has its connector before the first one's hook runs.
  for (const auto& module : gameViewAbstractModules) module->ViewConnector = this;

  for (const auto& module : gameViewAbstractModules) {
    Bind(*module);
    Guard(module.Get(), [&] { module->OnInitView(); });
  }
}

void NV_ModuleConnector::Bind(NV_AbstractModule& module) {
  const auto bind = [&](const auto& binding) { binding.Bind(module); };
  if (module.IsActiveUIBinder) ForEachBinding<PathBinding>(module, bind);
  ForEachBinding<EventBinding>(module, [&](const EventBinding& binding) {
    const UIEventHandler handler = binding.handlerFor(module);
    viewManager->EventManager().BindEvent(binding.EventCode, handler);
    // The same handler is kept, for OnDestroyView to unbind.
    eventDict[binding.EventCode].push_back(handler);
  });
  ForEachBinding<ButtonBinding>(module, bind);
}

void NV_ModuleConnector::OnOpenView(const ViewDataList& given) {
  values.clear();
  // Of two values with one code, the later wins.
  for (const NV_ViewData& data : given) values.insert_or_assign(data.code, data);
  OnOpenModel();
}

void NV_ModuleConnector::RunChain(RunType type) {
  isAwait = false;
  // A change of type starts at the first module; the same type resumes. If the second of three
  // modules pauses, awaitCount is left at 2, and Continue runs just the third.
  if (std::exchange(awaitType, type) != type) awaitCount = 0;

  while (awaitCount < Count(gameViewAbstractModules)) {
    RunHook(*gameViewAbstractModules[awaitCount]);
    if (awaitType != type) return;  // The hook began the other chain, which ends this one.
    ++awaitCount;
    if (isAwait) return;
  }
  awaitCount = 0;
  if (type == RunType::OnClose) _directClose();
}

void NV_ModuleConnector::RunHook(NV_AbstractModule& module) {
  // Restored afterwards rather than cleared, since a hook can start another chain inside it.
  const bool wasInHook = std::exchange(mInHook, true);
  Guard(&module, [&] {
    if (awaitType == RunType::OnOpen) {
      // A copy, since the hook may have the view opened again.
      module.OnOpenView(ViewParameters(values));
    } else {
      module.OnCloseView();
    }
  });
  mInHook = wasInHook;
}

void NV_ModuleConnector::OnDestroyView() {
  // A resume that comes late now finds nothing to continue.
  isAwait = false;
  awaitCount = 0;
  if (viewManager) {
    for (const auto& [code, handlers] : eventDict) {
      for (const auto& handler : handlers) viewManager->EventManager().UnBindEvent(code, handler);
    }
  }
  for (const auto& module : gameViewAbstractModules) {
    Guard(module.Get(), [&] { module->OnDestroyView(); });
  }
}

}  // namespace Quarrow::NorvaneView
