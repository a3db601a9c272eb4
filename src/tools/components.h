// Makes this folder's components known to content files.
#pragma once

namespace Quarrow {

void RegisterToolComponents();

}  // namespace Quarrow
