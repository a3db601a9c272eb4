// The shipped game on its menus, for the tests of those screens.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "game/battle/hero/current_hero.h"
#include "game/screens/guide/tutorial.h"
#include "game/services/game_data.h"
#include "game/services/tables/excel_data_mgr.h"
#include "support/game/game_world.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"

namespace Quarrow {

// 9:16, 3:4 and 9:21.
inline constexpr Vec2 kScreenShapes[] = {{540, 960}, {720, 960}, {450, 1050}};

inline bool IsGreyed(std::string_view path) {
  return ObjectAt(path).Get<Graphic>()->GetColor() == Color{0.5f, 0.5f, 0.5f, 1};
}

inline const std::vector<TalentTreeItemInfo>& TalentRows() {
  return ExcelDataMgr::Instance()->TalentTreeExcelData()->TalentInfos;
}

// No frame has run when it is made.
class MenuWorld : public GameWorld {
 public:
  explicit MenuWorld(GuideStep step = GuideStep::Finished) {
    GameData::SetGuideIndex(static_cast<int>(step));
  }

  using GameWorld::Tap;
  void Tap(std::string_view path) { TapOn(*this, path); }

  void OpenHero(int heroIndex) {
    Boot();
    Tap(kHeroesTab);
    Tap(Card(heroIndex));
  }

  // Gives the screen's tip the time to come up.
  bool ShowsTip(std::string_view table) {
    RunFor(0.3f);
    return IsShown(Format("{0}/BuyTips/Bubble", table));
  }
};

}  // namespace Quarrow
