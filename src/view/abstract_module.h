// A module is one part of a view's behaviour; each screen is one. It lies on the view's top object,
// beside the NV_ModuleConnector that binds its fields and calls its hooks. bindings.h shows how it
// declares what to bind.
#pragma once

#include "engine/scene/component.h"
#include "view/bindings.h"
#include "view/view_data.h"

namespace Quarrow::NorvaneView {

class NV_ModuleConnector;

class NV_AbstractModule : public Component {
 public:
  static void Describe(Schema<NV_AbstractModule>& s);

  virtual void OnOpenView(const ViewParameters& /*parameters*/) {}
  virtual void OnCloseView() {}
  virtual void OnInitView() {}  // Once, when its bindings are made and before its first opening.
  virtual void OnDestroyView() {}

  int prioritylevel = 1;
  bool IsActiveUIBinder = true;
  Ref<NV_ModuleConnector> ViewConnector;

 protected:
  NV_AbstractModule() = default;
};

}  // namespace Quarrow::NorvaneView
