// Hundreds of balls take a step fifty times a second, so a step may not allocate. This program
// counts what each of its threads allocates.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <set>

#include "engine/graphics/effects/line_renderer.h"
#include "game/navigation/ui_manager.h"
#include "support/game/busy_battle.h"

namespace {

thread_local std::int64_t tAllocations = 0;

}  // namespace

// The whole family, so that no memory is taken by one allocator and given back to another. Out of
// line, for the compiler would otherwise see new memory given to free.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++tAllocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++tAllocations;
  return std::malloc(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace Quarrow {
namespace {

// In an empty lane the balls only fly, bounce off the walls, turn at the far wall and come back to
// be shot again. The HUD and the aim line are out of the way, since they are no part of a step.
TEST(BallSteps, AllocateNothingBetweenHits) {
  BusyBattle battle(100, /*monsters=*/0);
  UIManager::Instance()->CloseView(UIPanel::GamingPanel);
  battle.Shooter().SetCanControl(false);
  battle.Shooter().Owner().Get<LineRenderer>()->SetEnabled(false);
  battle.Frame();

  std::int64_t allocations = 0;
  std::set<const BaseBullet*> cameBack;
  for (int frame = 0; frame < 600; ++frame) {
    const std::int64_t before = tAllocations;
    battle.Frame();
    allocations += tAllocations - before;
    for (const Ref<BaseBullet> ball : battle.Shooter().CurrentBullets()) {
      cameBack.insert(ball.Get());
    }
  }
  ASSERT_EQ(cameBack.size(), battle.Shooter().AllBullets().size()) << "Not every ball went round";
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace Quarrow
