#include "game/battle/flow/game_mgr.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/navigation/ui_manager.h"
#include "game/services/analytics.h"
#include "game/services/game_data.h"
#include "game/services/tables/hero_table.h"
#include "game/services/tables/monster_table.h"
#include "game/services/tables/required_table.h"
#include "game/services/tables/skill_ball_table.h"
#include "game/services/tables/talent_table.h"

namespace Quarrow {
namespace {

constexpr int kFrameRate = 60;
constexpr int kMainScreenLayer = 1;

// The finish, in real seconds.
constexpr float kSlowDownTime = 1.8f;
constexpr float kStandstillTime = 0.5f;

// Each table that the set-up reads, loaded before anything is made, so that one which does not
// load raises with its file and line while there is nothing to take back. The managers that hold
// the hero, talent and skill-ball tables loaded them on the menus, where such a failure left them
// without. A missing wave table is the spawner's to report.
void LoadWhatTheSetUpReads() {
  Resources::Load<MonsterCreateExcelData>(MonsterMgr::WaveTablePath());
  LoadRequiredTable<MonsterInfoExcelData>(MonsterInfoExcelData::kPath);
  LoadRequiredTable<HeroInfoExcelData>(HeroInfoExcelData::kPath);
  LoadRequiredTable<TalentTreeExcelData>(TalentTreeExcelData::kPath);
  LoadRequiredTable<SkillBallExcelData>(SkillBallExcelData::kPath);
}

void OpenBattleScreen() {
  UIManager::Instance()->OpenViewAndCloseOther(UIPanel::GamingPanel, true);
}

}  // namespace

bool GameMgr::IsGaming() {
  const GameMgr* game = Instance().Get();
  return game && game->mCurStatus == EGameStatus::Gaming;
}

void GameMgr::OnFirstFrame() {
  Screen& screen = World::Current().screen;
  screen.targetFrameRate = kFrameRate;
  screen.neverSleeps = true;
  Time::SetScale(1);

  UIManager::Init(Object::Find("Canvas"));
  UIManager::Instance()->OpenView(UIPanel::MainPanel, kMainScreenLayer, true);
}

BattleHud* GameMgr::GamingPanel() {
  if (!mGamingPanel) {
    const auto view = UIManager::Instance()->GetView<Component>(UIPanel::GamingPanel);
    if (view) mGamingPanel = view->Owner().Get<BattleHud>();
  }
  return mGamingPanel.Get();
}

void GameMgr::GameStart() {
  mCurStatus = EGameStatus::Gaming;
  mGameStartTime = Time::Stopwatch();
  Time::SetScale(1);

  // A level that could not be set up has nobody to shoot, and no one for monsters to reach: it
  // stands still, and its pause page leads home.
  if (!SetUpBattle()) {
    if (const Ref<MonsterMgr> spawner = MonsterMgr::Instance()) spawner->StopWaves();
    ShootManager::Instance()->SetCanControl(false);
    if (!UIManager::Instance()->ContainsKeyView(UIPanel::GamingPanel)) OpenBattleScreen();
  }

  const int level = GameData::CurGameLevel();
  GameData::IncreaseLevelAttempts(level);
  Analytics::Current().GameStarted(level, {{"LevelAttempts", GameData::GetLevelAttempts(level)}});
}

// Whole or not at all: a step that raises takes back what the steps before it made, with one error.
bool GameMgr::SetUpBattle() {
  try {
    LoadWhatTheSetUpReads();
    if (const Ref<MonsterMgr> spawner = MonsterMgr::Instance()) spawner->Init();
    LevelMgr::Instance()->Init();

    // After the set-up, since the HUD reads the waves and the hero as it opens.
    OpenBattleScreen();
    if (!LevelMgr::Instance()->hero) return false;
    ShootManager::Instance()->StartBulletInit();
    return true;
  } catch (const std::exception& failure) {
    Log::Error("The level is not set up: {0}", failure.what());
    LevelMgr::Instance()->TakeDown();
    ShootManager::Instance()->TakeBackStart();
    // It would go on showing the hero that was taken back.
    UIManager::Instance()->DestroyView(UIPanel::GamingPanel);
    return false;
  }
}

void GameMgr::GameChangePause(bool rIsPause) {
  mCurStatus = rIsPause ? EGameStatus::Pause : EGameStatus::Gaming;

  // A lunge that was under way when the pause began lands during it, when GameFail is deaf.
  const Ref<Hero> hero = LevelMgr::Instance()->hero;
  if (hero && hero->CurHP() == 0) GameFail();
}

void GameMgr::GameFail() {
  if (mCurStatus != EGameStatus::Gaming) return;
  Finish(EGameStatus::Fail, UIPanel::GameFailPanel);

  const int level = GameData::CurGameLevel();
  Analytics::Current().GameFinished(false, 0, level,
                                    {{"WaveFail", MonsterMgr::Instance()->WaveIndex() + 1},
                                     {"LevelAttempts", GameData::GetLevelAttempts(level)},
                                     {"GameTime", SecondsPlayed()}});
}

void GameMgr::GameComplete() {
  if (mCurStatus != EGameStatus::Gaming) return;
  const int level = GameData::CurGameLevel();
  const float seconds = SecondsPlayed();
  if (GameData::GetLevelFirstClearTime(level) == 0) {
    GameData::SetLevelFirstClearTime(level, seconds);
  }
  Finish(EGameStatus::Complete, UIPanel::GameCompletePanel);

  const int waves = MonsterMgr::Instance()->WaveIndex();
  const int attempts = GameData::GetLevelAttempts(level);
  Analytics::Current().GameFinished(true, waves, level,
                                    {{"WaveComplete", waves},
                                     {"LevelAttempts", attempts},
                                     {"GameTime", seconds},
                                     {"FirstClear", attempts == 1}});
}

void GameMgr::Finish(EGameStatus outcome, std::string_view endScreen) {
  mCurStatus = outcome;
  ShootManager::Instance()->SetCanControl(false);
  StartRoutine(SlowMotionToUI(
      [endScreen] { UIManager::Instance()->OpenViewAndCloseOther(endScreen, true); }));
}

float GameMgr::SecondsPlayed() const {
  return static_cast<float>(Time::Stopwatch() - mGameStartTime);
}

Routine GameMgr::SlowMotionToUI(std::function<void()> rAction) {
  for (float elapsed = 0; elapsed < kSlowDownTime;) {
    elapsed += Time::RealDelta();
    const float left = 1 - elapsed / kSlowDownTime;
    Time::SetScale(Clamp01(left * left * left));
    co_await NextFrame();
  }
  Time::SetScale(0);
  co_await RealSeconds(kStandstillTime);
  Time::SetScale(1);
  rAction();
}

Routine GameMgr::DelayToDo(float rTime, std::function<void()> rAction) {
  co_await Seconds(rTime);
  rAction();
}

}  // namespace Quarrow
