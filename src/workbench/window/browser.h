// The panel where a designer chooses what to work on: an object of the scene, a data asset, or a
// template to open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "workbench/data_assets.h"

namespace Quarrow::Workbench {

class Browser {
 public:
  struct DataAsset {
    const DataAssetKind* kind;
    std::string path;
  };

  Browser();

  void ListContent();  // Of the current world.

  // Answers the path of a template that the designer asked to open.
  std::optional<std::string> Draw();

  void Select(Object& object);

  // One at most is selected. When the object goes, the next to stand at its path takes its place.
  Ref<Object> SelectedObject();
  const std::optional<DataAsset>& SelectedAsset() const { return mAsset; }

 private:
  void DrawChildren(const Object& parent);
  void DrawObject(Object& object);
  void DrawAssets();
  std::optional<std::string> DrawTemplates();

  std::vector<DataAsset> mAssets;
  std::vector<std::string> mTemplates;
  std::string mTemplateFilter;

  Ref<Object> mObject;
  std::string mObjectPath;
  std::optional<DataAsset> mAsset;
};

}  // namespace Quarrow::Workbench
