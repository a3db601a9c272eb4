// The hero screen. Its selection page shows every hero's card; a card opens the info page, where
// that hero is bought, levelled and chosen, and which takes the main screen's place meanwhile.
#pragma once

#include <vector>

#include "engine/graphics/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/heroes/hero_items.h"
#include "game/screens/menus/purse_screen.h"
#include "game/services/tables/hero_table.h"

namespace Quarrow {

class ViewHeroPanel final : public PurseScreen {
 public:
  static void Describe(Schema<ViewHeroPanel>& s);

  void ShowSpecialSkillDescription(int index);
  void HideSpecialSkillDescription() { mSpecialSkillDescription->SetActive(false); }

  void OnInitView() override;
  void OnOpenView(const NorvaneView::ViewParameters&) override;

  std::vector<Ref<HeroCard>> allCards;
  std::vector<Ref<Object>> allActors;
  std::vector<Ref<SkillIconItem>> allSkillIconItems;
  std::vector<Ref<SkillDescriptionItem>> allSkillDescriptionItems;
  Ref<ParticleSystem> purchaseEffect;
  Ref<ParticleSystem> upgradeEffect;
  Ref<ParticleSystem> selectEffect;

 private:
  void OnClickCard(int heroIndex);
  void OnClickSelectBtn();
  void OnClickPurchaseBtn();
  void OnClickUpgradeBtn();
  void OnClickBackBtn();
  void Browse(int step);
  void ShowInfoPage(bool shown);

  // Below, a level is a stored one.
  void RefreshHeroShow();
  void RefreshButtons(int level, bool isLock);
  void RefreshStats(int level);
  void RefreshSkills(int level);

  const HeroInfo& ShownHero() const;
  int ShownPrice() const { return At(allCards, mCurShowCardIndex)->purchasePrice; }

  int mCurChooseCardIndex = 0;  // The hero who goes into battle.
  int mCurShowCardIndex = 0;    // The hero on the info page.

  Ref<Object> mHeroInfoPage, mHeroSelectionPage;
  Ref<Label> mNameTMP, mLevelTMP, mATKTMP, mHPTMP, mArmorTMP;
  Ref<Button> mLastBtn, mNextBtn, mSelectBtn, mPurchaseBtn, mUpgradeBtn, mBackBtn;
  Ref<Label> mPurchaseCostTMP, mUpgradeCostTMP;
  Ref<Button> mSpecialSkill1Btn, mSpecialSkill2Btn, mSpecialSkill3Btn;
  Ref<Object> mSpecialSkillDescription;
  Ref<RectTransform> mTriangleSign;
  Ref<Label> mSpecialSkillDescriptionTMP;
};

}  // namespace Quarrow
