// A configuration tells a controller which tables there are, and hands it their templates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "view/config/view_info.h"

namespace Quarrow::NorvaneView {

class NV_IViewConfig {
 public:
  virtual ~NV_IViewConfig() = default;

  virtual void OnInit() = 0;                            // It is being installed.
  virtual std::string GetDefaultViewTable() const = 0;  // Opened at installation; empty for none.
  virtual bool ContainsKey(std::string_view viewTable) = 0;
  virtual std::vector<std::string> GetCacheTables() const = 0;  // Built hidden at installation.

  // A view of the table is about to be built. The record, if any, is good until the next call.
  virtual const NV_IViewInfo* OnAddView(std::string_view viewTable) = 0;
  virtual void OnRemoveView(std::string_view viewTable) = 0;  // A close destroyed one.

  virtual void OnDispose() = 0;  // It is being replaced, or the controller disposed.
};

}  // namespace Quarrow::NorvaneView
