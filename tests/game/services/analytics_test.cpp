/*
 * Checks that the stock service turns each game event into a line of log text, and that the SDKMgr
 * component subscribes a single time to whichever service is installed when it runs.
 */
#include "game/services/analytics.h"

#include <gmock/gmock.h>

#include "game/services/sdk_mgr.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

TEST(Analytics, TheShippedServiceLogsEachEvent) {
  TestWorld world;
  Analytics::Current().GameStarted(3, {{"LevelAttempts", 2}});
  Analytics::Current().GameFinished(true, 8, 3, {{"GameTime", 61.5f}, {"FirstClear", false}});
  EXPECT_TRUE(world.Logged("GameStarted level=3 LevelAttempts=2"));
  EXPECT_TRUE(
      world.Logged("GameFinished completed=True score=8 level=3 GameTime=61.5 FirstClear=False"));
}

TEST(Analytics, TheHookSubscribesOnceToTheInstalledService) {
  struct Counting final : Analytics {
    void SubscribeInitFinished(Delegate<bool, bool>) override { ++subscriptions; }
    void GameStarted(int, const Properties&) override {}
    void GameFinished(bool, int, int, const Properties&) override {}
    int subscriptions = 0;
  };
  TestWorld world;
  // The counting service goes in before the component is added, so that it is the current one when
  // the hook subscribes. Running on for 0.1 s, not a single step, would also expose a repeated
  // subscription.
  Analytics::Install(std::make_unique<Counting>());
  Object::Create("SDKMgr")->Add<SDKMgr>();
  world.RunFor(0.1f);
  EXPECT_EQ(dynamic_cast<Counting&>(Analytics::Current()).subscriptions, 1);
}

}  // namespace
}  // namespace Quarrow
