/*
 * Plays the opening of an end screen and pays what it lists. OnOpenView starts a routine that
 * hides the panel and the button, waits, builds the reward rows and lets the panel grow in, then
 * shows the button. That button leads to ClaimAndLeave, which pays the rows the routine has built.
 */
#include "game/screens/ending/end_screen.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/services/ab_resource_mgr.h"

namespace Quarrow {
namespace {

constexpr std::string_view kCoinReward = "GoldCoin";
constexpr std::string_view kDiamondReward = "Diamond";

constexpr float kResultDelay = 0.2f;
constexpr float kButtonDelay = 1;  // After the result.
constexpr float kGrowTime = 0.3f;

}  // namespace

void EndScreen::Describe(Schema<EndScreen>& s) {
  s.Include<NV_AbstractModule>();
  s.Setting("rewardAffixPrefab", &EndScreen::rewardAffixPrefab).Tooltip("奖励条目");
}

void EndScreen::OnOpenView(const NorvaneView::ViewParameters&) {
  rewardAffixes.clear();
  StartRoutine(SequenceOpenUI(GetEntrance()));
}

bool EndScreen::ClaimAndLeave() {
  if (std::exchange(mClaimed, true)) return false;
  // The rows are paid before the scene is asked for, since they belong to the scene that is being
  // left.
  for (const Ref<RewardAffix>& row : rewardAffixes) row->Award();
  World::Current().LoadScene(kGameSceneIndex);
  return true;
}

// The entrance comes by value because the routine outlives the call that starts it.
Routine EndScreen::SequenceOpenUI(Entrance entrance) {
  entrance.resultPanel->SetLocalScale(0);
  Object& button = entrance.button->Owner();
  button.SetActive(false);
  entrance.buttonLabel->SetLocalScale(0);
  co_await Seconds(kResultDelay);

  CreateReward();
  TweenScale(entrance.resultPanel, 1, kGrowTime);
  co_await Seconds(kButtonDelay);

  // Last, so that the rewards exist before they can be claimed. The button shows at its own size,
  // and its label pops in on it.
  button.SetActive(true);
  TweenScale(entrance.buttonLabel, 1, kGrowTime).SetEase(Ease::OutBack);
}

void EndScreen::CreateReward() {
  const auto& waves = MonsterMgr::Instance()->MonsterCreateData()->MonsterCreateInfos;
  // Waves below the current index count as cleared: at index 2, waves 0 and 1 pay. The cap keeps
  // the loop inside the table if the index runs past the last wave.
  const int cleared = std::min(LevelMgr::Instance()->CurWaveIndex(), Count(waves));
  int coins = 0;
  int diamonds = 0;
  for (int i = 0; i < cleared; ++i) {
    coins = SaturatingAdd(coins, At(waves, i).WaveGoldCoinIncome);
    diamonds = SaturatingAdd(diamonds, At(waves, i).WaveDiamondIncome);
  }
  CreateOtherTypeReward(kCoinReward, coins);
  CreateOtherTypeReward(kDiamondReward, diamonds);
}

void EndScreen::CreateOtherTypeReward(std::string_view typeName, int amount) {
  const Ref<RewardAffix> row = Instantiate(rewardAffixPrefab, mRewardContent);
  if (typeName == kCoinReward) row->InitCoin(amount);
  if (typeName == kDiamondReward) row->InitDiamond(amount);
  rewardAffixes.push_back(row);
}

}  // namespace Quarrow
