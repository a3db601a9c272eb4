/*
 * Registers the module connector with the engine as a component.
 */
#include "view/components.h"

#include "view/module_connector.h"

namespace Quarrow {

void RegisterViewComponents() { RegisterComponents<NorvaneView::NV_ModuleConnector>(); }

}  // namespace Quarrow
