/*
 * Builds the hero's battle stats from one table row plus the talent sums, then guards the health
 * that comes of them. Init has to run first, since it fills the stats, the health and the animator
 * that the other methods use. After that, hits, healing and regeneration all pass through
 * ChangeHP, which keeps the range, reports defeat and refreshes the HUD.
 */
#include "game/battle/hero/hero.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/models/animator.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/step_timer.h"
#include "game/battle/hero/current_hero.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/services/tables/excel_data_mgr.h"

namespace Quarrow {
namespace {

constexpr float kArmourThatHalvesAHit = 1000;
constexpr float kRegenerationInterval = 1;

// Answers a reference, so the caller adds to the sum in place. A type that is neither ATK nor Hp
// counts as armour.
int& SumFor(TalentAddInfo& sums, ETalentType type) {
  if (type == ETalentType::ATK) return sums.talentATK;
  return type == ETalentType::Hp ? sums.talentHp : sums.talentArmor;
}

// Each level's entry keeps to the hero table's limits, but the talents can add up beyond them.
int WithinStatBounds(int value, int least, int most, std::string_view stat) {
  if (value >= least && value <= most) return value;
  const int used = std::clamp(value, least, most);
  Log::Error("{0} lies from {1} to {2}, so it cannot be {3}; {4} is used", stat, least, most, value,
             used);
  return used;
}

BattleHud* Hud() {
  const Ref<GameMgr> game = GameMgr::Instance();
  return game ? game->GamingPanel() : nullptr;
}

}  // namespace

void Hero::Describe(Schema<Hero>& s) {
  s.Setting("beAttackedPos", &Hero::beAttackedPos);
  s.Setting("IsDeadlyStrike", &Hero::IsDeadlyStrike).Tooltip("允许致命一击；由英雄等级开启");
}

// Talents count in table order: with 3 bought, entries 0 to 2 are summed. Reordering the table
// therefore changes what a stored count is worth.
TalentAddInfo Hero::CalculateTalent() {
  const auto& talents = ExcelDataMgr::Instance()->TalentTreeExcelData()->TalentInfos;
  const int bought = ExcelDataMgr::Instance()->TalentsBought();
  TalentAddInfo sums;
  for (int i = 0; i < bought; ++i) {
    const TalentTreeItemInfo& talent = At(talents, i);
    int& sum = SumFor(sums, talent.Type);
    sum = SaturatingAdd(sum, talent.AddValue);
  }
  return sums;
}

void Hero::Init() {
  // Comes before any read of the table, so that index, row and levels are all taken from the
  // version the battle keeps.
  KeepHeroTableForBattle();
  mKeepsHeroTable = true;
  const int index = CheckedHeroIndex();
  const HeroInfo& row = HeroRow(index);
  const int statsLevel = CheckedHeroLevel(index);
  mHeroLevel = CurrentHeroLevel();

  const TalentAddInfo talents = CalculateTalent();
  const auto stat = [&](const std::vector<int>& levels, int talent, int least, int most,
                        std::string_view name) {
    return WithinStatBounds(SaturatingAdd(talent, At(levels, statsLevel)), least, most, name);
  };
  Ability = {
      .ATK = stat(row.ATKArray, talents.talentATK, HeroInfo::kLeastAttack, HeroInfo::kMostAttack,
                  "The hero's attack, HeroInfo.ATKArray with the ATK talents,"),
      .Armor =
          stat(row.ArmorArray, talents.talentArmor, HeroInfo::kLeastArmour, HeroInfo::kMostArmour,
               "The hero's armour, HeroInfo.ArmorArray with the Armor talents,"),
      .HP = stat(row.HpArray, talents.talentHp, HeroInfo::kLeastHealth, HeroInfo::kMostHealth,
                 "The hero's health, HeroInfo.HpArray with the Hp talents,"),
      .Crit = 0,
      .CritMultiplier = 1,
      .ColdDown = 1};
  mCurHP = Ability.HP;

  mAnimator = Owner().GetInChildren<Animator>();
  mAnimator->SetBool("Run", true);

  // Only ever switches the strike on: a template that already allows it keeps it at any level.
  if (kFatalStrike.HoldsFor(index, mHeroLevel)) IsDeadlyStrike = true;
}

void Hero::BeAttacked(int rDamage) {
  const auto armour = static_cast<float>(Ability.Armor);
  // Armour 250 gives 1 - 250 / 1250 = 0.8, so a hit of 100 costs 80. The share nears 0 as armour
  // grows but does not go below it.
  const float share = 1 - armour / (armour + kArmourThatHalvesAHit);
  const int loss = std::max(1, RoundToInt(share * static_cast<float>(rDamage)));
  if (BattleHud* hud = Hud()) hud->ShowRed();
  ChangeHP(-loss);
}

void Hero::ChangeHP(int rValue) {
  // The saturating sum keeps a huge heal or hit from wrapping round to the other sign before the
  // limits apply.
  mCurHP = std::max(std::min(SaturatingAdd(mCurHP, rValue), Ability.HP), 0);
  // Can be reached again while health stays at 0; GameFail acts only while Gaming, so the repeats
  // change nothing.
  if (mCurHP == 0) GameMgr::Instance()->GameFail();
  if (BattleHud* hud = Hud()) hud->RefreshHeroHP();
}

void Hero::Attack() { mAnimator->SetTrigger("Attack"); }

// Whatever the battle's status: regeneration goes on through the choice, and after the end.
void Hero::OnFixedStep() {
  // Tested before the timer, which therefore gathers time only while the rule holds.
  if (!kRegeneration.HoldsFor(CurrentHero(), mHeroLevel)) return;
  if (!TimerFires(mRecoveryCountTime, kRegenerationInterval)) return;
  const int poisoned = MonsterMgr::Instance()->TotalPoisonedMonsterAmount();
  ChangeHP(kRegeneration.count + kRegenerationPerPoisonedMonster * poisoned);
}

void Hero::OnDestroy() {
  // A hero that goes without having been set up must not release a table that it never kept.
  if (mKeepsHeroTable) LetGoOfHeroTable();
}

}  // namespace Quarrow
