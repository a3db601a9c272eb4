// The game's view configuration: the tables of UIPanel, with templates from the view bundle. Every
// screen is a once-view, built afresh each time it opens.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "view/config/view_config_interface.h"

namespace Quarrow::UI {

class UIConfig final : public NorvaneView::NV_IViewConfig {
 public:
  void OnInit() override;
  std::string GetDefaultViewTable() const override { return {}; }
  bool ContainsKey(std::string_view viewTable) override {
    return mViewInfoDict.contains(viewTable);
  }
  std::vector<std::string> GetCacheTables() const override { return {}; }
  const NorvaneView::NV_IViewInfo* OnAddView(std::string_view viewTable) override;
  void OnRemoveView(std::string_view viewTable) override;
  void OnDispose() override { mViewInfoDict.clear(); }

  // Whether the table's template is held: from the first view built of it until the last one goes.
  bool HoldsRecord(std::string_view viewTable) const {
    const auto entry = mViewInfoDict.find(viewTable);
    return entry != mViewInfoDict.end() && entry->second.has_value();
  }

  std::function<void()> OnComplete;  // Runs at the end of OnInit.

 private:
  void LoadView(const std::string& viewName);

  // A table's record is held for as long as a view that was built from it lives.
  std::map<std::string, std::optional<NorvaneView::NV_ViewInfo>, std::less<>> mViewInfoDict;
  std::map<std::string, int> mViewReferenceCount;
};

}  // namespace Quarrow::UI
