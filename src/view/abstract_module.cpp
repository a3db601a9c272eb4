/*
 * Registers the two settings that a derived module takes over by including this schema in its own
 * Describe().
 */
#include "view/abstract_module.h"

namespace Quarrow::NorvaneView {

void NV_AbstractModule::Describe(Schema<NV_AbstractModule>& s) {
  s.Setting("prioritylevel", &NV_AbstractModule::prioritylevel)
      .Tooltip("在一个界面的各模块中，数值小的先运行");
  s.Setting("IsActiveUIBinder", &NV_AbstractModule::IsActiveUIBinder)
      .Tooltip("界面创建时，按路径绑定本模块的字段");
}

}  // namespace Quarrow::NorvaneView
