/*
 * Checks what a hit leaves on the screen: damage numbers, debris cubes, particle effects, flying
 * objects and lightning lines. Each is asked of its manager, then the battle is stepped by frames
 * or fixed steps to just before and just after the moment when something should change. Pooled
 * things are recognised by getting the same object back, destroyed ones by a reference that turns
 * false. The lightning tests share a fixture whose manager keeps a register of the lines it made.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/effects/lightning_line.h"
#include "engine/graphics/models/mesh_renderer.h"
#include "engine/graphics/scene_walk.h"
#include "engine/graphics/text/world_text.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/battle/visuals/damage_text.h"
#include "game/battle/visuals/effect_mgr.h"
#include "game/battle/visuals/fly_mgr.h"
#include "game/battle/visuals/fragments.h"
#include "game/battle/visuals/lightning_effect_manager.h"
#include "support/game/ball_world.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DamageText, TakesItsColourSizeAndPopFromTheKindOfDamage) {
  using enum DamageDisplayType;
  struct Case {
    DamageDisplayType type;
    int damage, normalDamage;
    bool isDoT;
    const char* colour;
    float scale;
    float popSeconds;
    Ease pop;
  };
  constexpr float kEarly = 0.15f;  // Into the pop.
  BattleWorld battle;
  // A critical hit pops biggest from twice the normal damage upwards: 200 against 100 reaches 1.1,
  // 199 stays at 1.05, and so does a hit whose normal damage is 0, where no ratio exists. Damage
  // over time overrides this and shrinks even a critical number to 0.65. The last four kinds are
  // small without being damage over time.
  for (const Case& c : {Case{Normal, 7, 7, false, "#FFFFFF", 1, 0.3f, Ease::Linear},
                        {Critical, 200, 100, false, "#fe4800", 1.1f, 0.5f, Ease::OutElastic},
                        {Critical, 199, 100, false, "#fe4800", 1.05f, 0.4f, Ease::OutBack},
                        {Critical, 200, 0, false, "#fe4800", 1.05f, 0.4f, Ease::OutBack},
                        {Critical, 200, 100, true, "#fe4800", 0.65f, 0.3f, Ease::Linear},
                        {Fire, 5, 0, true, "#ff0000", 0.65f, 0.3f, Ease::Linear},
                        {Ice, 5, 5, false, "#00a2ff", 1, 0.3f, Ease::Linear},
                        {Poison, 5, 0, true, "#9400D3", 0.65f, 0.3f, Ease::Linear},
                        {Electric, 5, 5, false, "#ffe600", 1, 0.3f, Ease::Linear},
                        {Laser, 5, 5, false, "#92eeff", 1, 0.3f, Ease::Linear},
                        {LaserPenetrate, 5, 5, false, "#92eeff", 0.65f, 0.3f, Ease::Linear},
                        {Split, 5, 5, false, "#FFFFFF", 0.65f, 0.3f, Ease::Linear},
                        {Mini, 5, 5, false, "#FFFFFF", 0.65f, 0.3f, Ease::Linear},
                        {ElementDoT, 5, 5, false, "#FFFFFF", 0.65f, 0.3f, Ease::Linear}}) {
    SCOPED_TRACE(Format("{0} {1} {2}", c.type, c.damage, c.isDoT));
    const Ref<DamageText> number = DamageTextMgr::Instance()->GetInstance();
    number->Init(c.damage, {0, 1, 5}, c.type, c.isDoT, c.normalDamage);
    const float startHeight = number->Owner().Position().y;
    battle.Step(kEarly);
    // In the pop the scale is the final one times the eased share of its time. A linear pop of 0.3
    // seconds is half done here, so a scale of 1 shows as 0.5.
    EXPECT_NEAR(number->Owner().LocalScale().x, c.scale * ApplyEase(c.pop, kEarly / c.popSeconds),
                0.01f);
    // Brings the total to 0.6 seconds, past the longest pop of 0.5 but before the number
    // disappears.
    battle.RunFor(0.6f - kEarly);
    EXPECT_EQ(number->normalTMP->GetText(), ToText(c.damage));
    EXPECT_EQ(number->normalTMP->color, Color::FromHtml(c.colour));
    EXPECT_FLOAT_EQ(number->Owner().LocalScale().x, c.scale);
    // The rise is half a unit per second, whatever the kind of damage.
    EXPECT_NEAR(number->Owner().Position().y - startHeight, 0.3f, 0.02f);
  }
}

// Where the labels in the world are drawn this frame, and how tall they are, in world units.
struct Drawn {
  float middle, height;
};

// Collects the scene into a stage as a frame would and measures the corners of the text that comes
// out, so the tests see what is drawn and not just what the objects' transforms say.
Drawn DrawnLabels() {
  Stage stage;
  stage.Begin(Camera::Main()->GetView());
  WalkScene(stage);
  // The bounds start crossed so that the first corner replaces both. With no label in the scene
  // they stay crossed and the height comes out negative.
  float low = kForever, high = -kForever;
  for (const Stage::QuadRun& run : stage.SortedRuns()) {
    // Runs without a font face are not text and would stretch the bounds.
    if (!run.face) continue;
    for (const Vertex& corner : stage.VerticesOf(run)) {
      low = std::min(low, corner.position.y);
      high = std::max(high, corner.position.y);
    }
  }
  return {(low + high) / 2, high - low};
}

TEST(DamageText, IsDrawnPoppingUpAndRising) {
  struct Case {
    float seconds, scale, rise;
  };
  // The scale follows a linear pop of 0.3 seconds and the rise is half the time: after 0.15
  // seconds, half the size and 0.075 higher.
  const Case cases[] = {{0.15f, 0.5f, 0.075f}, {0.5f, 1, 0.25f}, {0.75f, 1, 0.375f}};
  BattleWorld battle;
  const Ref<DamageText> number = DamageTextMgr::Instance()->GetInstance();
  number->Init(7, {0, 1, 5});
  const float start = number->Owner().Position().y;

  std::vector<Drawn> drawn;
  float elapsed = 0;
  for (const Case& c : cases) {
    // The times in the table count from the start, so each turn runs just the difference.
    battle.RunFor(c.seconds - elapsed);
    elapsed = c.seconds;
    drawn.push_back(DrawnLabels());
  }
  // The second sample is taken after the pop has ended, so it serves as the full height for the
  // others.
  const float fullHeight = drawn[1].height;
  for (int i = 0; i < Count(drawn); ++i) {
    SCOPED_TRACE(cases[i].seconds);
    EXPECT_NEAR(drawn[i].middle - start, cases[i].rise, 0.01f);
    EXPECT_NEAR(drawn[i].height / fullHeight, cases[i].scale, 0.03f);
  }
}

TEST(DamageText, NumbersAreReusedAndCanBeSwitchedOff) {
  BattleWorld battle;
  DamageTextMgr& numbers = *DamageTextMgr::Instance();
  for (int round = 0; round < 2; ++round) {
    // A burst of fifty makes the pool grow to fifty. The second round has to be served from the
    // same objects.
    for (int i = 0; i < 50; ++i) numbers.ShowDamage(i, {}, DamageDisplayType::Normal, i);
    EXPECT_EQ(Count(FindAll<DamageText>()), 50);
    battle.RunFor(0.85f);
    EXPECT_THAT(FindAll<DamageText>(), IsEmpty());
  }
  // Resting numbers remain children of the manager though the search no longer finds them; a
  // hundred here would mean that the second round reused nothing.
  EXPECT_EQ(numbers.Owner().ChildCount(), 50);

  numbers.isOpenDamageText = false;
  numbers.ShowDamage(1, {}, DamageDisplayType::Normal, 1);
  EXPECT_THAT(FindAll<DamageText>(), IsEmpty());
}

TEST(Fragments, ACubeIsThrownUpwardsAndReturnsAfterASecondEvenInAPause) {
  BallWorld battle;
  battle.Game().GameChangePause(true);
  const Ref<FragmentCube> cube = FragmentMgr::Instance()->GetInstance();
  const Ref<FragmentCube> other = FragmentMgr::Instance()->GetInstance();
  cube->Init({1, 0, 0, 1}, {2, -3, 0});
  other->Init(kBlack, {});
  // The downward 3 that was asked for gives way to an upward 1, while the sideways 2 is kept. The
  // result is divided by the mass, as an impulse would be.
  EXPECT_EQ(cube->Body().Velocity(), Vec3(2, 1, 0) / cube->Body().mass);
  EXPECT_EQ(cube->Owner().Get<MeshRenderer>()->material->GetColor(), (Color{1, 0, 0, 1}));

  // A fixed step is 0.02 seconds, so 49 steps reach 0.98 seconds and two more pass the full
  // second.
  battle.FixedSteps(49);
  EXPECT_TRUE(cube->Owner().IsActive());
  battle.FixedSteps(2);
  EXPECT_FALSE(cube->Owner().IsActive());
  EXPECT_EQ(FragmentMgr::Instance()->GetInstance(), cube);
}

TEST(Effects, ACopyLastsItsDurationOrElseTheManagersLifetime) {
  BattleWorld battle;
  EffectMgr& effects = *EffectMgr::Instance();
  // Smoke is played without a duration and takes this 0.2; the coin brings its own 0.5. At 0.3
  // seconds just the coin is left, at 0.6 neither.
  effects.particleEffectLifetime = 0.2f;
  effects.PlayEffect(EffectType::Smoke, {1, 0, 2});
  effects.PlayEffect(EffectType::GoldCoin, {}, kUnrotated, 0.5f);
  EXPECT_EQ(Object::Find("Smoke")->Position(), Vec3(1, 0, 2));
  battle.RunFor(0.3f);
  EXPECT_FALSE(Object::Find("Smoke"));
  EXPECT_TRUE(Object::Find("GoldCoin"));
  battle.RunFor(0.3f);
  EXPECT_FALSE(Object::Find("GoldCoin"));
}

TEST(Effects, APooledEffectReturnsToThePoolOfItsKindAfterThreeSeconds) {
  BattleWorld battle;
  EffectMgr& effects = *EffectMgr::Instance();
  const Ref<PoolEffect> smoke = effects.PlayEffectByPool(EffectType::Smoke, {});
  battle.RunFor(2.9f);
  EXPECT_TRUE(smoke->Owner().IsActive());
  battle.RunFor(0.2f);
  EXPECT_FALSE(smoke->Owner().IsActive());
  // The coin is asked for while the smoke lies idle, which shows that the kinds do not share a
  // pool. The smoke asked for next must be the idle one.
  EXPECT_NE(effects.PlayEffectByPool(EffectType::GoldCoin, {}), smoke);
  EXPECT_EQ(effects.PlayEffectByPool(EffectType::Smoke, {}), smoke);
}

TEST(Flights, FollowTheirCurveAndReportTheirEndOnce) {
  BallWorld battle;
  const Ref<Object> flier = Object::Create("Flier"), lost = Object::Create("Lost");
  int landings = 0;
  for (const Ref<Object> target : {flier, lost}) {
    FlyMgr::Instance()->AddFlyObj(target, {0, 0, 0}, {2, 4, 0}, {4, 0, 0}, 0.2f,
                                  [&] { ++landings; });
  }
  // A target that is destroyed in flight must not break the update, and its landing is not
  // reported, so one landing is expected from two flights.
  lost->Destroy();

  battle.FixedSteps(5);
  // Five steps are half of the 0.2 seconds. The middle of the quadratic curve is a quarter of each
  // end and half of the control point: (0 + 4 + 4) / 4 = 2 across and 4 / 2 = 2 up.
  EXPECT_NEAR(glm::distance(flier->Position(), Vec3(2, 2, 0)), 0, 1e-4f);
  // Runs well past the end, so that a landing reported again on a later step would be counted.
  battle.FixedSteps(10);
  EXPECT_EQ(flier->Position(), Vec3(4, 0, 0));
  EXPECT_EQ(landings, 1);

  // The three points lie on a line along z, so an object aimed along its path has its up axis on
  // z.
  FlyState aimed(flier, {4, 0, 0}, {4, 0, 1}, {4, 0, 2}, {}, 1);
  aimed.UpdateFlyStateAndDirAim();
  EXPECT_NEAR(flier->Up().z, 1, 1e-4f);
}

class Lightning : public testing::Test {
 protected:
  // Makes a line from the shooter's prefab through the manager, which registers it and ends it
  // after the given seconds.
  Ref<LightningLine> Managed(Ref<Object> target, float seconds) {
    return manager->CreateManagedEffect(battle.Shooter().lightingRenderer, {}, target, seconds);
  }

  // Members are initialised in this order, and the manager and the target have to be created in a
  // world that already exists.
  BallWorld battle;
  Ref<LightningEffectManager> manager = LightningEffectManager::Instance();
  Ref<Object> target = Object::Create("Target");
};

TEST_F(Lightning, ALineGoesAfterItsTimeOrWithinASweepOfItsTarget) {
  const Ref<LightningLine> brief = Managed(target, 0.1f), lasting = Managed(target, 100);
  // Without a prefab there is no line, and nothing is added to the register.
  EXPECT_FALSE(manager->CreateManagedEffect({}, {}, target, 1));
  EXPECT_EQ(manager->GetActiveEffectCount(), 2);
  battle.RunFor(1.1f);
  EXPECT_FALSE(brief);
  EXPECT_TRUE(lasting);

  target->Destroy();
  // The manager looks for lost targets once in sixty frames, so the line may outlive its target by
  // up to about a second. The frame count below shows that it went on such a sweep.
  ASSERT_TRUE(battle.RunUntil([&] { return !lasting; }, 1.1f));
  EXPECT_EQ(Time::FrameCount() % 60, 0);
  EXPECT_EQ(manager->GetActiveEffectCount(), 0);
}

TEST_F(Lightning, AHaltedBattleClearsEveryLineButOnlyWhileOneIsRegistered) {
  // This line is made without the manager, so nothing has registered it and a pause alone leaves
  // it standing.
  const Ref<LightningLine> plain = Instantiate(battle.Shooter().lightingRenderer);
  battle.Game().GameChangePause(true);
  battle.Step();
  EXPECT_TRUE(plain);
  // One registered line is enough for the next step to clear every line, the unregistered one
  // included.
  Managed(target, 100);
  battle.Step();
  EXPECT_THAT(FindAll<LightningLine>(), IsEmpty());
}

TEST_F(Lightning, TheManagerOutlivesItsScene) {
  Managed(target, 100);
  battle.GetWorld().LoadScene(1);
  battle.Step();
  // The same manager must be there, and alone: neither destroyed with the old scene nor doubled by
  // the new one. Its register is empty afterwards.
  EXPECT_THAT(FindAll<LightningEffectManager>(), ElementsAre(manager));
  EXPECT_EQ(manager->GetActiveEffectCount(), 0);
}

}  // namespace
}  // namespace Quarrow
