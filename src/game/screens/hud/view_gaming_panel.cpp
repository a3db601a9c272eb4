#include "game/screens/hud/view_gaming_panel.h"

#include <algorithm>
#include <utility>

#include "engine/core/attempt.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "engine/ui/ui_tweens.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/game_speed_manager.h"
#include "game/battle/flow/level_mgr.h"
#include "game/navigation/ui_manager.h"
#include "game/screens/clock_text.h"
#include "game/services/ab_resource_mgr.h"

namespace Quarrow {
namespace {

constexpr float kRedFadeTime = 0.2f;

}  // namespace

using NorvaneView::BindUIPath;

void ViewGamingPanel::Describe(Schema<ViewGamingPanel>& s) {
  using Self = ViewGamingPanel;
  s.Include<NV_AbstractModule>();
  s.Setting("showTipsTimer", &Self::showTipsTimer).Tooltip("无触摸多少游戏秒后显示提示");
  s.Note(BindUIPath<&Self::mPauseBtn>("InformationPanel/PauseBtn"));
  s.Note(BindUIPath<&Self::mPausePanel>("PauseGamePage"));
  s.Note(BindUIPath<&Self::mQuitBtn>("PauseGamePage/HomeBtn"));
  s.Note(BindUIPath<&Self::mContinueBtn>("PauseGamePage/ContinueBtn"));
  s.Note(BindUIPath<&Self::mSpeedBtn>("InformationPanel/Speed"));
  s.Note(BindUIPath<&Self::mSpeedTMP>("InformationPanel/Speed/SpeedTMP"));
  s.Note(BindUIPath<&Self::mWaveTMP>("InformationPanel/Wave/WaveTMP"));
  s.Note(BindUIPath<&Self::mTimeTMP>("InformationPanel/Time/TimeTMP"));
  s.Note(BindUIPath<&Self::mProgressSlider>("InformationPanel/Progress/Slider"));
  s.Note(BindUIPath<&Self::mHPSlider>("血条/Fill"));
  s.Note(BindUIPath<&Self::mHPTMP>("血条/HPTMP"));
  s.Note(BindUIPath<&Self::mArmorTMP>("血条/ArmorTMP"));
  s.Note(BindUIPath<&Self::mRed>("Red"));
  s.Note(BindUIPath<&Self::tips>("Tips"));
}

void ViewGamingPanel::OnInitView() {
  mPauseBtn->onClick.AddListener(this, &ViewGamingPanel::OnPauseBtnClick);
  mQuitBtn->onClick.AddListener(this, &ViewGamingPanel::OnQuitBtnClick);
  mContinueBtn->onClick.AddListener(this, &ViewGamingPanel::OnContinueBtnBtnClick);
  mSpeedBtn->onClick.AddListener(this, &ViewGamingPanel::OnSpeedBtnClick);
  showTipsData = showTipsTimer;
  RefreshSpeedDisplay();
}

void ViewGamingPanel::OnOpenView(const NorvaneView::ViewParameters&) {
  const LevelMgr& level = *LevelMgr::Instance();
  RefreshProgress(0, level.CurWaveIndex(), level.MaxWaveAmount());
  RefreshHeroHP();
  mIsOpening = true;
}

void ViewGamingPanel::RefreshProgress(float rProgress, int rCurWaveIndex, int rMaxWaveAmount) {
  mWaveTMP->SetText(Format("{0} / {1}", rCurWaveIndex + 1, rMaxWaveAmount));
  if (mProgressSlider) {
    Attempt("更新进度条时出错: ", [&] { mProgressSlider->SetFillAmount(rProgress); });
  }
}

void ViewGamingPanel::RefreshHeroHP() {
  const Ref<Hero> hero = LevelMgr::Instance()->hero;
  if (!hero) return;  // The level could not be set up, and has said why.
  mHPSlider->SetFillAmount(static_cast<float>(hero->CurHP()) /
                           static_cast<float>(std::max(hero->MaxHP(), 1)));
  mHPTMP->SetText(ToText(hero->CurHP()));
  mArmorTMP->SetText(ToText(hero->CurArmor()));
}

void ViewGamingPanel::ShowRed() {
  mRed->SetColor(kWhite);
  mRedTweener.Kill();
  mRedTweener = TweenAlpha(mRed, 0, kRedFadeTime);
}

void ViewGamingPanel::OnUpdate() {
  AdvanceClock();
  AdvanceIdleHint();
}

// The frame in which pause is pressed still runs, and may clear a wave or end the battle. The page
// then gives way: it would lie under a choice screen that cannot move while time stands still.
void ViewGamingPanel::OnLateUpdate() {
  if (mPausePanel->IsActiveSelf() && !GameMgr::IsGaming()) OnContinueBtnBtnClick();
}

void ViewGamingPanel::OnPauseBtnClick() {
  // During the slow-motion finish, going home would throw away rewards that are already earned.
  if (!GameMgr::IsGaming()) return;
  mPausePanel->SetActive(true);
  GameSpeedManager::Instance()->PauseGame();
}

void ViewGamingPanel::OnContinueBtnBtnClick() {
  GameSpeedManager::Instance()->ResumeGame();
  mPausePanel->SetActive(false);
  RefreshSpeedDisplay();
}

void ViewGamingPanel::OnQuitBtnClick() {
  GameSpeedManager::Instance()->SetSpeed(1);
  World::Current().LoadScene(kGameSceneIndex);
  UIManager::Instance()->CloseView(UIPanel::GamingPanel);
}

void ViewGamingPanel::OnSpeedBtnClick() {
  GameSpeedManager::Instance()->CycleSpeed();
  RefreshSpeedDisplay();
}

void ViewGamingPanel::RefreshSpeedDisplay() {
  if (mSpeedTMP) mSpeedTMP->SetText(Format("x{0}", GameSpeedManager::Instance()->CurrentSpeed()));
}

// In real time: the clock runs through every pause, and ignores the battle's speed.
void ViewGamingPanel::AdvanceClock() {
  float& clock = LevelMgr::Instance()->TotalGameTime;
  clock += Time::RealDelta();
  if (mTimeTMP) mTimeTMP->SetText(ClockText(TruncateToInt(clock)));
}

void ViewGamingPanel::AdvanceIdleHint() {
  showTipsTimer -= Time::Delta();
  if (showTipsTimer <= 0) tips->SetActive(true);

  // A quick tap on start goes down and up in the frame that opens this screen. That press was the
  // begin screen's, and must not take the hint away before it has been seen.
  const bool isOpening = std::exchange(mIsOpening, false);
  const Input& input = Input::Current();
  if (input.PointerWentDown() && !isOpening) tips->SetActive(false);
  if (input.PointerWentDown() || input.PointerHeld()) showTipsTimer = showTipsData;
}

}  // namespace Quarrow
