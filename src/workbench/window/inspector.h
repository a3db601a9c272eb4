// The panel that shows what is selected: its settings, to edit, and its context menus.
#pragma once

#include <string>

#include "workbench/data_assets.h"
#include "workbench/draft.h"

namespace Quarrow::Workbench {

void InspectObject(Object& object, Draft& draft);
void InspectAsset(const DataAssetKind& kind, const std::string& path, Draft& draft);

}  // namespace Quarrow::Workbench
