/*
 * Plays the monkey in moods of random length and checks the game after each frame. Lookout raises
 * an error on a broken rule, and otherwise counts what has newly come into sight. After each mood,
 * the last included, the run must find its way to a new battle from wherever the monkey stopped.
 * The seed settles the moods and the monkey's own draws.
 */
#include "support/game/monkey_run.h"

#include <set>

#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/hero/current_hero.h"
#include "game/navigation/ui_panel.h"
#include "game/services/game_data.h"
#include "support/game/monkey.h"
#include "support/game/on_screen.h"
#include "support/game/shipped_waves.h"
#include "support/game/way_out.h"

namespace Quarrow {
namespace {

constexpr int kLongestMood = 6000;  // In frames: enough for a long battle.
constexpr Vec2 kPhoneScreen{540, 960};

class Lookout {
 public:
  Lookout() {
    // Pages within panels, added to the panel names that mPaths already holds by the time this
    // body runs.
    for (const char* page :
         {"Guide", "HeroPanel/角色属性页", "GamingPanel/PauseGamePage", "ChoosePanel/Mix"}) {
      mPaths.emplace_back(page);
    }
  }

  void Look() {
    const bool wereInOrder = std::exchange(mScreensInOrder, ScreensAreInOrder());
    // One frame out of order is let pass, as screens may be changing. Two looks in a row raise the
    // error.
    if (!wereInOrder && !mScreensInOrder) {
      throw Error(Format("The wrong screens are open: '{0}'", OpenScreens()));
    }
    if (GameData::PlayerMoney() < 0 || GameData::PlayerDiamond() < 0) {
      throw Error("The player has spent more than they had");
    }

    std::set<std::string> inSight = InSight();
    for (const std::string& name : inSight) {
      // Counts appearances, not frames: a screen seen in frames 1 to 3 and again in 5 counts
      // twice.
      if (!mInSight.contains(name)) ++sightings[name];
    }
    mInSight = std::move(inSight);
  }

  Sightings sightings;

 private:
  std::set<std::string> InSight() const {
    std::set<std::string> names{Format("guide {0}", GameData::GuideIndex())};
    for (const std::string& path : mPaths) {
      if (IsShown(path)) names.insert(path);
    }
    if (GameMgr::Instance()->CurStatus() != EGameStatus::None) {
      names.insert(Format("hero {0}", CurrentHero()));
    }
    // The names form a set, so ten mixed balls at once are still one sighting.
    for (const Ref<BaseBullet> ball : ShootManager::Instance()->AllBullets()) {
      if (!ball->IsSingle()) names.insert("mixed ball");
      if (IsEvolved(At(ball->currentBulletType, 0))) names.insert("evolved ball");
    }
    return names;
  }

  std::vector<std::string> mPaths = UIPanel::GetAllPanelTable();
  std::set<std::string> mInSight;
  bool mScreensInOrder = true;
};

}  // namespace

Sightings RunMonkey(TestWorld& world, std::uint64_t seed, int frames,
                    const std::function<void()>& onFrame) {
  const int levels = Count(ShippedLevels());
  Generator whim(~seed);  // Given the world's seed, it must not echo the rules' draws.
  Monkey monkey(world, whim.Range(0, std::numeric_limits<int>::max()));
  Lookout lookout;

  for (int played = 0; played < frames;) {
    monkey.ChangeMood();
    // Cuts the last mood short, so that exactly the given number of frames is played.
    const int end = std::min(played + whim.Range(1, kLongestMood), frames);
    for (; played < end; ++played) {
      monkey.PlayFrame();
      // Levels count from 0, so a level equal to their number means that the last is won.
      if (GameData::CurGameLevel() == levels) GameData::SetCurGameLevel(0);
      lookout.Look();
      onFrame();
    }

    // The monkey may have left a screen one pixel wide, on which the way out could not be judged
    // fairly.
    World::Current().screen.size = kPhoneScreen;
    FindTheWayToANewBattle(world);
    ++lookout.sightings["way out"];
  }
  return lookout.sightings;
}

}  // namespace Quarrow
