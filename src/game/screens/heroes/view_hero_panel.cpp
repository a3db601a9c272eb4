/*
 * Runs the hero selection page and the info page behind it. A card sets mCurShowCardIndex, the
 * hero being looked at, which Browse then moves; mCurChooseCardIndex is the hero taken into battle
 * and follows only when the select button is pressed. The handlers write to GameData first and
 * then call RefreshHeroShow, which redraws the info page from the stored state and the hero table.
 */
#include "game/screens/heroes/view_hero_panel.h"

#include <algorithm>
#include <array>

#include "engine/core/text.h"
#include "game/battle/hero/current_hero.h"
#include "game/navigation/ui_manager.h"
#include "game/screens/guide/tutorial.h"
#include "game/screens/menus/view_main_panel.h"
#include "game/screens/price_tint.h"
#include "game/screens/show_only.h"
#include "game/services/game_data.h"
#include "game/services/tables/excel_data_mgr.h"

namespace Quarrow {
namespace {

// Stored levels, which the player sees plus one.
constexpr int kTopLevel = 14;
// The player sees these as Lv.3, 7 and 12.
constexpr std::array kSpecialSkillLevels{2, 6, 11};
// Keep these ascending: the assertion below tests only the last one against the length of a row.
constexpr std::array kBonusLevels{0, 2, 4, 6, 8, 11, 14};

constexpr float kSpecialSkillSpacing = 289;  // The middle one stands at x = 0.

// Every row holds what these read.
static_assert(kBonusLevels.back() < HeroInfo::kDescribedLevels);
// The position in kSpecialSkillLevels is also the position in the row's icon, name and description
// arrays.
static_assert(kSpecialSkillLevels.size() == HeroInfo::kSpecialSkills);

// With a gain, 100 at this level and 120 at the next give 100 followed by a smaller, green +20. It
// then reads level + 1, so the caller must know that there is a next level.
std::string StatText(const std::vector<int>& byLevel, int level, bool withGain) {
  const int value = At(byLevel, level);
  if (!withGain) return ToText(value);
  return Format("{0}<color=#82F868><size=32>+{1}</size></color>", value,
                SaturatingSubtract(At(byLevel, level + 1), value));
}

}  // namespace

using NorvaneView::BindUIPath;

void ViewHeroPanel::Describe(Schema<ViewHeroPanel>& s) {
  using Self = ViewHeroPanel;
  s.Include<PurseScreen>();
  s.Setting("allCards", &Self::allCards).Tooltip("按英雄序号排列").Required();
  s.Setting("allActors", &Self::allActors)
      .Tooltip("英雄的模型，按英雄序号排列")
      .AsLongAs("allCards");
  // RefreshSkills walks this list and the next by the lengths of the level constants, so each
  // needs an entry for every level.
  s.Setting("allSkillIconItems", &Self::allSkillIconItems).Required(Count(kSpecialSkillLevels));
  s.Setting("allSkillDescriptionItems", &Self::allSkillDescriptionItems)
      .Tooltip("对应 Lv.1、3、5、7、9、12 和 15")
      .Required(Count(kBonusLevels));
  s.Setting("purchaseEffect", &Self::purchaseEffect);
  s.Setting("upgradeEffect", &Self::upgradeEffect);
  s.Setting("selectEffect", &Self::selectEffect);
  s.Operation("HideSpecialSkillDescription", &Self::HideSpecialSkillDescription);

  s.Note(BindUIPath<&Self::mHeroSelectionPage>("英雄界面"));
  s.Note(BindUIPath<&Self::mHeroInfoPage>("角色属性页"));
  s.Note(BindUIPath<&Self::mCurrencyBar>("角色属性页/Possessions"));
  s.Note(BindUIPath<&Self::mNameTMP>("角色属性页/Name"));
  s.Note(BindUIPath<&Self::mLastBtn>("角色属性页/LastBtn"));
  s.Note(BindUIPath<&Self::mNextBtn>("角色属性页/NextBtn"));
  s.Note(BindUIPath<&Self::mSelectBtn>("角色属性页/SelectBtn"));
  s.Note(BindUIPath<&Self::mLevelTMP>("角色属性页/属性/LevelTMP"));
  s.Note(BindUIPath<&Self::mATKTMP>("角色属性页/属性/ATKTMP"));
  s.Note(BindUIPath<&Self::mHPTMP>("角色属性页/属性/HPTMP"));
  s.Note(BindUIPath<&Self::mArmorTMP>("角色属性页/属性/ArmorTMP"));
  s.Note(BindUIPath<&Self::mPurchaseBtn>("角色属性页/PurchaseBtn"));
  s.Note(BindUIPath<&Self::mPurchaseCostTMP>("角色属性页/PurchaseBtn/Cost"));
  s.Note(BindUIPath<&Self::mUpgradeBtn>("角色属性页/UpgradeBtn"));
  s.Note(BindUIPath<&Self::mUpgradeCostTMP>("角色属性页/UpgradeBtn/Cost"));
  s.Note(BindUIPath<&Self::mBackBtn>("角色属性页/BackBtn"));
  s.Note(BindUIPath<&Self::mSpecialSkill1Btn>("角色属性页/SpecialSkill1"));
  s.Note(BindUIPath<&Self::mSpecialSkill2Btn>("角色属性页/SpecialSkill2"));
  s.Note(BindUIPath<&Self::mSpecialSkill3Btn>("角色属性页/SpecialSkill3"));
  s.Note(BindUIPath<&Self::mSpecialSkillDescription>("角色属性页/SpecialSkillDescription"));
  s.Note(BindUIPath<&Self::mTriangleSign>("角色属性页/SpecialSkillDescription/TriangleSign"));
  s.Note(BindUIPath<&Self::mSpecialSkillDescriptionTMP>("角色属性页/SpecialSkillDescription/Text"));
}

void ViewHeroPanel::OnInitView() {
  // This override replaces the base's set-up, so it has to be called by hand.
  PurseScreen::OnInitView();
  for (const Ref<HeroCard>& card : allCards) {
    // The lambda holds its own Ref to the card, and reads the index only when the card is clicked.
    card->Owner().Get<Button>()->onClick.AddListener([this, card] { OnClickCard(card->index); });
  }
  mLastBtn->onClick.AddListener([this] { Browse(-1); });
  mNextBtn->onClick.AddListener([this] { Browse(1); });
  mSelectBtn->onClick.AddListener(this, &ViewHeroPanel::OnClickSelectBtn);
  mPurchaseBtn->onClick.AddListener(this, &ViewHeroPanel::OnClickPurchaseBtn);
  mUpgradeBtn->onClick.AddListener(this, &ViewHeroPanel::OnClickUpgradeBtn);
  mBackBtn->onClick.AddListener(this, &ViewHeroPanel::OnClickBackBtn);
  mSpecialSkill1Btn->onClick.AddListener([this] { ShowSpecialSkillDescription(0); });
  mSpecialSkill2Btn->onClick.AddListener([this] { ShowSpecialSkillDescription(1); });
  mSpecialSkill3Btn->onClick.AddListener([this] { ShowSpecialSkillDescription(2); });
}

void ViewHeroPanel::OnOpenView(const NorvaneView::ViewParameters&) {
  // Both start at the stored hero.
  mCurShowCardIndex = mCurChooseCardIndex = CheckedHeroIndex();
  for (int i = 0; i < Count(allCards); ++i) {
    HeroCard& card = *allCards[i];
    // A designer may have cut the hero table: a card without its row is not offered.
    const bool offered = HasIndex(ExcelDataMgr::Instance()->HeroInfos(), card.index);
    card.Owner().SetActive(offered);
    // Compares a list position with a hero index, which works because allCards lies in hero order.
    if (offered) card.BeChoose(i == mCurChooseCardIndex);
  }
  // The first card, since the price that Tutorial checks for this step is the first hero's.
  Tutorial::PointAt(GuideStep::PickHero, At(allCards, 0)->Owner());
  RefreshPossessions();
}

void ViewHeroPanel::ShowSpecialSkillDescription(int index) {
  mSpecialSkillDescription->SetActive(true);
  // Puts the sign under the skill pressed: index 0 gives -289, and index 2 gives 289.
  mTriangleSign->SetAnchoredX(kSpecialSkillSpacing * (index - 1));
  mSpecialSkillDescriptionTMP->SetText(At(ShownHero().SpecialSkillDescriptionArray, index));
}

void ViewHeroPanel::OnClickCard(int heroIndex) {
  // Passing this step first makes UpgradeHero the one reached, so RefreshHeroShow below can point
  // at the upgrade button straight away.
  Tutorial::Pass(GuideStep::PickHero);
  mCurShowCardIndex = heroIndex;
  ShowInfoPage(true);
  RefreshHeroShow();
  UIManager::Instance()->CloseView(UIPanel::MainPanel);
}

void ViewHeroPanel::OnClickSelectBtn() {
  // Set before the refresh, which hides the select button for the hero already chosen.
  mCurChooseCardIndex = mCurShowCardIndex;
  GameData::SetCurHeroIndex(mCurChooseCardIndex);
  RefreshHeroShow();
  selectEffect->Play();
}

void ViewHeroPanel::OnClickPurchaseBtn() {
  if (GameData::PlayerDiamond() < ShownPrice()) return ShowBuyTips();
  GameData::AddDiamond(-ShownPrice());
  // Unlocking does not choose the hero. The refresh below swaps the purchase button for the
  // upgrade button, and offers the select button if another hero is chosen.
  GameData::SetHeroUnlock(mCurShowCardIndex);
  RefreshHeroShow();
  purchaseEffect->Play();
}

void ViewHeroPanel::OnClickUpgradeBtn() {
  // Passed before the refresh below, which would otherwise point at this button again.
  Tutorial::Pass(GuideStep::UpgradeHero);
  Tutorial::Hide();

  // The top is the last level that has both a price and stats: a price beyond the stats would buy
  // a level that is never shown or played, and would be paid again at every press.
  const std::vector<int>& costs = ShownHero().UpgradeCostArray;
  const int level = CheckedHeroLevel(mCurShowCardIndex);
  // With 15 prices and 12 levels of stats the limit is 11, so the last upgrade is bought at stored
  // level 10. The limit also leaves a price entry at the level reached, which RefreshButtons
  // reads.
  if (level >= std::min(Count(costs), HeroLevelCount(mCurShowCardIndex)) - 1) return;
  const int cost = At(costs, level);
  if (GameData::PlayerMoney() < cost) return ShowBuyTips();

  GameData::AddMoney(-cost);
  // Stores the level that was read before paying, plus one, so one press buys one level.
  GameData::SetHeroLevel(mCurShowCardIndex, level + 1);
  RefreshHeroShow();
  upgradeEffect->Play();  // Its sound is the effect's own.
}

void ViewHeroPanel::OnClickBackBtn() {
  // OnOpenView does not choose between the two pages, so the selection page is put back here,
  // before the screen opens again.
  ShowInfoPage(false);
  ViewMainPanel::OpenOn(MainTab::Heroes);  // The tab opens this screen again, with fresh cards.
}

// Over the heroes that have both a card and a row.
void ViewHeroPanel::Browse(int step) {
  const int offered = std::min(Count(allCards), Count(ExcelDataMgr::Instance()->HeroInfos()));
  if (offered == 0) return;
  // Adding offered keeps the sum from going negative, as % would keep the minus sign: with 4
  // heroes, a step of -1 from 0 gives 3, and a step of 1 from 3 gives 0. Locked heroes are not
  // skipped.
  mCurShowCardIndex = (mCurShowCardIndex + step + offered) % offered;
  RefreshHeroShow();
}

void ViewHeroPanel::ShowInfoPage(bool shown) {
  mHeroSelectionPage->SetActive(!shown);
  mHeroInfoPage->SetActive(shown);
}

// Redraws the info page from the index shown and the stored state, so it has to come after any
// change to either.
void ViewHeroPanel::RefreshHeroShow() {
  const bool isLock = GameData::GetHeroIsLock(mCurShowCardIndex);
  const int level = CheckedHeroLevel(mCurShowCardIndex);

  // The guide stands aside by itself while a locked hero hides the button.
  Tutorial::PointAt(GuideStep::UpgradeHero, mUpgradeBtn->Owner());

  ShowOnly(allActors, mCurShowCardIndex);
  for (const auto& picture : Owner().GetAllInChildren<PurchaseImageChange>()) {
    picture->PurchasedChange(!isLock);
  }
  mNameTMP->SetText(ShownHero().Name);
  RefreshButtons(level, isLock);
  RefreshStats(level);
  RefreshSkills(level);
  // An open description belongs to the hero or level drawn before, so it is closed.
  HideSpecialSkillDescription();
}

void ViewHeroPanel::RefreshButtons(int level, bool isLock) {
  mPurchaseCostTMP->SetText(ToText(ShownPrice()));
  TintByPrice(*mPurchaseBtn, ShownPrice(), GameData::PlayerDiamond());
  mPurchaseBtn->Owner().SetActive(isLock);

  // The entry at the stored level is the price of leaving it: entry 0 pays for going from Lv.1 to
  // Lv.2.
  const int cost = At(ShownHero().UpgradeCostArray, level);
  mUpgradeCostTMP->SetText(level < kTopLevel ? ToText(cost) : "Max");
  TintByPrice(*mUpgradeBtn, cost, GameData::PlayerMoney());
  mUpgradeBtn->Owner().SetActive(!isLock);

  // A locked hero cannot be chosen, and the chosen one need not be.
  mSelectBtn->Owner().SetActive(!isLock && mCurShowCardIndex != mCurChooseCardIndex);
}

void ViewHeroPanel::RefreshStats(int level) {
  const HeroInfo& hero = ShownHero();
  // Without a next level to read, the stats are shown without a gain.
  const bool canRise = level < kTopLevel && HasIndex(hero.ATKArray, level + 1);
  mLevelTMP->SetText(HeroLevelText(level));
  mATKTMP->SetText(StatText(hero.ATKArray, level, canRise));
  mHPTMP->SetText(StatText(hero.HpArray, level, canRise));
  mArmorTMP->SetText(StatText(hero.ArmorArray, level, canRise));
}

void ViewHeroPanel::RefreshSkills(int level) {
  const HeroInfo& hero = ShownHero();
  for (int i = 0; i < Count(kSpecialSkillLevels); ++i) {
    SkillIconItem& item = *At(allSkillIconItems, i);
    // At stored level 6 the first two skills are open, and the third stays locked until 11.
    item.Refresh(At(hero.IconArray, i), level < kSpecialSkillLevels[i]);
    item.NameTMP->SetText(At(hero.SpecialSkillNameArray, i));
  }
  for (int i = 0; i < Count(kBonusLevels); ++i) {
    const int from = kBonusLevels[i];
    // The same level picks the text and decides the lock: at stored level 5 the entries for 0, 2
    // and 4 are open, and those from 6 on are locked.
    At(allSkillDescriptionItems, i)->Refresh(At(hero.LevelDescriptionArray, from), level < from);
  }
}

const HeroInfo& ViewHeroPanel::ShownHero() const {
  // The index must be a row of the table. Cards without a row are hidden, and Browse stays below
  // the number of rows.
  return At(ExcelDataMgr::Instance()->HeroInfos(), mCurShowCardIndex);
}

}  // namespace Quarrow
