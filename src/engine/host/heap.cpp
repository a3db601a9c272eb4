/*
 * Tunes glibc's allocator to hold on to freed memory, and touches a block early.
 */
#include "engine/host/heap.h"

#include <malloc.h>

#include <memory>

namespace Quarrow {
namespace {

constexpr int kBytesPrepared = 48 << 20;
constexpr int kBytesKept = 64 << 20;
constexpr int kSmallestPage = 4096;

}  // namespace

void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_MMAP_MAX, 0);  // Large blocks too come from the heap.
  mallopt(M_TRIM_THRESHOLD, kBytesKept);
#endif
}

std::future<void> PrepareMemory() {
  // Must precede the allocation, so that the block comes from the heap and, being below
  // kBytesKept, stays there.
  KeepFreedMemory();
  auto block = std::make_unique_for_overwrite<char[]>(kBytesPrepared);
  return std::async(std::launch::async, [block = std::move(block)]() mutable {
    // Volatile, or the unread writes could be dropped.
    volatile char* bytes = block.get();
    for (int at = 0; at < kBytesPrepared; at += kSmallestPage) bytes[at] = 0;
    block.reset();
  });
}

}  // namespace Quarrow
