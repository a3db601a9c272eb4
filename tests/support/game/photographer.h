// Saves numbered PNG files of a game that is being played: each screen the first time that it is
// met, and the battle every ten seconds.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/host/offscreen_canvas.h"

namespace Quarrow {

class Photographer {
 public:
  explicit Photographer(std::string folder);  // Makes the folder.

  void OnFrame();
  void OnScreen(std::string_view screen);

 private:
  void Shoot(std::string_view subject);

  std::string mFolder;
  OffscreenCanvas mCanvas;
  std::set<std::string> mScreensMet;
  float mBattleTime = 0;  // Since its last picture.
  int mShots = 0;
};

}  // namespace Quarrow
