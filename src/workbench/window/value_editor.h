// The widgets for settings. They work on a value as a content file would hold it, so one set serves
// every type.
#pragma once

#include <functional>

#include "engine/scene/schema.h"

namespace Quarrow::Workbench {

// Gives a setting the value that the designer made. It may be called in a later frame than the one
// that drew the setting, so it finds what it changes afresh, and does nothing if that has gone.
using Apply = std::function<void(const Node& value)>;

// With its header above, its tooltip on the name, and a slider if it has a range. `owner` is the
// name of what has the setting, by which errors name it, and `value` is the setting's value now.
// A number typed into a box counts once the designer leaves the box, in whatever frame that is.
void EditSetting(std::string_view owner, const Setting& setting, Node value, const Apply& apply);

// Gives a number typed into a box that is no longer being typed into, and so was left while it was
// not shown, to its setting. Called in each frame before any setting is drawn.
void FinishTyping();

}  // namespace Quarrow::Workbench
