// The content files that hold data rather than objects, and that the workbench offers to designers.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/schema.h"

namespace Quarrow::Workbench {

struct DataAssetKind {
  const Description& description;
  const ResourceType& type;
  std::string pathPrefix;   // Every resource path that begins so is of this kind.
  std::string_view inPlay;  // What an edit does to a battle that is running, for the inspector.

  std::vector<std::string> Paths() const;  // In the current world's content.
};

const std::vector<DataAssetKind>& DataAssetKinds();

// The kind that holds the data asset at that resource path, or null.
const DataAssetKind* DataAssetKindOf(std::string_view path);

}  // namespace Quarrow::Workbench
