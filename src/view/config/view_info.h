// What a controller needs to know to build the views of one table.
#pragma once

#include <string>

#include "view/abstract_view.h"

namespace Quarrow::NorvaneView {

class NV_IViewInfo {
 public:
  virtual ~NV_IViewInfo() = default;
  virtual const std::string& GetTable() const = 0;
  virtual bool IsOnce() const = 0;
  virtual bool IsCache() const = 0;
  virtual Ref<NV_AbstractView> GetView() const = 0;  // The template's.
};

struct NV_ViewInfo final : NV_IViewInfo {
  static void Describe(Schema<NV_ViewInfo>& s);

  const std::string& GetTable() const override { return Table; }
  bool IsOnce() const override { return isOnce; }
  bool IsCache() const override { return autoLoad; }
  Ref<NV_AbstractView> GetView() const override { return View; }

  Ref<NV_AbstractView> View;
  std::string Table;
  bool autoLoad = false;
  bool isOnce = false;
};

}  // namespace Quarrow::NorvaneView
