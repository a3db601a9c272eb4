// Spares frames the cost of fresh memory. The system supplies it a page at a time on first touch,
// which is slow, above all in a virtual machine; and a software renderer uses a great deal.
#pragma once

#include <future>

namespace Quarrow {

// Such a renderer takes and frees megabytes in each frame. From now on they are kept for the next.
void KeepFreedMemory();

// Touches on another thread about as much as the first picture needs, and then frees it for this
// thread to use.
std::future<void> PrepareMemory();

}  // namespace Quarrow
