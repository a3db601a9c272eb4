/*
 * Checks two kinds of singleton: a component whose first instance holds the place, and a plain
 * class made when first asked for. The component tests step the world before they look at which
 * instance is left.
 */
#include "game/services/singleton.h"

#include <gtest/gtest.h>

#include "game/services/singleton_mono.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

struct Keeper final : Singleton_Mono<Keeper> {
  static inline int firstFrames = 0;

  void OnFirstFrame() override { ++firstFrames; }
};

TEST(Manager, TheFirstStaysAndALaterOneGoesWithoutHavingRun) {
  TestWorld world;
  // The counter is static and outlives a world, so it is reset before use.
  Keeper::firstFrames = 0;
  EXPECT_FALSE(Keeper::Instance());
  const Ref<Keeper> first = Object::Create("First")->Add<Keeper>();
  const Ref<Object> second = Object::Create("Second");
  second->Add<Keeper>();
  world.Step();
  EXPECT_TRUE(first && Keeper::Instance() == first);
  // The whole second object goes, not just its component.
  EXPECT_FALSE(second);
  EXPECT_EQ(Keeper::firstFrames, 1);
}

TEST(Manager, ASceneLoadReplacesItUnlessItIsKept) {
  RegisterComponents<Keeper>();
  for (const bool kept : {false, true}) {
    TestWorld world(WorldSetup{.scenes = {"Scene"}});
    world.WriteContent("Scene.yaml", Format("children: {It: {Keeper: {DontDestroy: {0}}}}", kept));
    world.Step();
    const std::int64_t before = Keeper::Instance()->Id();
    // Loading the same scene again brings another Keeper. If the old one is kept, its id still
    // answers; otherwise the newcomer's does. The id is noted beforehand, because the old instance
    // may be gone afterwards.
    world.GetWorld().LoadScene(0);
    world.Step();
    EXPECT_EQ(Keeper::Instance()->Id() == before, kept);
  }
}

TEST(Singleton, IsMadeAndInitialisedOnce) {
  struct Lazy : Utils::Singleton<Lazy> {
    void Initialize() override { ++initialisations; }
    int initialisations = 0;
  };
  EXPECT_EQ(&Lazy::Instance(), &Lazy::Instance());
  EXPECT_EQ(Lazy::Instance().initialisations, 1);
}

}  // namespace
}  // namespace Quarrow
