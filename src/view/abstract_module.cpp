#include "view/abstract_module.h"

namespace Quarrow::NorvaneView {

void NV_AbstractModule::Describe(Schema<NV_AbstractModule>& s) {
  s.Setting("prioritylevel", &NV_AbstractModule::prioritylevel)
      .Tooltip("Among a view's modules, smaller values run first");
  s.Setting("IsActiveUIBinder", &NV_AbstractModule::IsActiveUIBinder)
      .Tooltip("Bind this module's fields by their paths when the view is built");
}

}  // namespace Quarrow::NorvaneView
