// The view controller. It keeps every live view under one UI root, and opens, reuses, orders,
// closes and destroys them by their table: the name under which a configuration knows their
// template.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "view/config/view_config_interface.h"
#include "view/event/ui_event_manager.h"
#include "view/module_connector.h"

namespace Quarrow::NorvaneView {

// An entity, so that a view which outlives it holds a handle that tests false.
class NV_Controller final : public Entity {
 public:
  static std::unique_ptr<NV_Controller> InstantiateViewManager(
      std::shared_ptr<NV_IViewConfig> gameViewConfig, Ref<Object> parent);
  NV_Controller(std::shared_ptr<NV_IViewConfig> gameViewConfig, Ref<Object> parent);

  // Destroys every view, then builds the new configuration's cached views and opens its default.
  void ResetConfig(std::shared_ptr<NV_IViewConfig> ViewConfig);
  void Dispose();  // Of the configuration; the views stay as they are.

  // Higher layers draw on top, and within a layer the latest opened. With `isSinge`, a view of the
  // table that is open already is opened again; without, a second one is built. None when the table
  // is unknown or has no template.
  Ref<NV_AbstractView> OpenView(std::string_view table, int sortingLayer, bool isSinge,
                                const ViewDataList& values = {});
  Ref<NV_AbstractView> OpenView(std::string_view table, bool isSinge,
                                const ViewDataList& values = {}) {
    return OpenView(table, 0, isSinge, values);
  }
  Ref<NV_AbstractView> OpenView(std::string_view table, const ViewDataList& values = {}) {
    return OpenView(table, 0, true, values);
  }
  void OpenView(std::string_view table, int sortingLayer) = delete;  // It would pass for isSinge.

  // An empty table closes nothing.
  Ref<NV_AbstractView> OpenViewAndCloseOther(std::string_view table, bool isSinge,
                                             const ViewDataList& values = {});

  void CloseView(std::string_view table);    // The first of the table that is showing.
  void DestroyView(std::string_view table);  // The same, and it is not kept for reuse.
  void CloseTableViews(std::string_view table);
  void CloseAllView();
  void ClearAll();  // Destroys without closing, and without telling the configuration.

  // Builds views hidden, for their first opening to reuse.
  void CacheView(const std::vector<std::string>& tables);
  void CacheView(std::string_view table);

  bool ContainsKeyView(std::string_view table) const { return static_cast<bool>(FindView(table)); }

  // The first view of the table, open or not.
  template <class T>
  Ref<T> GetView(std::string_view table) const {
    return FindView(table).As<T>();
  }

  // That view's module of exactly this class.
  template <class T>
  Ref<T> GetViewModule(std::string_view table) const {
    const auto connector = GetView<NV_ModuleConnector>(table);
    return connector ? connector->GetViewModule<T>() : Ref<T>();
  }

  void SetSortOrder(NV_AbstractView& view, int sortingLayer);

  NV_UIEventManager& EventManager() { return mEventManager; }

 private:
  friend class NV_AbstractView;

  void Init(std::shared_ptr<NV_IViewConfig> gameViewConfig, Ref<Object> parent);
  NV_IViewConfig& InstalledConfig() const;

  // The pool's first view of the table: any with `isSinge`, or else one whose object's own active
  // flag is `objectType`. -1 for none.
  int getViewIndex(std::string_view table, bool isSinge, bool objectType) const;
  Ref<NV_AbstractView> ViewAt(int index) const;  // None outside the pool.
  Ref<NV_AbstractView> FindView(std::string_view table) const;
  Ref<NV_AbstractView> FindShowing(std::string_view table) const;

  Ref<NV_AbstractView> CreateView(std::string_view table);
  void Show(NV_AbstractView& view, int sortingLayer, const ViewDataList& values);
  void DestroyViewAtHash(std::int64_t hash);

  std::shared_ptr<NV_IViewConfig> Config;
  std::vector<Ref<NV_AbstractView>> ViewPool;  // Stale where something else destroyed a view.
  Ref<Object> UIparent;
  NV_UIEventManager mEventManager;
};

}  // namespace Quarrow::NorvaneView
