#include "view/config/view_info.h"

namespace Quarrow::NorvaneView {

void NV_ViewInfo::Describe(Schema<NV_ViewInfo>& s) {
  s.Setting("View", &NV_ViewInfo::View).Tooltip("The template");
  s.Setting("Table", &NV_ViewInfo::Table).Tooltip("The template's name, when left empty");
  s.Setting("autoLoad", &NV_ViewInfo::autoLoad).Tooltip("Build it in advance: for large views");
  s.Setting("isOnce", &NV_ViewInfo::isOnce).Tooltip("Destroy it when it closes");
}

}  // namespace Quarrow::NorvaneView
