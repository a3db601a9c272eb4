/*
 * Fills the cards, ball places and icons of the choice screen. An offer card takes its texts,
 * level and pictures from the skill and shoot managers, while a place on the mix board looks up
 * its parts on first use and keeps them for later calls.
 */
#include "game/screens/choice/choice_items.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/skills/skill_damage_manager.h"

namespace Quarrow {
namespace {

// The number of level pips for a type that has no row in the skill table.
constexpr int kMaxLevelWithoutRow = 5;

Asset<Sprite> MixIcon() { return Resources::Load<Sprite>("ElementIcon/Mix"); }

}  // namespace

void ChooseObj::Describe(Schema<ChooseObj>& s) {
  s.Setting("icon", &ChooseObj::icon);
  s.Setting("desc", &ChooseObj::desc);
  s.Setting("nameText", &ChooseObj::nameText);
  s.Setting("showLevelParent", &ChooseObj::showLevelParent)
      .Tooltip("放等级小格，至少一个；小格的第一个子物体是它点亮时的标记");
  s.Setting("mixBack", &ChooseObj::mixBack).Tooltip("混合选项的背景");
  s.Setting("recommendObj", &ChooseObj::recommendObj).Tooltip("标出适合该英雄的球");
}

void ChooseObj::Init(BulletType type, std::string_view descStr, int level) {
  const SkillDamageManager& skills = *SkillDamageManager::Instance();
  curChooseType = type;
  desc->SetText(descStr);
  if (nameText) nameText->SetText(skills.GetTypeName(type));

  const SkillBallInfo* row = skills.GetSkillInfoByType(type);
  ShowLevel(level, row ? row->MaxLevel : kMaxLevelWithoutRow);

  const bool isMix = type == BulletType::Normal;
  // Without a sprite the card keeps its former picture, and the rest of it is still set up.
  if (const Asset<Sprite> sprite = isMix ? MixIcon() : ShootManager::GetElementIcon(type)) {
    icon->sprite = sprite;
  } else {
    Log::Error("Can't find icon for {0}", type);
  }
  mixBack->SetActive(isMix);
  showLevelParent->SetActive(!isMix);
  recommendObj->SetActive(ShootManager::ShowRecommendObj(type));
}

Ref<Button> ChooseObj::ChooseBtn() {
  if (!chooseBtn) chooseBtn = Owner().Get<Button>();
  return chooseBtn;
}

// Missing pips are copied from the first, and surplus ones are switched off, so a card can go from
// one type to another with fewer levels. Level 2 of 5 shows five pips with the first two lit.
void ChooseObj::ShowLevel(int level, int maxLevel) {
  Object& pips = *showLevelParent;
  while (pips.ChildCount() < maxLevel) Instantiate(pips.Child(0), pips);
  for (int i = 0; i < pips.ChildCount(); ++i) {
    Object& pip = pips.Child(i);
    pip.SetActive(i < maxLevel);
    if (pip.ChildCount() > 0) pip.Child(0).SetActive(i < level);
  }
}

void ChooseMixSkill::Describe(Schema<ChooseMixSkill>& s) {
  s.Setting("mixIcon", &ChooseMixSkill::mixIcon).Tooltip("用于目标：它的球的图片");
}

Ref<Image> ChooseMixSkill::ShowIcon() {
  if (!showIcon) showIcon = Owner().Child(0).GetInChildren<Image>(Inactive::Include);
  return showIcon;
}

Ref<Label> ChooseMixSkill::ShowName() {
  // Inactive objects are searched too, because the name may be switched off when it is first asked
  // for.
  if (!showName) showName = Owner().GetInChildren<Label>(Inactive::Include);
  return showName;
}

Ref<Button> ChooseMixSkill::GetButton() {
  if (!button) button = Owner().Get<Button>();
  return button;
}

void ChooseMixSkill::Hold(Ref<BaseBullet> ball) {
  curShowBullet = ball;
  ShowName()->SetText(ball->CurName());
  SetNameShown(true);
}

void ChooseMixSkill::Release() {
  curShowBullet = {};
  SetNameShown(false);
}

void ShowSkill::Show(const BaseBullet& ball) {
  // A ball of one type shows that element's icon; any other shares the mix icon.
  skillIcon->sprite =
      ball.IsSingle() ? ShootManager::GetElementIcon(At(ball.currentBulletType, 0)) : MixIcon();
}

}  // namespace Quarrow
