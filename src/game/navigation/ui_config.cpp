/*
 * Keeps an entry for each known table, loads its template when a view is first added, and drops it
 * when the last view is removed. OnInit has to run first, since a table that it did not enter is
 * answered with null.
 */
#include "game/navigation/ui_config.h"

#include "game/navigation/ui_panel.h"
#include "game/services/ab_resource_mgr.h"

namespace Quarrow::UI {

using namespace NorvaneView;

void UIConfig::OnInit() {
  mViewInfoDict.clear();
  mViewReferenceCount.clear();
  for (const std::string& table : UIPanel::GetAllPanelTable()) mViewInfoDict[table] = std::nullopt;
  if (OnComplete) OnComplete();
}

const NV_IViewInfo* UIConfig::OnAddView(std::string_view viewTable) {
  const auto entry = mViewInfoDict.find(viewTable);
  if (entry == mViewInfoDict.end()) return nullptr;
  auto& [table, info] = *entry;
  if (!info) LoadView(table);
  // Counted after LoadView, which sets the count to 0, so that the first view brings it to 1.
  ++mViewReferenceCount[table];
  // Points into the map, so it is good only while the record is held.
  return info ? &*info : nullptr;
}

void UIConfig::OnRemoveView(std::string_view viewTable) {
  const auto entry = mViewInfoDict.find(viewTable);
  if (entry == mViewInfoDict.end()) return;
  auto& [table, info] = *entry;
  int& count = mViewReferenceCount[table];
  if (count > 0 && --count == 0) info.reset();
}

void UIConfig::LoadView(const std::string& viewName) {
  const Ref<Object> loaded = ABResourceMgr::Instance()->LoadUI(viewName);
  if (!loaded || !loaded->Get<NV_AbstractView>()) return;
  NV_ViewInfo info;
  info.View = loaded->Get<NV_AbstractView>();
  info.Table = viewName;
  info.isOnce = true;
  mViewInfoDict[viewName] = info;
  mViewReferenceCount[viewName] = 0;
}

}  // namespace Quarrow::UI
