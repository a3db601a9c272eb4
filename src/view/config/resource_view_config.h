// A configuration in a content file that names a folder: each template there is a table, loaded
// when it is first asked for.
#pragma once

#include <map>

#include "view/config/view_config_interface.h"

namespace Quarrow::NorvaneView {

class NV_Resource_ViewConfig final : public Resource, public NV_IViewConfig {
 public:
  static void Describe(Schema<NV_Resource_ViewConfig>& s);

  void OnInit() override { mViewDic.clear(); }
  std::string GetDefaultViewTable() const override { return DefaultView; }
  bool ContainsKey(std::string_view viewTable) override;
  std::vector<std::string> GetCacheTables() const override { return persistenceList; }
  const NV_IViewInfo* OnAddView(std::string_view viewTable) override;
  void OnRemoveView(std::string_view) override {}
  void OnDispose() override;

  std::string ResourceViewPath;
  std::string DefaultView;
  std::vector<std::string> persistenceList;

 private:
  std::map<std::string, NV_ViewInfo, std::less<>> mViewDic;
};

}  // namespace Quarrow::NorvaneView
