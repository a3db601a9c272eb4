// A configuration in a content file that lists every view.
#pragma once

#include <map>

#include "view/config/view_config_interface.h"

namespace Quarrow::NorvaneView {

class NV_ViewConfig final : public Resource, public NV_IViewConfig {
 public:
  using ViewDictionary = std::map<std::string, NV_ViewInfo, std::less<>>;

  static void Describe(Schema<NV_ViewConfig>& s);

  // Fills in the list's empty tables. Of two entries with one table, the first wins.
  ViewDictionary GetViewModleDic();

  void OnInit() override;
  std::string GetDefaultViewTable() const override { return DefaultViewTable; }
  bool ContainsKey(std::string_view viewTable) override { return mViewDic.contains(viewTable); }
  std::vector<std::string> GetCacheTables() const override;
  const NV_IViewInfo* OnAddView(std::string_view viewTable) override;
  void OnRemoveView(std::string_view) override {}
  void OnDispose() override {}

  std::string ConfigName;
  std::string DefaultViewTable;
  std::vector<NV_ViewInfo> GameViewList;

 private:
  ViewDictionary mViewDic;
};

}  // namespace Quarrow::NorvaneView
