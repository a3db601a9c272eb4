// The widgets for settings. They work on a value as a content file would hold it, so one set serves
// every type. Each answers whether the designer changed the value.
#pragma once

#include "engine/scene/schema.h"

namespace Quarrow::Workbench {

// With its header above, its tooltip on the name, and a slider if it has a range. `owner` is the
// name of what has the setting, by which errors name it.
bool EditSetting(std::string_view owner, const Setting& setting, Node& value);

}  // namespace Quarrow::Workbench
