/*
 * Leads from whatever screen is open to a new battle by trying known buttons in turn. Each pass of
 * FindTheWayToANewBattle waits, looks for the start button, and otherwise taps what NextStepOut
 * finds, judging the screen afresh instead of remembering a route. The checks on open screens
 * stand apart from this and compare the views under the canvas with the game's status.
 */
#include "support/game/way_out.h"

#include <algorithm>

#include "engine/input/input.h"
#include "game/battle/flow/game_mgr.h"
#include "game/screens/choice/choice_items.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"
#include "view/abstract_view.h"

namespace Quarrow {
namespace {

constexpr float kTimeBetweenTaps = 0.5f;
constexpr int kMostTaps = 40;  // The end of a battle and the whole tutorial take about half.

// Each string is a complete answer of OpenScreens, so its names must be in alphabetical order with
// one space between them.
std::vector<std::string_view> ScreensThatGoWith(EGameStatus status) {
  switch (status) {
    case EGameStatus::None:
      return {"BeginPanel MainPanel", "HeroPanel MainPanel", "MainPanel TalentTreePanel",
              "HeroPanel"};
    case EGameStatus::Pause:
      return {"ChoosePanel GamingPanel"};
    case EGameStatus::Complete:
      return {"GamingPanel", "GameCompletePanel"};
    case EGameStatus::Fail:
      return {"GamingPanel", "GameFailPanel"};
    default:
      return {"GamingPanel"};
  }
}

// IsShown comes first because ObjectAt raises when the path leads nowhere.
bool CanTapAt(std::string_view path) { return IsShown(path) && CanTap(ObjectAt(path)); }

const Object* NextStepOut() {
  // An open mix is dealt with before the buttons. One source is tapped per call, so a second takes
  // another pass.
  if (IsShown(kMixSources)) {
    for (const auto slot : ObjectAt(kMixSources).GetAllInChildren<ChooseMixSkill>()) {
      if (slot->curShowBullet && CanTap(slot->Owner())) return &slot->Owner();
    }
  }
  // The order is the priority: the first path that can be tapped wins, even if later ones could be
  // too.
  for (const std::string& path : std::initializer_list<std::string>{
           "GameCompletePanel/ContinueBtn", "GameFailPanel/RetryBtn",
           "ChoosePanel/Choose/ChooseGroup/Card1", kHomeButton, kPauseButton, OnInfoPage("BackBtn"),
           kBattleTab,
           // The tutorial covers all of those, and leaves one of these.
           kHeroesTab, Card(0), OnInfoPage("UpgradeBtn"), kTalentsTab, kTalentButton}) {
    if (CanTapAt(path)) return &ObjectAt(path);
  }
  return nullptr;
}

void StartBattle(TestWorld& world) {
  TapOn(world, kStartButton);
  // Taken after the tap, so that the comparison below covers just the half second that follows.
  const double start = World::Current().time.now;
  world.RunFor(kTimeBetweenTaps);
  if (!GameMgr::IsGaming() || World::Current().time.now == start) {
    throw Error("The start button began no battle that runs");
  }
}

}  // namespace

void FindTheWayToANewBattle(TestWorld& world) {
  // Ends a press that may be left over from before.
  Input::Current().Post({PointerEvent::Kind::Cancel});
  // A pass that finds nothing to tap counts as well, which gives a slow screen time to come: 40
  // passes of 0.5 seconds wait 20 seconds in all.
  for (int taps = 0; taps < kMostTaps; ++taps) {
    world.RunFor(kTimeBetweenTaps);
    if (CanTapAt(kStartButton)) return StartBattle(world);
    if (const Object* next = NextStepOut()) TapOn(world, *next);
  }
  throw Error(Format("There is no way out of '{0}'", OpenScreens()));
}

std::string OpenScreens() {
  std::vector<std::string> tables;
  for (const auto view : ObjectAt("").GetAllInChildren<NorvaneView::NV_AbstractView>()) {
    tables.push_back(view->VIEWTABLE);
  }
  std::ranges::sort(tables);
  return Join(tables, " ");
}

bool ScreensAreInOrder() {
  return std::ranges::count(ScreensThatGoWith(GameMgr::Instance()->CurStatus()), OpenScreens()) > 0;
}

}  // namespace Quarrow
