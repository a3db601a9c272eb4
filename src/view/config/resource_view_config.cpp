/*
 * Serves views from templates in a folder. ContainsKey loads a template and records it in
 * mViewDic, and OnAddView only reads that record, so a table must pass ContainsKey first.
 */
#include "view/config/resource_view_config.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/scene/resources.h"

namespace Quarrow::NorvaneView {

void NV_Resource_ViewConfig::Describe(Schema<NV_Resource_ViewConfig>& s) {
  s.Setting("ResourceViewPath", &NV_Resource_ViewConfig::ResourceViewPath)
      .Tooltip("原样加在表名前面，所以文件夹要以 \"/\" 结尾");
  s.Setting("DefaultView", &NV_Resource_ViewConfig::DefaultView).Tooltip("启动时打开");
  s.Setting("persistenceList", &NV_Resource_ViewConfig::persistenceList)
      .Tooltip("预先创建的表，关闭时隐藏而不销毁");
}

bool NV_Resource_ViewConfig::ContainsKey(std::string_view viewTable) {
  if (mViewDic.contains(viewTable)) return true;

  NV_ViewInfo info;
  info.Table = viewTable;
  // The two are joined as they stand: "UI/" and "Shop" load "UI/Shop".
  info.View = Resources::LoadTemplate<NV_AbstractView>(ResourceViewPath + info.Table);
  // A failure is not recorded, so the next request tries to load again.
  if (!info.View) return false;
  info.autoLoad = Holds(persistenceList, viewTable);
  // Only tables in persistenceList are kept when closed.
  info.isOnce = !info.autoLoad;
  mViewDic.emplace(info.Table, info);
  return true;
}

const NV_IViewInfo* NV_Resource_ViewConfig::OnAddView(std::string_view viewTable) {
  const auto entry = mViewDic.find(viewTable);
  return entry == mViewDic.end() ? nullptr : &entry->second;
}

void NV_Resource_ViewConfig::OnDispose() {
  mViewDic.clear();
  Resources::UnloadUnused();
}

}  // namespace Quarrow::NorvaneView
