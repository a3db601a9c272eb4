// The input is a player's preference file.
#include "engine/storage/files.h"
#include "fuzz/fuzz_target.h"
#include "game/services/game_data.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

void ReadProgress() {
  using namespace GameData;
  GetLevelFirstClearTime(CurGameLevel());
  IncreaseLevelAttempts(CurGameLevel());
  GetHeroIsLock(CurHeroIndex());
  GetHeroLevel(CurHeroIndex());
  TalentUnlockProgress();
  GuideIndex();
  AddMoney(1);
  AddDiamond(-1);
  AddStamina(1);
}

}  // namespace

void TryInput(std::string_view input) {
  const ScratchFolder data;
  data.Write("preferences.json", input);
  TestWorld world({.dataFolder = data.Path()});
  // A start without errors may leave no copy, so the file is looked for only after one was logged.
  if (!world.TakeErrors().empty()) {
    Require(ReadFile(data.Path("preferences.json.unreadable-1")) == input,
            "an unreadable file is kept as it was");
  }

  ReadProgress();
  const int money = GameData::PlayerMoney();
  // Drops the errors that the input itself caused. Those taken after the restart can then come
  // only from reading back what ReadProgress changed and the game saved.
  world.TakeErrors();
  world.Restart();
  Require(world.TakeErrors().empty() && GameData::PlayerMoney() == money,
          "what was saved is read back");
}

}  // namespace Quarrow
