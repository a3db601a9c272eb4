/*
 * Checks what a ball becomes from its types, its level and the skill table: attack, name, speed,
 * look and top level. A BallWorld hands out the balls and holds the table, and a test that needs
 * other numbers edits the rows before it asks for a ball, because a ball takes its rows when it is
 * made. The last test asks the table itself, without a ball.
 */
#include <gmock/gmock.h>

#include "engine/graphics/effects/trail_renderer.h"
#include "engine/graphics/models/mesh_renderer.h"
#include "support/game/ball_world.h"
#include "support/game/skill_rows.h"

namespace Quarrow {
namespace {

using enum BulletType;
using testing::ElementsAre;
using Types = std::vector<BulletType>;

// Fire gains 10 attack a level: 120 at level 3 and 130 at level 4, so 100 at level 1. The mix is
// given at level 1, where Fire's 100 and the edited 60 of Ice average to 80.
TEST(Ball, AttackFollowsItsRowAndLevelAndAMixTakesTheMean) {
  BallWorld battle;
  EditSkillRow(Ice, [](SkillBallInfo& row) {
    row.Attack = 60;
    row.MaxLevel = 7;
  });

  const Ref<BaseBullet> fire = battle.Give({Fire}, 3);
  EXPECT_EQ(fire->attack, 120);
  fire->LevelUp();
  EXPECT_EQ(fire->attack, 130);

  const Ref<BaseBullet> mixed = battle.Give({Fire, Ice});
  EXPECT_EQ(mixed->attack, 80);
  EXPECT_EQ(mixed->maxLevel, 7);
  EXPECT_EQ(mixed->CurName(), battle.Row(Fire).Name + "+" + battle.Row(Ice).Name);
}

// The table is read-only: other rows come with another table, and a ball keeps the rows it had.
TEST(Ball, KeepsItsRowWhenAnotherTableIsLoaded) {
  BallWorld battle;
  const Ref<BaseBullet> fire = battle.Give({Fire}, 3);
  EditSkillRows([](std::vector<SkillBallInfo>& rows) { rows.clear(); });
  // With the new table empty, the step from 120 to 130 can only come from the row that the ball
  // still holds.
  fire->LevelUp();
  EXPECT_EQ(fire->attack, 130);
  EXPECT_EQ(battle.Skills().GetSkillInfoByType(Fire), nullptr);
}

TEST(Ball, WorksOnWithoutItsRow) {
  BallWorld battle;
  // Renaming the type leaves the row in the table but makes the search for Ice fail. The lone ball
  // falls back to the type's name and no attack. In the mix the lost half counts as 0, so (100 +
  // 0) / 2 = 50.
  EditSkillRow(Ice, [](SkillBallInfo& row) { row.Type = "Lost"; });

  const Ref<BaseBullet> single = battle.Give({Ice});
  const Ref<BaseBullet> mixed = battle.Give({Fire, Ice});
  EXPECT_THAT(battle.TakeErrors(), ElementsAre("无法找到类型 Ice 的技能信息",
                                               "合成球初始化时无法找到技能信息：Fire 或 Ice"));
  EXPECT_EQ(single->CurName(), "Ice");
  EXPECT_EQ(single->attack, 0);
  EXPECT_EQ(mixed->CurName(), "Fire+Ice");
  EXPECT_EQ(mixed->attack, 50);
  EXPECT_EQ(mixed->maxLevel, 5);
}

TEST(Ball, ALevelAboveTheTopCountsAsTheTop) {
  BallWorld battle({.hero = 0, .heroLevel = 15});
  const Ref<BaseBullet> ball = battle.Give({Fire}, 5);
  EXPECT_EQ(ball->Level(), 6);
  EXPECT_TRUE(ball->IsMaxLevel());
  // A ball at its top takes no further level, so this call must change nothing.
  ball->LevelUp();
  EXPECT_EQ(ball->Level(), 6);
  EXPECT_EQ(battle.Give({Normal})->Level(), 1) << "The hero raises only elemental balls";
}

TEST(Ball, FastTypesGainSpeedWithTheirLevel) {
  struct Case {
    Types types;
    int level;
    float factor;
  };
  BallWorld battle;
  // Penetrate adds a tenth for each level above the first, 1.1 at level 2, but level 7 gives 1.5
  // and not 1.6. Only the first entry names Case, since the list takes its element type from it.
  for (const auto& [types, level, factor] : {Case{{Normal}, 5, 1},
                                             {{Speed}, 1, 2.5f},
                                             {{Penetrate}, 2, 1.1f},
                                             {{Penetrate}, 7, 1.5f},
                                             {{Penetrate, Speed}, 5, 4.6f}}) {
    EXPECT_FLOAT_EQ(battle.Launch(battle.Give(types, level), {}, {0, 1})->addSpeedValue, factor);
  }
}

TEST(Ball, EveryTypeIsDressedAndOnlySpeedHasNoTrail) {
  BallWorld battle;
  // Running over the enum's values brings a new type under these checks without an edit here.
  for (int value = 0; value < kBulletTypeCount; ++value) {
    const auto type = static_cast<BulletType>(value);
    SCOPED_TRACE(EnumName(type));
    const Ref<BaseBullet> ball = battle.Give({type});
    const Object& object = ball->Owner();
    EXPECT_EQ(object.Child(0).Name(), EnumName(type));
    if (type != Normal) {  // The plain ball has no wake; an evolved type has its element's.
      std::string wake = EnumName(type);
      if (wake.ends_with("Max")) wake.resize(wake.size() - 3);
      EXPECT_EQ(object.Child(1).Name(), wake);
    }
    EXPECT_TRUE(battle.Skills().GetTypeMaterial(type));
    // Speed still has a child named after it, as checked above, but no TrailRenderer anywhere
    // below the ball.
    EXPECT_EQ(static_cast<bool>(object.GetInChildren<TrailRenderer>()), type != Speed);
    EXPECT_FLOAT_EQ(object.LocalScale().x, ball->bulletScale * (type == Mini ? 0.6f : 1));
  }
}

TEST(Ball, AMixShowsBothTypesAndAPairOfElementsItsOwnLook) {
  BallWorld battle;
  const SkillDamageManager& tables = battle.Skills();
  // The halves stand in the order in which the types were given.
  const Object& halves = battle.Give({Laser, Fire})->Owner().Child(0);
  EXPECT_EQ(halves.Child(0).Get<MeshRenderer>()->material->resourcePath, "Materials/Balls/Laser");
  EXPECT_EQ(halves.Child(1).Get<MeshRenderer>()->material->resourcePath, "Materials/Balls/Fire");

  // Each pair of elements has its own look, listed once for both orders.
  for (const auto& [pair, look] : {std::pair{Types{Ice, Fire}, "FireIce"},
                                   {Types{Fire, Ice}, "FireIce"},
                                   {Types{Poison, Electric}, "ElectricPoison"},
                                   {Types{Ice, Poison}, "IcePoison"}}) {
    EXPECT_EQ(battle.Give(pair)->Owner().Child(0).Name(), look);
  }
  // A pair without a look of its own gets an empty answer, and such a ball shows the two halves
  // instead.
  EXPECT_FALSE(tables.GetBulletShow({Fire, Laser}));
}

TEST(SkillTable, AnswersWithTheFirstRowThatMatches) {
  BallWorld battle;
  const SkillDamageManager& table = battle.Skills();
  const std::string fireName = battle.Row(Fire).Name;
  // Now two rows claim Fire and none claims Heal. Fire must still answer with its own row, and
  // Heal with empty texts instead of a failure.
  EditSkillRow(Heal, [](SkillBallInfo& row) { row.Type = "Fire"; });

  EXPECT_EQ(table.GetTypeName(Fire), fireName);
  EXPECT_EQ(table.GetSkillInfoById(battle.Row(Ice).ID), &battle.Row(Ice));
  EXPECT_EQ(table.GetDamage(Fire, 2), 1100);
  EXPECT_EQ(table.GetTypeName(Heal), "");
  EXPECT_EQ(table.GetTypeDescription(Heal), "");
}

}  // namespace
}  // namespace Quarrow
