// Where the screens' buttons are, as paths for on_screen.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace Quarrow {

// A path begins with the panel's name and goes down through its children. It must match the
// scene's names letter for letter.
inline constexpr char kHeroesTab[] = "MainPanel/Bottom/Heroes";
inline constexpr char kBattleTab[] = "MainPanel/Bottom/Battle";
inline constexpr char kTalentsTab[] = "MainPanel/Bottom/Talents";
inline constexpr char kStartButton[] = "BeginPanel/StartBtn";
inline constexpr char kTalentButton[] = "TalentTreePanel/UpgradeBtn";
inline constexpr char kPauseButton[] = "GamingPanel/InformationPanel/PauseBtn";
inline constexpr char kHomeButton[] = "GamingPanel/PauseGamePage/HomeBtn";
inline constexpr char kMixSources[] = "ChoosePanel/Mix/SkillIconPos";

// Heroes count from 0 but cards from 1, so hero 0 has Card1. The Chinese part means "hero screen".
inline std::string Card(int heroIndex) {
  return Format("HeroPanel/英雄界面/Card{0}", heroIndex + 1);
}
// The Chinese part means "character attributes page".
inline std::string OnInfoPage(std::string_view path) {
  return Format("HeroPanel/角色属性页/{0}", path);
}

}  // namespace Quarrow
