// The view tables: the names under which the eight screens are opened, and their templates found.
#pragma once

#include <string>
#include <vector>

namespace Quarrow::UIPanel {

inline constexpr char MainPanel[] = "MainPanel";
inline constexpr char HeroPanel[] = "HeroPanel";
inline constexpr char TalentTreePanel[] = "TalentTreePanel";
inline constexpr char BeginPanel[] = "BeginPanel";
inline constexpr char GamingPanel[] = "GamingPanel";
inline constexpr char GameCompletePanel[] = "GameCompletePanel";
inline constexpr char GameFailPanel[] = "GameFailPanel";
inline constexpr char ChoosePanel[] = "ChoosePanel";

inline std::vector<std::string> GetAllPanelTable() {
  return {MainPanel,   HeroPanel,         TalentTreePanel, BeginPanel,
          GamingPanel, GameCompletePanel, GameFailPanel,   ChoosePanel};
}

}  // namespace Quarrow::UIPanel
