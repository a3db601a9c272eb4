// Makes all the platform layer's components known to content files.
#pragma once

namespace Quarrow {

void RegisterEngineComponents();

}  // namespace Quarrow
