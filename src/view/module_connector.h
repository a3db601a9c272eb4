// The view that is made of modules. It binds those on its own object, and runs their hooks in order
// of priority. An error out of one module's hook is logged, and the others still run.
#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "view/abstract_module.h"
#include "view/abstract_view.h"

namespace Quarrow::NorvaneView {

class NV_ModuleConnector final : public NV_AbstractView {
 public:
  // The modules of exactly this class: one derived from it does not match.
  template <class T>
  std::vector<Ref<T>> GetViewModuleList() const {
    std::vector<Ref<T>> found;
    for (const Ref<NV_AbstractModule>& module : gameViewAbstractModules) {
      const NV_AbstractModule& whole = *module;
      if (typeid(whole) == typeid(T)) found.push_back(module.As<T>());
    }
    return found;
  }

  template <class T>
  Ref<T> GetViewModule() const {
    const std::vector<Ref<T>> found = GetViewModuleList<T>();
    return found.empty() ? Ref<T>() : found.front();
  }

  // From a module's open or close hook: the later modules wait, and a closing view stays shown,
  // until the answer is called. It is safe to call twice, or once the view is gone.
  std::function<void()> Await();
  void Continue();

 private:
  enum class RunType { OnInit, OnOpen, OnClose };

  void OnInitView() override;
  void OnOpenView(const ViewDataList& given) override;
  void OnCloseView() override { RunChain(RunType::OnClose); }
  void OnDestroyView() override;
  bool _closeHook() const override { return false; }

  void Bind(NV_AbstractModule& module);
  void OnOpenModel() { RunChain(RunType::OnOpen); }
  void RunChain(RunType type);
  void RunHook(NV_AbstractModule& module);

  std::vector<Ref<NV_AbstractModule>> gameViewAbstractModules;
  UIEventHandlers eventDict;  // What is to be unbound again.
  RunType awaitType = RunType::OnInit;
  int awaitCount = 0;  // The chain's next module.
  bool isAwait = false;
  bool mInHook = false;
  ViewParameters values;
};

}  // namespace Quarrow::NorvaneView
