/*
 * Serves views from a list filled in by a content file. OnInit indexes the list by table, and
 * lookups use that index, while GetCacheTables reads the list itself.
 */
#include "view/config/view_config.h"

#include "engine/core/log.h"

namespace Quarrow::NorvaneView {

void NV_ViewConfig::Describe(Schema<NV_ViewConfig>& s) {
  s.Setting("ConfigName", &NV_ViewConfig::ConfigName);
  s.Setting("DefaultViewTable", &NV_ViewConfig::DefaultViewTable).Tooltip("启动时打开");
  s.Setting("GameViewList", &NV_ViewConfig::GameViewList);
}

NV_ViewConfig::ViewDictionary NV_ViewConfig::GetViewModleDic() {
  ViewDictionary views;
  for (NV_ViewInfo& info : GameViewList) {
    // `info` is a reference, so the name is written back into the list. GetCacheTables relies on
    // this, and gives the filled-in names only after OnInit has run.
    if (info.Table.empty()) info.Table = info.View->Owner().Name();
    if (!views.emplace(info.Table, info).second) {
      Log::Error("[NorvaneView] View数据出现重名数据：{0}", info.Table);
    }
  }
  return views;
}

void NV_ViewConfig::OnInit() {
  Log::Info("Init ViewConfig : {0}", ConfigName);
  mViewDic = GetViewModleDic();
}

std::vector<std::string> NV_ViewConfig::GetCacheTables() const {
  std::vector<std::string> tables;
  for (const NV_ViewInfo& info : GameViewList) {
    if (info.IsCache()) tables.push_back(info.GetTable());
  }
  return tables;
}

const NV_IViewInfo* NV_ViewConfig::OnAddView(std::string_view viewTable) {
  const auto entry = mViewDic.find(viewTable);
  return entry == mViewDic.end() ? nullptr : &entry->second;
}

}  // namespace Quarrow::NorvaneView
