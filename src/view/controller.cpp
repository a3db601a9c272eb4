/*
 * Opens, reuses and destroys views through one pool, which holds open and hidden views alike.
 * OpenView looks for a pooled view that fits, and otherwise has the configuration confirm the
 * table, builds a view with CreateView and shows it. Lookups go through getViewIndex and tell
 * hidden from showing by the object's active flag. A configuration must be installed by
 * ResetConfig before views can be built.
 */
#include "view/controller.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Quarrow::NorvaneView {

std::unique_ptr<NV_Controller> NV_Controller::InstantiateViewManager(
    std::shared_ptr<NV_IViewConfig> gameViewConfig, Ref<Object> parent) {
  return std::make_unique<NV_Controller>(std::move(gameViewConfig), parent);
}

NV_Controller::NV_Controller(std::shared_ptr<NV_IViewConfig> gameViewConfig, Ref<Object> parent) {
  Init(std::move(gameViewConfig), parent);
}

void NV_Controller::Init(std::shared_ptr<NV_IViewConfig> gameViewConfig, Ref<Object> parent) {
  UIparent = parent;
  ResetConfig(std::move(gameViewConfig));
}

void NV_Controller::ResetConfig(std::shared_ptr<NV_IViewConfig> ViewConfig) {
  if (!ViewConfig) {
    Log::Error("NorvaneView Init error, Config is Null");
    return;
  }
  // The old views go before their configuration is disposed. At the first installation the pool is
  // empty and Config is null, so both steps do nothing.
  ClearAll();
  Dispose();
  Config = std::move(ViewConfig);
  Config->OnInit();
  // Cached views come before the default one, so a default table that is also cached reuses its
  // hidden view.
  CacheView(Config->GetCacheTables());
  if (const std::string table = Config->GetDefaultViewTable(); !table.empty()) OpenView(table);
}

void NV_Controller::Dispose() {
  if (Config) Config->OnDispose();
}

Ref<NV_AbstractView> NV_Controller::OpenView(std::string_view table, int sortingLayer, bool isSinge,
                                             const ViewDataList& values) {
  // Say one view of the table is open and none is hidden. With `isSinge` the index is that view's,
  // and it is shown again; without it the index is -1 and a second view is built below.
  if (const auto pooled = ViewAt(getViewIndex(table, isSinge, /*objectType=*/false))) {
    Show(*pooled, sortingLayer, values);
    return pooled;
  }
  // This must come before CreateView: a configuration may load its record only when asked here.
  if (!InstalledConfig().ContainsKey(table)) {
    Log::Info("<color=yellow>NV_Controller : 打开view失败，未找到指定table --- {0}</color>", table);
    return {};
  }
  const Ref<NV_AbstractView> view = CreateView(table);
  if (!view) return {};
  Show(*view, sortingLayer, values);
  ViewPool.push_back(view);

  // A once-view that closed itself as it opened was not yet here to be destroyed.
  if (view->mSpent) DestroyViewAtHash(view->Owner().Id());
  return view;
}

Ref<NV_AbstractView> NV_Controller::OpenViewAndCloseOther(std::string_view table, bool isSinge,
                                                          const ViewDataList& values) {
  if (table.empty()) return {};
  CloseAllView();
  return OpenView(table, isSinge, values);
}

void NV_Controller::CloseView(std::string_view table) {
  if (const auto view = FindShowing(table)) view->CloseView();
}

void NV_Controller::DestroyView(std::string_view table) {
  if (const auto view = FindShowing(table)) {
    // Marked before closing, so that the close already finds the view due for destruction.
    view->isOnce = true;
    view->CloseView();
  }
}

// These two walk a copy of the pool, since closing one view may open or remove any other.
void NV_Controller::CloseTableViews(std::string_view table) {
  for (const auto& view : std::vector(ViewPool)) {
    if (view && view->VIEWTABLE == table) view->CloseView();
  }
}

void NV_Controller::CloseAllView() {
  const std::vector<Ref<NV_AbstractView>> lastFirst(ViewPool.rbegin(), ViewPool.rend());
  for (const auto& view : lastFirst) {
    // isOpen is read at the view's turn, so one that an earlier close has already closed is passed
    // over.
    if (view && view->isOpen) view->CloseView();
  }
}

void NV_Controller::ClearAll() {
  for (const auto& view : ViewPool) {
    if (view) view->Owner().Destroy();
  }
  ViewPool.clear();
}

void NV_Controller::CacheView(const std::vector<std::string>& tables) {
  for (const std::string& table : tables) {
    // Unknown tables are skipped silently. The question also lets a configuration load the record
    // that CreateView needs.
    if (InstalledConfig().ContainsKey(table)) CacheView(table);
  }
}

void NV_Controller::CacheView(std::string_view table) {
  if (const Ref<NV_AbstractView> view = CreateView(table)) {
    // Hidden only after its initialisation has run. Being inactive is what lets OpenView find it,
    // even without `isSinge`.
    view->Owner().SetActive(false);
    ViewPool.push_back(view);
  }
}

// Puts the view last among its siblings, then moves it down below each active view of a higher
// layer. With siblings of layers 0, 0, 5 and a new view of layer 0, it starts at index 3, takes
// index 2 from the 5, then meets a 0 and stops: 0, 0, new, 5.
void NV_Controller::SetSortOrder(NV_AbstractView& view, int sortingLayer) {
  view.SortOrder = sortingLayer;
  Object& object = view.Owner();
  object.MakeLastSibling();
  const Ref<Object> parent = object.Parent();
  if (!parent) return;

  // The view itself is the last child, so the search starts one before it.
  for (int i = parent->ChildCount() - 2; i >= 0; --i) {
    const Ref<NV_AbstractView> other = parent->Child(i).Get<NV_AbstractView>();
    // Hidden views and children that are not views neither stop the search nor move the view.
    if (!other || !other->Owner().IsActiveSelf()) continue;
    if (sortingLayer >= other->SortOrder) break;
    // The other view shifts up to i + 1, so the next one to compare is still at i - 1.
    object.SetSiblingIndex(i);
  }
}

NV_IViewConfig& NV_Controller::InstalledConfig() const {
  if (!Config) throw Error("The view controller has no configuration");
  return *Config;
}

int NV_Controller::getViewIndex(std::string_view table, bool isSinge, bool objectType) const {
  for (int i = 0; i < Count(ViewPool); ++i) {
    const Ref<NV_AbstractView> view = ViewAt(i);
    if (!view || view->VIEWTABLE != table) continue;
    if (isSinge || view->Owner().IsActiveSelf() == objectType) return i;
  }
  return -1;
}

Ref<NV_AbstractView> NV_Controller::ViewAt(int index) const {
  return HasIndex(ViewPool, index) ? At(ViewPool, index) : Ref<NV_AbstractView>();
}

Ref<NV_AbstractView> NV_Controller::FindView(std::string_view table) const {
  // With `isSinge` set, the active flag is not looked at.
  return ViewAt(getViewIndex(table, /*isSinge=*/true, /*objectType=*/false));
}

Ref<NV_AbstractView> NV_Controller::FindShowing(std::string_view table) const {
  return ViewAt(getViewIndex(table, /*isSinge=*/false, /*objectType=*/true));
}

Ref<NV_AbstractView> NV_Controller::CreateView(std::string_view table) {
  const NV_IViewInfo* info = InstalledConfig().OnAddView(table);
  if (!info) return {};

  // Only the first view of a table is worth keeping.
  const bool isOnce = info->IsOnce() || ContainsKeyView(table);
  // `info` is not used after this line, since initialising the view may call the configuration
  // again and end the record's validity.
  const Ref<NV_AbstractView> view = Instantiate(info->GetView(), UIparent);
  view->VIEWTABLE = table;
  view->isOnce = isOnce;
  view->SetViewManager(this);
  // Comes last, because initialisation may use what was set above: a module connector binds its
  // events through the manager here.
  view->OnInitView();
  return view;
}

// The view is active and in its place before its open hooks run, so they may close it or open
// others.
void NV_Controller::Show(NV_AbstractView& view, int sortingLayer, const ViewDataList& values) {
  view.isOpen = true;
  view.Owner().SetActive(true);
  SetSortOrder(view, sortingLayer);
  view.OnOpenView(values);
}

void NV_Controller::DestroyViewAtHash(std::int64_t hash) {
  const auto entry = std::ranges::find_if(
      ViewPool, [&](const auto& view) { return view && view->Owner().Id() == hash; });
  if (entry == ViewPool.end()) return;
  const Ref<NV_AbstractView> view = *entry;
  view->Owner().Destroy();
  InstalledConfig().OnRemoveView(view->VIEWTABLE);
  // Erased by value, not through `entry`, which the calls above could have invalidated by changing
  // the pool.
  std::erase(ViewPool, view);
}

}  // namespace Quarrow::NorvaneView
