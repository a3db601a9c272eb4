// Shows one template by itself: a widget or a screen on a canvas, anything else close up on a
// floor.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Quarrow::Workbench {

std::vector<std::string> TemplatePaths();

// Sets the stage up in an empty world, and answers the copy that stands on it. Raises when the
// template is missing or malformed.
Ref<Object> ShowTemplate(const std::string& path);

}  // namespace Quarrow::Workbench
