// The game's codes on the UI event bus.
#pragma once

namespace Quarrow::UI::UIEventCode {

inline constexpr int Update_MenuInfo = 1000;

}  // namespace Quarrow::UI::UIEventCode
