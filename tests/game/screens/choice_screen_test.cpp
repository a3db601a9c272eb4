/*
 * Plays the choice that follows a cleared wave: three offer cards, a paid reroll, and a board that
 * mixes two owned balls into one. ChoiceWorld sets up a battle with idle monsters, and the tests
 * clear waves by counting kills, let the animations settle, then tap objects found by their path.
 * What they check is the outcome in the shooter's balls, the player's coins and the battle's
 * pause, since the screen must hand control back exactly once. The OfferCard tests skip the random
 * offers and call Init on the first card with the type they want.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/graphics/effects/line_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/screens/battle_screens.h"
#include "game/screens/choice/choice_items.h"
#include "support/game/skill_rows.h"

namespace Quarrow {
namespace {

using enum BulletType;
using testing::ElementsAre;
using testing::HasSubstr;
using Types = std::vector<BulletType>;

constexpr char kReroll[] = "ChoosePanel/Choose/RollBtn";
constexpr char kRerollCover[] = "ChoosePanel/Choose/RollBtn/Grey";
constexpr char kSecondCard[] = "ChoosePanel/Choose/ChooseGroup/Card2";
constexpr char kFirstTarget[] = "ChoosePanel/Mix/MixBoard/Tar1";
constexpr char kSecondTarget[] = "ChoosePanel/Mix/MixBoard/Tar2";
constexpr int kWavesBeforeMixing = 5;

ShootManager& Shooter() { return *ShootManager::Instance(); }
ChooseObj& FirstCard() { return *ObjectAt(kFirstCard).Get<ChooseObj>(); }
// Money can only be changed by a difference, which may be negative: a player with 120 coins who
// should have 20 gets -100.
void SetCoins(int coins) { GameData::AddMoney(coins - GameData::PlayerMoney()); }

// The types on the cards in their order on screen, so index 1 belongs to the second card. Normal
// stands for the offer to mix.
Types Offers() {
  Types offers;
  for (const auto& card : ObjectAt("ChoosePanel").GetAllInChildren<ChooseObj>()) {
    offers.push_back(card->curChooseType);
  }
  return offers;
}

// The type's row as the shipped skill-ball table has it.
SkillBallInfo ShippedRow(BulletType type) {
  const Asset<SkillBallExcelData> table =
      Resources::Load<SkillBallExcelData>(SkillBallExcelData::kPath);
  const auto row =
      std::ranges::find(table->SkillBallInfoList, EnumName(type), &SkillBallInfo::Type);
  if (row == table->SkillBallInfoList.end()) {
    // The ASSERT macros need a function that returns void, so a missing row is recorded as a
    // failure here and the caller goes on with an empty record.
    ADD_FAILURE() << "No shipped row for " << EnumName(type);
    return {};
  }
  return *row;
}

// The types of each ball that is not a plain one.
std::vector<Types> SpecialBalls() {
  std::vector<Types> balls;
  for (const Ref<BaseBullet>& ball : Shooter().AllBullets()) {
    if (!ball->IsSingle(Normal)) balls.push_back(ball->currentBulletType);
  }
  return balls;
}

// "**..." for two lit pips of five.
std::string PipsOf(const ChooseObj& card) {
  // Inactive pips are left out, so the length of the text is the number of levels the card shows.
  // A pip's first child is its lit part.
  std::string pips;
  for (const auto& pip : card.showLevelParent->Children()) {
    if (pip->IsActive()) pips += pip->Child(0).IsActive() ? '*' : '.';
  }
  return pips;
}

// Only the slots that hold a ball, in the order of the hierarchy. TapSource counts in this
// shortened list, so an index does not include empty slots.
std::vector<Ref<ChooseMixSkill>> FilledSources() {
  auto slots = ObjectAt("ChoosePanel/Mix/SkillIconPos").GetAllInChildren<ChooseMixSkill>();
  std::erase_if(slots, [](const auto& slot) { return !slot->curShowBullet; });
  return slots;
}

// The Ref is empty while no ball lies on the target.
Ref<BaseBullet> BallOn(std::string_view target) {
  return ObjectAt(target).Get<ChooseMixSkill>()->curShowBullet;
}

// A battle of nine waves with one idle monster each, in which the hero can shoot. The seed fixes
// the random draws, so a test sees the same offers at each run.
class ChoiceWorld : public BattleWorld {
 public:
  explicit ChoiceWorld(std::uint64_t seed = 1, int hero = 0)
      : BattleWorld({.hero = hero, .waves = IdleWaves(9), .shooting = true, .seed = seed}) {}

  // The count is the total since the battle began, not an addition: OpenChoice(2) after
  // OpenChoice() clears one more wave. The wait lets the cards come to rest before anything is
  // tapped.
  void OpenChoice(int wavesCleared = 1) {
    ClearWaves(wavesCleared);
    RunFor(kSettleTime);
  }

  // Rerolls until the first card offers the mix, and takes it. A reroll that fails draws nothing
  // new, and the next would fail alike, for ever.
  void OpenMixBoard() {
    // At twenty coins each this pays for 500 rerolls, so the loop below does not run out of money
    // by chance.
    SetCoins(10'000);
    OpenChoice(kWavesBeforeMixing);
    while (FirstCard().curChooseType != Normal) {
      TapOn(*this, kReroll);
      RunFor(kSettleTime);
      // The assertion leaves only this helper, which ends the loop; the calling test still goes
      // on.
      ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << "A reroll failed";
    }
    TapOn(*this, kFirstCard);
    RunFor(kSettleTime);
  }

  // The board of a player who owns Fire at level 2 and Laser at level 5.
  void OpenMixBoardWithTwoBalls() {
    // The order matters to the tests: Fire becomes source 0 and Laser source 1.
    Shooter().GetBullet({Fire}, 2);
    Shooter().GetBullet({Laser}, 5);
    OpenMixBoard();
  }

  // The slots are looked up again at each tap, and an index without a ball throws instead of
  // tapping somewhere else.
  void TapSource(int index) { Tap(ScreenPointOf(FilledSources().at(index)->Owner())); }

  // The panel must be gone, the game running and the shooter responsive, because each of these
  // could come back without the others. It is static so that RunUntil can take it as a plain
  // function.
  static bool IsBackInBattle() {
    return !IsShown("ChoosePanel") && GameMgr::IsGaming() && Shooter().CanControl();
  }
};

TEST(ChoiceScreen, HoldsTheBattleUntilOneOfThreeOffersIsTaken) {
  ChoiceWorld world;
  world.OpenChoice();
  EXPECT_EQ(world.Status(), EGameStatus::Pause);
  const Types offers = Offers();
  // A set drops duplicates, so a size of three means three different offers.
  EXPECT_EQ(std::set(offers.begin(), offers.end()).size(), 3u);
  EXPECT_EQ(PipsOf(FirstCard()), ".....");
  for (const auto& card : ObjectAt("ChoosePanel").GetAllInChildren<ChooseObj>()) {
    const SkillBallInfo row = ShippedRow(card->curChooseType);
    EXPECT_EQ(card->nameText->GetText(), row.Name);
    EXPECT_EQ(card->desc->GetText(), row.Description);
  }

  // Whatever else the frame holds comes too late.
  SetCoins(100);
  // With the cover gone and coins to spend, nothing but the choice already made can stop the
  // reroll.
  ObjectAt(kRerollCover).SetActive(false);
  // The second card is tapped first and wins: its ball is the only new one, and the untouched 100
  // coins show that no reroll was paid for.
  TapInOneFrame(world, {kSecondCard, kFirstCard, kReroll});
  EXPECT_THAT(SpecialBalls(), ElementsAre(Types{offers[1]}));
  EXPECT_EQ(GameData::PlayerMoney(), 100);
  EXPECT_TRUE(world.IsBackInBattle());
}

TEST(ChoiceScreen, ARerollCostsTwentyCoins) {
  for (const int coins : {19, 20}) {
    ChoiceWorld world;
    SetCoins(coins);
    world.OpenChoice();
    const Types offers = Offers();
    EXPECT_EQ(IsShown(kRerollCover), coins == 19);

    // Two taps in one frame buy at most one reroll. With 19 coins nothing happens; with 20 the
    // offers change and 0 coins are left, so the cover shows in both cases afterwards.
    TapInOneFrame(world, {kReroll, kReroll});
    EXPECT_EQ(Offers() == offers, coins == 19);
    EXPECT_EQ(GameData::PlayerMoney(), coins % 20);
    EXPECT_TRUE(IsShown(kRerollCover));
  }
}

TEST(ChoiceScreen, LiftingTheAimingFingerPicksNothing) {
  ChoiceWorld world;
  world.OpenChoice();
  // The card's position can only be taken while the screen is open, so it is opened once and
  // closed again before the finger goes down.
  const Vec2 card = ScreenPointOf(ObjectAt(kFirstCard));
  world.CloseChoice();
  world.Step();

  // The press begins in the battle and ends over a card that appeared under it. Only a press that
  // also began on the card may pick it.
  world.Press(card);
  world.OpenChoice(2);
  world.Release();
  EXPECT_TRUE(IsShown("ChoosePanel"));
  EXPECT_TRUE(SpecialBalls().empty());

  // Nor does the aim go on following a pointer that is no longer down.
  world.CloseChoice();
  world.Step();
  EXPECT_FALSE(Shooter().Owner().Get<LineRenderer>()->IsEnabled());
}

TEST(ChoiceScreen, AWaveClearedMeanwhileGetsItsOwnChoiceAfterwards) {
  ChoiceWorld world;
  world.OpenChoice();
  // Each wave has a single monster, so this one kill clears the second wave while the first choice
  // is still open. The first tap below then leads to another choice, not to the battle.
  world.Level().LevelProgressGrow();
  TapOn(world, kFirstCard);
  world.RunFor(kSettleTime);
  EXPECT_EQ(world.Status(), EGameStatus::Pause);

  TapOn(world, kFirstCard);
  world.RunFor(kSettleTime);
  EXPECT_TRUE(world.IsBackInBattle());
}

TEST(ChoiceScreen, AHeroWhoFellMeanwhileLosesAsItCloses) {
  ChoiceWorld world;
  world.OpenChoice();
  // The death is held back while the choice is open. Taking a card must then lead to the defeat
  // without giving the player control in between.
  KillHero();
  TapOn(world, kFirstCard);
  EXPECT_FALSE(Shooter().CanControl());
  EXPECT_TRUE(world.RunUntil([] { return IsShown("GameFailPanel"); }, 3));
}

TEST(ChoiceScreen, ListsTheOwnedBallsButForThePlainOnes) {
  ChoiceWorld world;
  Shooter().GetBullet({IceMax}, 1);
  Shooter().GetBullet({Fire, Heal}, 1);
  world.OpenChoice();

  std::vector<std::string> icons;
  for (const auto& item : ObjectAt("ChoosePanel").GetAllInChildren<ShowSkill>()) {
    icons.push_back(item->skillIcon->sprite->resourcePath);
  }
  // A ball of one type shows that type's icon, and a ball of two types shows the common mix icon.
  EXPECT_THAT(icons, ElementsAre("ElementIcon/IceMax", "ElementIcon/Mix"));
}

TEST(OfferCard, ShowsAsManyPipsAsItsBallHasLevels) {
  ChoiceWorld world;
  world.OpenChoice();
  struct Case {
    int maxLevel, level;  // A top level of 0 takes the row out.
    std::string pips;
  };
  // The last case clears each row's type, so the card finds no row for Fire and falls back to five
  // pips.
  for (const auto& [maxLevel, level, pips] :
       {Case{5, 3, "***.."}, {7, 6, "******."}, {3, 1, "*.."}, {0, 2, "**..."}}) {
    EditSkillRows([&](std::vector<SkillBallInfo>& rows) {
      for (SkillBallInfo& row : rows) {
        row.MaxLevel = maxLevel;
        if (maxLevel == 0) row.Type.clear();
      }
    });
    // The card is set up again after each edit, because the pips are laid out from the table at
    // that moment.
    FirstCard().Init(Fire, "", level);
    EXPECT_EQ(PipsOf(FirstCard()), pips);
  }
}

TEST(OfferCard, ShowsEveryShippedBallWithItsDescriptionAtFullSize) {
  ChoiceWorld world;
  world.OpenChoice();
  ChooseObj& card = FirstCard();
  // Text that shrinks to fit would hide an overflow, so the fitting is turned off and the text
  // must fit at its full size.
  card.desc->shrinkToFit = false;
  const SkillDamageManager& skills = *SkillDamageManager::Instance();

  for (int value = 0; value < kBulletTypeCount; ++value) {
    const auto type = static_cast<BulletType>(value);
    SCOPED_TRACE(EnumName(type));
    const bool isMix = type == Normal;
    card.Init(type, skills.GetTypeDescription(type), 0);
    EXPECT_EQ(card.nameText->GetText(), ShippedRow(type).Name);
    EXPECT_EQ(card.desc->GetText(), ShippedRow(type).Description);
    EXPECT_EQ(card.icon->sprite->resourcePath, "ElementIcon/" + (isMix ? "Mix" : EnumName(type)));
    EXPECT_EQ(card.mixBack->IsActive(), isMix);
    EXPECT_EQ(card.showLevelParent->IsActive(), !isMix);
    EXPECT_EQ(card.recommendObj->IsActive(), IsElemental(type));

    const auto& corners = card.desc->Owner().Get<RichText>()->Geometry().positions;
    // Heights grow upwards, so the lowest corner of the text's geometry must not lie below the
    // bottom edge of its rectangle.
    EXPECT_GE(std::ranges::min(corners, {}, [](Vec3 corner) { return corner.y; }).y,
              RectOf(card.desc->Owner()).min.y);
  }
}

TEST(OfferCard, MarksTheBallsThatSuitTheHero) {
  struct Case {
    int hero;
    BulletType suits, suitsNot;
  };
  // The hero is fixed when the battle is built, so each case needs its own world. Naming Case in
  // the first entry gives the list its element type, which the bare braces after it rely on.
  for (const auto& [hero, suits, suitsNot] :
       {Case{0, PoisonMax, Laser}, {1, Mini, Fire}, {2, Crit, Ice}, {3, Heal, Electric}}) {
    SCOPED_TRACE(hero);
    ChoiceWorld world(1, hero);
    world.OpenChoice();
    FirstCard().Init(suits, "", 0);
    EXPECT_TRUE(FirstCard().recommendObj->IsActive());
    FirstCard().Init(suitsNot, "", 0);
    EXPECT_FALSE(FirstCard().recommendObj->IsActive());
  }
}

TEST(MixBoard, MakesOneBallOfTwoAtTheirMeanLevel) {
  ChoiceWorld world;
  world.OpenMixBoardWithTwoBalls();
  ASSERT_EQ(FilledSources().size(), 2u);
  const Object& effect = ObjectAt("ChoosePanel/Mix/ChooseEff");

  // The order of the taps decides the order of the types: Laser goes to the first target and leads
  // in the new ball. The effect moves to whichever target was filled last.
  world.TapSource(1);
  EXPECT_EQ(TextAt(std::string(kFirstTarget) + "/Name"), "Laser");
  EXPECT_LT(glm::distance(effect.Position(), ObjectAt(kFirstTarget).Position()), 0.1f);
  world.TapSource(0);
  EXPECT_LT(glm::distance(effect.Position(), ObjectAt(kSecondTarget).Position()), 0.1f);

  TapOn(world, kFirstTarget);  // Too late to take it back.
  world.RunFor(0.25f);
  EXPECT_THAT(SpecialBalls(), ElementsAre(Types{Laser, Fire}));
  // The mean of levels 5 and 2 is 3.5, which is rounded down to 3. The new ball stands at the end
  // of the shooter's list.
  EXPECT_EQ(Shooter().AllBullets().back()->Level(), 3);
  EXPECT_TRUE(world.IsBackInBattle());
}

TEST(MixBoard, ABallIsNotMixedWithItselfAndCanBeTakenBack) {
  ChoiceWorld world;
  world.OpenMixBoardWithTwoBalls();
  // The second tap on the same source must leave the second target empty, or one ball would count
  // as both halves of a mix.
  world.TapSource(0);
  world.TapSource(0);
  EXPECT_FALSE(BallOn(kSecondTarget));

  TapOn(world, kFirstTarget);
  world.RunFor(kSettleTime);
  EXPECT_FALSE(BallOn(kFirstTarget));
  // A ball taken back has its source at full size again and can be chosen anew, which the last tap
  // of this test relies on.
  EXPECT_EQ(FilledSources().front()->Owner().LocalScale(), Vec3(1));

  world.TapSource(1);
  EXPECT_TRUE(BallOn(kFirstTarget)->IsSingle(Laser));
  world.TapSource(0);
  EXPECT_TRUE(world.RunUntil(world.IsBackInBattle, kSettleTime));
}

TEST(MixBoard, WithMoreBallsThanSlotsShowsARandomFew) {
  std::set<BulletType> everShown;
  // Nine balls compete for eight slots, so each board leaves one out. Over the three seeds every
  // ball must turn up at least once, which a fixed selection would not achieve.
  const Types owned{Fire, Ice, Electric, Poison, Penetrate, Speed, Laser, Mini, Crit};
  for (const int seed : {1, 2, 3}) {
    ChoiceWorld world(seed);
    for (const BulletType type : owned) Shooter().GetBullet({type}, 1);
    world.OpenMixBoard();

    std::set<BulletType> shown;
    for (const auto& slot : FilledSources()) {
      shown.insert(slot->curShowBullet->currentBulletType[0]);
    }
    EXPECT_EQ(shown.size(), 8u);
    // Merging moves the types not seen before out of the shown set, so its size has to be checked
    // first.
    everShown.merge(shown);
  }
  EXPECT_EQ(everShown.size(), owned.size());
}

TEST(MixBoard, AMixThatFailsCostsNoBallAndReturnsToTheBattle) {
  struct Case {
    void (*spoil)(Ref<BaseBullet> ball);
    std::string error;
  };
  // The first case takes the ball away altogether, so its Ref is empty when the mix begins. The
  // second leaves the ball but empties its types, which makes the mixing itself throw.
  for (const auto& [spoil, error] :
       {Case{[](auto ball) { Shooter().RemoveBullet(ball); }, "合成时发现空引用，取消合成操作"},
        {[](auto ball) { ball->currentBulletType.clear(); }, "合成过程中发生异常: "}}) {
    ChoiceWorld world;
    world.OpenMixBoardWithTwoBalls();
    world.TapSource(0);
    world.TapSource(1);
    // Both sources are already tapped, so the mix is under way when the first ball is spoiled. The
    // second ball is remembered beforehand to show that it survives.
    const Ref<BaseBullet> other = BallOn(kSecondTarget);
    spoil(BallOn(kFirstTarget));

    EXPECT_TRUE(world.RunUntil(world.IsBackInBattle, kSettleTime));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(error)));
    EXPECT_EQ(Shooter().AllBullets().back(), other);
  }
}

}  // namespace
}  // namespace Quarrow
