/*
 * Describes the editable settings of one view record: its template, its table and the two flags
 * for keeping it.
 */
#include "view/config/view_info.h"

namespace Quarrow::NorvaneView {

void NV_ViewInfo::Describe(Schema<NV_ViewInfo>& s) {
  s.Setting("View", &NV_ViewInfo::View).Tooltip("模板");
  s.Setting("Table", &NV_ViewInfo::Table).Tooltip("留空时取模板的名称");
  s.Setting("autoLoad", &NV_ViewInfo::autoLoad).Tooltip("预先创建：用于大型界面");
  s.Setting("isOnce", &NV_ViewInfo::isOnce).Tooltip("关闭时销毁");
}

}  // namespace Quarrow::NorvaneView
