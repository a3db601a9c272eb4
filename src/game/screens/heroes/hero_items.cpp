/*
 * Shows the state of the hero screen's small parts. HeroCard looks up its hero's lock and level by
 * itself, while the other parts show what their caller hands them.
 */
#include "game/screens/heroes/hero_items.h"

#include "engine/core/text.h"
#include "game/battle/hero/current_hero.h"
#include "game/services/game_data.h"
#include "game/services/number_regular.h"

namespace Quarrow {

// Levels are stored from 0 and shown from 1, so a stored 14 reads "Lv.15".
std::string HeroLevelText(int storedLevel) { return Format("Lv.{0}", storedLevel + 1); }

void HeroCard::Describe(Schema<HeroCard>& s) {
  s.Setting("index", &HeroCard::index).Tooltip("英雄在英雄表中的行号，从 0 开始");
  s.Setting("purchasePrice", &HeroCard::purchasePrice).Tooltip("单位为钻石");
  s.Setting("unpurchasedObj", &HeroCard::unpurchasedObj);
  s.Setting("purchasedObj", &HeroCard::purchasedObj);
  s.Setting("chooseSign", &HeroCard::chooseSign).Tooltip("标出出战的英雄");
  s.Setting("purchasePriceTMP", &HeroCard::purchasePriceTMP);
  s.Setting("levelTMP", &HeroCard::levelTMP);
}

// The caller tells only whether the hero is the chosen one; lock and level are read afresh from
// index. The hero's row must exist, which ViewHeroPanel checks before it calls this.
void HeroCard::BeChoose(bool rBeChoose) {
  const bool isLock = GameData::GetHeroIsLock(index);
  unpurchasedObj->SetActive(isLock);
  purchasedObj->SetActive(!isLock);
  chooseSign->SetActive(rBeChoose);
  levelTMP->SetText(HeroLevelText(CheckedHeroLevel(index)));
  purchasePriceTMP->SetText(NumberRegular::KeepTwoDecimal(purchasePrice));
}

void SkillIconItem::Describe(Schema<SkillIconItem>& s) {
  s.Setting("icon", &SkillIconItem::icon);
  s.Setting("lockObj", &SkillIconItem::lockObj);
  s.Setting("NameTMP", &SkillIconItem::NameTMP);
}

// Leaves NameTMP alone: ViewHeroPanel::RefreshSkills sets the name right after this call.
void SkillIconItem::Refresh(Asset<Sprite> rSprite, bool rIsLock) {
  icon->sprite = std::move(rSprite);
  lockObj->SetActive(rIsLock);
}

void SkillDescriptionItem::Describe(Schema<SkillDescriptionItem>& s) {
  s.Setting("descriptionTMP", &SkillDescriptionItem::descriptionTMP);
  s.Setting("lockObj", &SkillDescriptionItem::lockObj);
}

void SkillDescriptionItem::Refresh(std::string_view rDescription, bool rIsLock) {
  descriptionTMP->SetText(rDescription);
  lockObj->SetActive(rIsLock);
}

void PurchaseImageChange::Describe(Schema<PurchaseImageChange>& s) {
  s.Setting("image", &PurchaseImageChange::image);
  // PurchasedChange picks entry 0 or 1 by position, so both must be there and in this order.
  s.Setting("icons", &PurchaseImageChange::icons)
      .Tooltip("依次用于未解锁和已拥有的英雄")
      .Required(2);
}

}  // namespace Quarrow
