/*
 * Answers what the gunner's rules do to a shot, given the types or the number of its balls, and
 * lists the rules in force as text. Nothing is stored here: answers follow from the arguments, the
 * current hero and the rule constants, and in one case from a random roll.
 */
#include "game/battle/hero/hero2_skill_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/battle/hero/hero_rules.h"
#include "game/services/tables/hero_table.h"

namespace Quarrow {
namespace {

// One shared type is enough; an empty list holds none.
bool HoldsAny(const std::vector<BulletType>& types, std::initializer_list<BulletType> wanted) {
  return std::ranges::find_first_of(types, wanted) != types.end();
}

struct StatusLine {
  int fromLevel;
  const char* text;
};

// The thresholds come from the rules, but the levels and amounts in the texts are written by hand,
// so a changed rule needs its text changed too.
constexpr StatusLine kStatusLines[] = {
    {0, "• 基础球数量+2 (等级1+)"},
    {kBarrageSuppression.fromLevel, "• 弹幕压制: 行为技能+2基础球 (等级3+)"},
    {kRapidFire.fromLevel, "• 攻击间隔-25% (等级5+)"},
    {kFireCoverage.fromLevel, "• 火力覆盖: 每10球+10%伤害 (等级7+)"},
    {kSwiftBalls.fromLevel, "• 球速度+40%，基础球数量+1 (等级9+)"},
    {kFusionDamage.fromLevel, "• 行为融合专家: 融合球+100%伤害，+50%触发率 (等级12+)"},
    {kPiercingPlainBalls.fromLevel, "• 基础球30%概率穿透 (等级15+)"},
};

}  // namespace

bool Hero2SkillManager::IsBehaviorFusionBall(const std::vector<BulletType>& bulletTypes) {
  // Normal with Split is a fusion, Split alone is not. The size counts entries, so the same type
  // twice passes as well.
  return CurrentHero() == kGunner && bulletTypes.size() > 1 &&
         HoldsAny(bulletTypes,
                  {BulletType::Penetrate, BulletType::Split, BulletType::Speed, BulletType::Crit});
}

float Hero2SkillManager::GetBehaviorFusionDamageMultiplier(
    const std::vector<BulletType>& bulletTypes) {
  return IsBehaviorFusionBall(bulletTypes) ? HeroFactor(kFusionDamage) : 1;
}

float Hero2SkillManager::GetBehaviorFusionTriggerRateMultiplier(
    const std::vector<BulletType>& bulletTypes) {
  return IsBehaviorFusionBall(bulletTypes) ? HeroFactor(kFusionTriggerRate) : 1;
}

float Hero2SkillManager::GetAttackIntervalMultiplier() { return HeroFactor(kRapidFire); }

float Hero2SkillManager::GetSpeedBonus() { return HeroBonus(kSwiftBalls); }

float Hero2SkillManager::GetFireCoverageDamageBonus(int bulletCount) {
  // Whole volleys only: if a volley were 10 balls, 29 balls would count as 2. The limit then caps
  // the bonus however many balls there are.
  const int volleys = bulletCount / kFireCoverageVolley;
  return std::min(HeroBonus(kFireCoverage) * static_cast<float>(volleys), kFireCoverageLimit);
}

bool Hero2SkillManager::ShouldTriggerBarrageSuppression(
    const std::vector<BulletType>& bulletTypes) {
  return HeroHas(kBarrageSuppression) &&
         HoldsAny(bulletTypes, {BulletType::Penetrate, BulletType::Split, BulletType::Speed});
}

bool Hero2SkillManager::ShouldTriggerBaseBallPenetrate(const std::vector<BulletType>& bulletTypes) {
  // The roll comes last, so a random number is drawn only when the rule holds and Normal is among
  // the types, alone or with others.
  return HeroHas(kPiercingPlainBalls) && HoldsAny(bulletTypes, {BulletType::Normal}) &&
         Random().Roll() < kPiercingPlainBalls.chance;
}

std::string Hero2SkillManager::GetSkillDescription() {
  // Past this check the gunner is the current hero, so the row read below is that hero's own.
  if (CurrentHero() != kGunner) return "当前不是英雄2";

  const int level = CurrentHeroLevel();
  std::vector<std::string> lines{Format("等级{0} - {1} 技能状态:", level, HeroRow(kGunner).Name)};
  for (const auto [fromLevel, text] : kStatusLines) {
    if (level >= fromLevel) lines.emplace_back(text);
  }
  return Join(lines, "\n");
}

}  // namespace Quarrow
