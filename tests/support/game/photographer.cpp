/*
 * Follows a running game frame by frame and saves pictures through one private method, which
 * numbers them in a single sequence across screens and battles.
 */
#include "support/game/photographer.h"

#include <filesystem>

#include "engine/core/text.h"
#include "engine/scene/game_time.h"
#include "game/battle/flow/game_mgr.h"
#include "game/services/game_data.h"

namespace Quarrow {
namespace {

constexpr float kBattleInterval = 10;

}  // namespace

Photographer::Photographer(std::string folder) : mFolder(std::move(folder)) {
  std::filesystem::create_directories(mFolder);
}

void Photographer::OnFrame() {
  mCanvas.Follow();
  if (!GameMgr::IsGaming()) return;
  // Kept from one battle to the next: after 6 seconds in one, the next is shot 4 seconds in.
  mBattleTime += Time::Delta();
  if (mBattleTime < kBattleInterval) return;
  mBattleTime = 0;
  Shoot(Format("battle-level-{0}", GameData::CurGameLevel() + 1));
}

void Photographer::OnScreen(std::string_view screen) {
  if (mScreensMet.emplace(screen).second) Shoot(screen);
}

void Photographer::Shoot(std::string_view subject) {
  mCanvas.Draw().SavePng(Format("{0}/{1:0000}-{2}.png", mFolder, ++mShots, subject));
}

}  // namespace Quarrow
