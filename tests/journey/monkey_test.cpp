// A short stretch of the monkey, and proof that its check for a way out can fail.

#include <gmock/gmock.h>

#include "game/navigation/ui_manager.h"
#include "game/services/game_data.h"
#include "support/game/game_world.h"
#include "support/game/monkey_run.h"
#include "support/game/way_out.h"

namespace Quarrow {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Key;

TEST(Monkey, BreaksNothingAndAlwaysHasAWayOut) {
  GameWorld world;
  GameData::SetPlayerMoney(5000);
  GameData::SetPlayerDiamond(500);
  world.Boot();
  EXPECT_THAT(RunMonkey(world, 1, 12'000, [] {}),
              IsSupersetOf({Key("Guide"), Key("HeroPanel"), Key("TalentTreePanel"),
                            Key("ChoosePanel"), Key("way out")}));
}

TEST(Monkey, WouldNoticeAScreenThatCannotBeLeft) {
  GameWorld world;
  world.Boot();
  GameData::SetPlayerMoney(1'000'000);  // So that its button works.
  UIManager::Instance()->OpenViewAndCloseOther(UIPanel::TalentTreePanel, true);
  EXPECT_FALSE(ScreensAreInOrder());
  EXPECT_THAT([&] { FindTheWayToANewBattle(world); },
              testing::ThrowsMessage<Error>(HasSubstr("no way out of 'TalentTreePanel'")));
}

}  // namespace
}  // namespace Quarrow
