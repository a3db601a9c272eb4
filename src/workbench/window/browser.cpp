/*
 * Draws the three tabs and keeps the designer's choice between frames. ListContent fills the lists
 * of templates and assets, and the tabs go through those lists in each frame without fetching them
 * again. A click on an object or an asset changes the selection here, while a click on a template
 * only hands its path back through Draw. The chosen object is held both as a reference and as a
 * path, so that it can be found again once the reference is empty.
 */
#include "workbench/window/browser.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <map>

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "workbench/draft.h"
#include "workbench/template_stage.h"

namespace Quarrow::Workbench {
namespace {

// Its contents scroll under the tabs.
template <class Contents>
void Tab(const char* title, const Contents& draw) {
  // A tab that is not in front answers false and must not be ended, whereas a child window is
  // ended whatever BeginChild answers.
  if (!ImGui::BeginTabItem(title)) return;
  ImGui::BeginChild(title, {}, false, ImGuiWindowFlags_HorizontalScrollbar);
  draw();
  ImGui::EndChild();
  ImGui::EndTabItem();
}

}  // namespace

Browser::Browser() : mObjectPath(kToolsObject) {}

void Browser::ListContent() {
  mTemplates = TemplatePaths();
  mAssets.clear();
  for (const DataAssetKind& kind : DataAssetKinds()) {
    for (const std::string& path : kind.Paths()) mAssets.push_back({&kind, path});
  }
}

std::optional<std::string> Browser::Draw() {
  std::optional<std::string> opened;
  if (ImGui::BeginTabBar("kinds")) {
    Tab("对象", [this] { DrawChildren(World::Current().GetScene().Top()); });
    Tab("数据", [this] { DrawAssets(); });
    Tab("模板", [&] { opened = DrawTemplates(); });
    ImGui::EndTabBar();
  }
  return opened;
}

// The asset has to be cleared, since SelectedObject answers nothing while one is chosen.
void Browser::Select(Object& object) {
  mObject = object;
  mObjectPath = object.Path();
  mAsset.reset();
}

// Tries the held reference, then the remembered path, then the tools object. That last one is not
// stored, so the path is tried again at the next call and wins as soon as something stands there.
Ref<Object> Browser::SelectedObject() {
  if (mAsset) return {};
  const Object& top = World::Current().GetScene().Top();
  if (!mObject) mObject = top.FindChild(mObjectPath);
  return mObject ? mObject : top.FindChild(kToolsObject);
}

// A branch is known by its name and its place among its namesakes, so it stays unfolded from one
// world to the next.
void Browser::DrawChildren(const Object& parent) {
  std::map<std::string_view, int> namesakes;
  for (const auto& child : parent.Children()) {
    // Two children named "Lamp" get 0 and 1. A "Door" gets 0 as well, and the label in DrawObject
    // tells it from the first "Lamp".
    ImGui::PushID(namesakes[child->Name()]++);
    DrawObject(*child);
    ImGui::PopID();
  }
}

void Browser::DrawObject(Object& object) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick |
                             ImGuiTreeNodeFlags_SpanAvailWidth;
  if (object.ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
  if (SelectedObject().Get() == &object) flags |= ImGuiTreeNodeFlags_Selected;

  const ImGuiCol color = object.IsActive() ? ImGuiCol_Text : ImGuiCol_TextDisabled;
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(color));
  const bool open = ImGui::TreeNodeEx(object.Name().c_str(), flags);
  ImGui::PopStyleColor();
  // A click that folds or unfolds the branch leaves the selection alone.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) Select(object);
  if (!open) return;
  DrawChildren(object);
  ImGui::TreePop();
}

void Browser::DrawAssets() {
  for (const DataAsset& asset : mAssets) {
    // The object and its path stay as they were behind the asset.
    if (ImGui::Selectable(asset.path.c_str(), mAsset && mAsset->path == asset.path)) mAsset = asset;
  }
}

std::optional<std::string> Browser::DrawTemplates() {
  ImGui::SetNextItemWidth(-1);
  ImGui::InputTextWithHint("##filter", "搜索", &mTemplateFilter);

  std::optional<std::string> opened;
  std::string shownFolder;
  for (const std::string& path : mTemplates) {
    if (!Contains(path, mTemplateFilter)) continue;
    const std::size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    // The folder is written once above its run of templates: ui/a, ui/b, fx/c give the headings ui
    // and fx. A folder whose templates are all filtered out gets none.
    if (std::exchange(shownFolder, folder) != folder) ImGui::TextDisabled("%s", folder.c_str());
    // What follows ## is not shown but counts towards the widget's ID, so files of one name in two
    // folders stay apart.
    if (ImGui::Selectable(Format("  {0}##{1}", path.substr(slash + 1), folder).c_str())) {
      opened = path;
    }
  }
  return opened;
}

}  // namespace Quarrow::Workbench
