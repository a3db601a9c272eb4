/*
 * Plays whole battles through the real managers and checks how they start, pause, end and report.
 * A BattleWorld builds the level and moves time on, while the tests kill monsters, wound the hero
 * or close the choice between waves, then read the shared status, the time scale and the saved
 * level data. What the battle tells others is caught by a mock of the analytics and by a component
 * that stands in for the HUD. Both have to be in place before the event they listen for. The last
 * tests look at the speed control, the scrolling ground, the light and the camera.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/resources.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_speed_manager.h"
#include "game/navigation/ui_manager.h"
#include "game/services/ab_resource_mgr.h"
#include "game/services/analytics.h"
#include "game/services/event_center.h"
#include "game/services/game_data.h"
#include "support/game/battle_world.h"

namespace Quarrow {
namespace {

using enum EGameStatus;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using testing::VariantWith;
using Property = Analytics::Property;

// NiceMock keeps quiet about calls that no test expects. Once a test sets an expectation on a
// method, though, a call to it with other arguments or one call too many fails the test.
class MockAnalytics : public Analytics {
 public:
  // Install takes ownership, so the mock is fetched back through Current. The cast holds because
  // the object was installed on the line before.
  static MockAnalytics& Listen() {
    Install(std::make_unique<testing::NiceMock<MockAnalytics>>());
    return static_cast<MockAnalytics&>(Current());
  }

  void SubscribeInitFinished(Delegate<bool, bool>) override {}
  MOCK_METHOD(void, GameStarted, (int, const Properties&), (override));
  MOCK_METHOD(void, GameFinished, (bool, int, int, const Properties&), (override));
};

// Takes the HUD's place, and writes down what the battle tells it.
class NotingHud final : public NorvaneView::NV_AbstractModule, public BattleHud {
 public:
  void RefreshProgress(float progress, int wave, int waves) override {
    // Two decimals turn the progress into text that can be compared exactly.
    notes.push_back(Format("{0:F2} of {1}/{2}", progress, wave, waves));
  }
  void RefreshHeroHP() override { notes.push_back("health"); }
  void ShowRed() override { notes.push_back("red"); }
  // Notes the status at the moment of the call, which shows whether the battle was already paused
  // when the page was asked for.
  void OpenUpgradePage() override { notes.push_back(ToText(BattleWorld::Status())); }
  // The shooter hears first, and opens the choice only while the battle is running.
  void HearChoice() {
    const bool open = UIManager::Instance()->ContainsKeyView(UIPanel::ChoosePanel);
    notes.push_back(open ? "choice open" : "no choice");
  }

  std::vector<std::string> notes;
};

// These monsters are placed by hand and die at once, so they count towards the wave without
// waiting for the spawner.
void Kill(int monsters) {
  for (int i = 0; i < monsters; ++i) BattleWorld::Place(0, 10)->BeKilled();
}

bool IsOver() { return BattleWorld::Status() == Complete || BattleWorld::Status() == Fail; }

// A player who aims at the nearest monster and takes the first offer. Answers the choices made.
int PlayToTheEnd(BattleWorld& world) {
  int choices = 0;
  world.Press(world.GetWorld().screen.size * 0.5f);
  GameSpeedManager::Instance()->SetSpeed(3);
  // The limit on frames ends the loop even if the battle never reaches a result; the caller's
  // check of the status then fails.
  for (int frame = 0; frame < 6000 && !IsOver(); ++frame) {
    if (world.Status() == Pause) {
      const Ref<ShootManager> shooter = ShootManager::Instance();
      shooter->OnChooseBullet(shooter->GetShowChoose().front());
      world.CloseChoice();
      ++choices;
    }
    // With no monster nearer than 20, the player aims straight up the lane.
    Vec3 nearest{0, 0, 20};
    for (const Ref<Monster>& monster : world.Spawner().AllMonsters()) {
      if (monster->Owner().Position().z < nearest.z) nearest = monster->center->Position();
    }
    world.MoveTo(Camera::Main()->WorldToScreenPoint({nearest.x, 0.5f, nearest.z}));
  }
  return choices;
}

TEST(BattleFlow, ANewPlayerWhoAimsWinsTheFirstLevel) {
  BattleWorld world({.hero = 0, .shippedTables = true, .shooting = true});
  const int choices = PlayToTheEnd(world);
  EXPECT_EQ(world.Status(), Complete);
  EXPECT_EQ(world.Level().CurWaveIndex(), world.Level().MaxWaveAmount());
  // The last wave ends the battle instead of offering a choice, hence one choice fewer than waves.
  EXPECT_EQ(choices, world.Level().MaxWaveAmount() - 1);
  // Lets the ending play out before the scene is loaded again. The reload must clear the status
  // and the hero, while the clear time stays in the saved data.
  world.RunFor(2.5f);

  world.GetWorld().LoadScene(kGameSceneIndex);
  world.Step();
  EXPECT_EQ(world.Status(), None);
  EXPECT_FALSE(world.Level().hero);
  EXPECT_GT(GameData::GetLevelFirstClearTime(0), 0);
}

TEST(BattleFlow, ANewPlayerIsOverrunInALateLevel) {
  BattleWorld world({.hero = 0, .level = 25, .shippedTables = true, .shooting = true});
  PlayToTheEnd(world);
  EXPECT_EQ(world.Status(), Fail);
  EXPECT_EQ(world.TheHero().CurHP(), 0);
  world.RunFor(2.5f);
  EXPECT_EQ(GameData::GetLevelFirstClearTime(25), 0);
}

TEST(BattleFlow, TheHudHearsOfKillsChoicesAndWounds) {
  // The panel's text below names NotingHud, so the component is registered before the world is
  // built.
  RegisterComponents<NotingHud>();
  BattleWorld world({.waves = {Wave(2), Wave(4)},
                     .content = {{"AssetBundles/resources/uiprefabs/GamingPanel.yaml",
                                  "{NV_ModuleConnector: {}, NotingHud: {}}"}}});
  auto& hud = dynamic_cast<NotingHud&>(*world.Game().GamingPanel());
  const CallBack<> hear(&hud, &NotingHud::HearChoice);
  EventCenter::AddListener(GameEventType::TriggerChooseCard, hear);

  Kill(2);
  world.CloseChoice();
  Kill(4);
  world.TheHero().BeAttacked(1);
  // The first wave has two monsters: one kill gives 0.50, the second opens the choice, and the
  // page is asked for when the status is already Pause. In the second wave each kill is a quarter.
  // The fourth writes nothing, because no wave follows it.
  EXPECT_THAT(hud.notes, ElementsAre("0.50 of 0/2", "choice open", "Pause", "0.00 of 1/2",
                                     "0.25 of 1/2", "0.50 of 1/2", "0.75 of 1/2", "red", "health"));
  EXPECT_EQ(world.Status(), Gaming) << "The spawner has not finished";
  // The callback points at the HUD, which does not outlive this test, whereas the event center
  // could still call it in a later one.
  EventCenter::RemoveListener(GameEventType::TriggerChooseCard, hear);
}

TEST(BattleFlow, AWaveClearedDuringAChoiceGetsItsOwnAfterwards) {
  BattleWorld world({.waves = {Wave(1, 99), Wave(1), Wave(1)}, .shooting = true});
  // The first kill clears wave one and opens its choice; the second clears wave two while that
  // choice is still open. The two choices must come one after the other, neither lost nor merged.
  Kill(2);
  for (int choice = 0; choice < 2; ++choice) {
    world.RunFor(0.1f);
    EXPECT_EQ(world.Status(), Pause);
    EXPECT_FALSE(ShootManager::Instance()->CanControl()) << "The shooter has opened the choice";
    world.CloseChoice();
  }
  world.RunFor(0.1f);
  EXPECT_EQ(world.Status(), Gaming);
}

TEST(BattleFlow, ALateKillLeavesALostBattleLost) {
  BattleWorld world({.waves = {Wave(1), Wave(1)}});
  // The hero falls first. Neither the cleared wave, which would pause for a choice, nor the direct
  // call to GameComplete may then replace Fail.
  world.TheHero().ChangeHP(-BattleWorld::kHeroHealth);
  Kill(1);
  world.Game().GameComplete();
  world.RunFor(0.2f);
  EXPECT_EQ(world.Status(), Fail);
}

TEST(BattleFlow, AHeroFelledDuringAChoiceLosesWhenItCloses) {
  BattleWorld world({.waves = {Wave(1, 99), Wave(1)}});
  world.Place(0, 2, 1, BattleWorld::kHeroHealth)->AttackPlayer();
  // The choice has to open before the blow lands. The hero then reaches 0 health under Pause, and
  // the defeat waits for the choice to close.
  Kill(1);
  world.RunFor(0.5f);
  EXPECT_EQ(world.TheHero().CurHP(), 0);
  EXPECT_EQ(world.Status(), Pause);
  world.CloseChoice();
  EXPECT_EQ(world.Status(), Fail);
  EXPECT_FALSE(ShootManager::Instance()->CanControl());
}

TEST(BattleFlow, TheLastKillWinsAndOnlyTheFirstClearIsTimed) {
  // A saved time of 0 means never cleared, so the first round stores its own time. The second
  // starts with 77 and must keep it.
  for (const float earlierTime : {0.f, 77.f}) {
    const int attempts = earlierTime == 0 ? 1 : 2;
    // The setup runs before the battle starts, which is the only moment to expect GameStarted.
    // Starting counts as an attempt itself: none saved is reported as 1, one saved as 2.
    BattleWorld world({.level = 4, .waves = {Wave(1)}}, [&](BattleWorld&) {
      GameData::SetLevelFirstClearTime(4, earlierTime);
      if (attempts == 2) GameData::IncreaseLevelAttempts(4);
      MockAnalytics& analytics = MockAnalytics::Listen();
      const Property tries{"LevelAttempts", attempts};
      EXPECT_CALL(analytics, GameStarted(4, ElementsAre(tries)));
      EXPECT_CALL(
          analytics,
          GameFinished(true, 1, 4,
                       ElementsAre(Property{"WaveComplete", 1}, tries,
                                   FieldsAre("GameTime", VariantWith<float>(FloatNear(1, 0.05))),
                                   Property{"FirstClear", attempts == 1})));
    });
    // The time is the player's, not the game's, and a change of summer time takes none from it.
    GameSpeedManager::Instance()->SetSpeed(3);
    // Two halves make one second for the player, though at triple speed the game has run three and
    // the local clock has gone back an hour.
    world.RunFor(0.5f);
    world.StepLocalTime(-3600);
    world.RunFor(0.5f);
    world.Spawner().AllMonsters().front()->BeKilled();
    EXPECT_EQ(world.Status(), Complete);
    EXPECT_NEAR(GameData::GetLevelFirstClearTime(4), attempts == 1 ? 1 : earlierTime, 0.05);
    // A defeat after the victory must not be reported: the mock expects GameFinished once, with
    // true.
    world.Game().GameFail();
  }
}

TEST(BattleFlow, ADefeatIsReportedOnceAndSlowsTimeToAHalt) {
  BattleWorld world({.level = 2, .shooting = true});
  EXPECT_CALL(
      MockAnalytics::Listen(),
      GameFinished(false, 0, 2,
                   ElementsAre(Property{"WaveFail", 1}, Property{"LevelAttempts", 1},
                               FieldsAre("GameTime", VariantWith<float>(FloatNear(0.5f, 0.05f))))));
  world.RunFor(0.5f);
  world.StepLocalTime(3600);  // The player sets the device's clock an hour on.
  world.TheHero().BeAttacked(5000);
  // The second blow falls on a hero who is already down, and must not report the defeat again.
  world.TheHero().BeAttacked(5000);
  EXPECT_FALSE(ShootManager::Instance()->CanControl());

  // Read 0.9 s, 2.2 s and 2.4 s after the fall, the scale is about an eighth, then 0, then 1 again
  // with the panel open. The wait for the panel cannot be counted in scaled time, which stands
  // still at 0.
  world.RunFor(0.9f);
  EXPECT_NEAR(Time::Scale(), 0.125, 0.015);
  world.RunFor(1.3f);
  EXPECT_EQ(Time::Scale(), 0);
  world.RunFor(0.2f);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(UIManager::Instance()->ContainsKeyView(UIPanel::GameFailPanel));
}

TEST(BattleFlow, ALevelWithoutWavesSaysSoOnceAndIdles) {
  BattleWorld world({.level = 990, .shippedTables = true, .shooting = true});
  world.RunFor(1);
  // After a whole second of frames there are still just these two errors, so the failure is not
  // repeated every frame.
  EXPECT_THAT(world.TakeErrors(),
              ElementsAre(testing::HasSubstr("MonsterCreateData100.asset"),
                          "MonsterMgr.Instance.MonsterCreateData is null in LevelMgr.Init"));
  EXPECT_EQ(world.Status(), Gaming);
  EXPECT_FALSE(world.Level().hero);
}

// GameChangePause looks at no earlier status, not even Complete. Code that must keep a finished
// battle finished has to check before it calls this.
TEST(BattleFlow, TheChoiceSetsTheStatusWhateverItWas) {
  BattleWorld world;
  for (const EGameStatus before : {None, Gaming, Pause, Complete}) {
    SCOPED_TRACE(ToText(before));
    for (const auto& [isPause, after] : {std::pair{true, Pause}, {false, Gaming}}) {
      world.Game().SetCurStatus(before);
      world.Game().GameChangePause(isPause);
      EXPECT_EQ(world.Status(), after);
    }
  }
}

TEST(GameSpeedManager, CyclesClampsAndSurvivesADoublePause) {
  BattleWorld world;
  GameSpeedManager& speed = *GameSpeedManager::Instance();
  for (const auto& [asked, set] : {std::pair{0, 1}, {7, 3}}) {
    speed.SetSpeed(asked);
    EXPECT_EQ(Time::Scale(), set);
  }
  // The clamp above left the speed at 3, so the cycle wraps to 1 and then goes on to 2.
  for (const int next : {1, 2}) {
    speed.CycleSpeed();
    EXPECT_EQ(Time::Scale(), next);
  }

  speed.PauseGame();
  // A second pause must not store the 0 of the first as the speed to return to. Only time stops
  // here; the battle's status stays Gaming.
  speed.PauseGame();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(world.Status(), Gaming);
  speed.ResumeGame();
  EXPECT_EQ(Time::Scale(), 2);
  EXPECT_EQ(speed.CurrentSpeed(), 2);
}

TEST(Lane, TheGroundScrollsWithoutEnd) {
  BattleWorld world;
  world.Spawner().monsterMoveSpeed = 50;
  const Object& carrier = world.Level().Owner();
  for (int frame = 0; frame < 240; ++frame) {
    world.Step();
    // Given a braced list, minmax returns copies, so the two names do not refer to temporaries
    // that are gone.
    const auto [near, far] =
        std::minmax({carrier.Child(0).Position().z, carrier.Child(1).Position().z});
    ASSERT_NEAR(far - near, 38, 1e-3);
    // One piece lies at or before the hero's line and the other at or beyond it, so the ground
    // there has no gap.
    ASSERT_TRUE(near <= 0 && far >= 0) << near;
  }
  // 240 steps at speed 50 cover 200 units, which makes 4 seconds. That is more than five times the
  // 38 between the pieces, so they have to leapfrog several times.
  EXPECT_NEAR(carrier.Position().z, -200, 1.5);
}

TEST(Lane, EachLevelLaysTheGroundOfItsTurnAndLightsItFromHigh) {
  // Three grounds take turns by the remainder of the level: 3 comes back to Meadow, and 11 % 3 = 2
  // gives Snowfield.
  for (const auto& [level, ground] : {std::pair{0, "Meadow"},
                                      {1, "Desert"},
                                      {2, "Snowfield"},
                                      {3, "Meadow"},
                                      {11, "Snowfield"}}) {
    SCOPED_TRACE(level);
    BattleWorld world({.level = level});
    const Object& carrier = world.Level().Owner();
    EXPECT_EQ(carrier.Child(0).Name(), ground);
    EXPECT_EQ(carrier.Child(1).Name(), ground);
    const Vec3 light = ToEuler(world.Level().mainLight->LocalRotation());
    EXPECT_NEAR(glm::distance(light, Vec3(80, 330, 0)), 0, 0.01f);
  }
}

TEST(Lane, FitsBetweenTheHudsBarsOnEveryScreenShape) {
  BattleWorld world;
  for (const Vec2& size : {Vec2(1200, 1600), Vec2(1080, 1920), Vec2(900, 2100)}) {
    // No frame runs between the change of size and the check, so the camera has to fit the lane to
    // the new shape at once.
    world.GetWorld().screen.size = size;
    for (const Vec3& corner :
         {Vec3(-4.5, 0, 0), Vec3(4.5, 0, 0), Vec3(0, 0, -0.8), Vec3(4.5, 1, 21)}) {
      // As a share of the screen, a point must lie within the full width and between a tenth and
      // nine tenths of the height.
      const Vec2 share = Vec2(Camera::Main()->WorldToScreenPoint(corner)) / size;
      EXPECT_TRUE((Rect{{0, 0.1f}, {1, 0.9f}}.Contains(share))) << share.x << ", " << share.y;
    }
  }
}

}  // namespace
}  // namespace Quarrow
