/*
 * Builds the talent track, scrolls it to the player's progress and sells the next talent. Opening
 * creates the nodes and lines, then places them; a purchase stores the new count and runs the same
 * placing step again, this time with a smooth scroll. The count of bought talents drives
 * everything: it is also the index of the next one for sale, since the track is bought strictly in
 * order.
 */
#include "game/screens/talents/view_talent_tree_panel.h"

#include "engine/core/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/navigation/ui_manager.h"
#include "game/screens/guide/tutorial.h"
#include "game/screens/menus/view_main_panel.h"
#include "game/screens/price_tint.h"
#include "game/services/game_data.h"
#include "game/services/tables/excel_data_mgr.h"

namespace Quarrow {
namespace {

// In the content's own units. It is stretched over the viewport and pivots at its top, so its size
// is how far it scrolls; the nodes stand on its bottom edge.
constexpr float kFirstNodeY = 400;
constexpr float kNodeSpacing = 600;
constexpr float kLengthInView = 1500;  // So much of the track needs no scrolling.
// Leaves the last bought node 400 + 300 = 700 above the bottom of the view, with the next one 600
// higher, unless an end of the track stops the scroll.
constexpr float kScrollLead = 300;

constexpr float kScrollSeconds = 0.3f;

const std::vector<TalentTreeItemInfo>& Talents() {
  return ExcelDataMgr::Instance()->TalentTreeExcelData()->TalentInfos;
}

int TalentsBought() { return ExcelDataMgr::Instance()->TalentsBought(); }

}  // namespace

using NorvaneView::BindUIPath;

void ViewTalentTreePanel::Describe(Schema<ViewTalentTreePanel>& s) {
  using Self = ViewTalentTreePanel;
  s.Include<NV_AbstractModule>();
  s.Setting("lineResource", &Self::lineResource)
      .Tooltip("连线的模板；购买后填满它第一个子物体上的图像");
  s.Setting("prizeResource", &Self::prizeResource).Tooltip("节点的模板");
  s.Note(BindUIPath<&Self::mScrollRect>("Scroll View"));
  s.Note(BindUIPath<&Self::mContentRT>("Scroll View/Viewport/Content"));
  s.Note(BindUIPath<&Self::mUpgradeBtn>("UpgradeBtn"));
  s.Note(BindUIPath<&Self::mUpgradePrice>("UpgradeBtn/Price"));
  s.Note(BindUIPath<&Self::mTipsAnimator>("Tips"));
  s.Note(BindUIPath<&Self::mTalentLevel>("TalentLevel"));
}

void ViewTalentTreePanel::OnInitView() {
  mUpgradeBtn->onClick.AddListener(this, &ViewTalentTreePanel::OnClickUpgradeBtn);
}

void ViewTalentTreePanel::OnOpenView(const NorvaneView::ViewParameters&) {
  InitLayout();
  RefreshUI();
  Tutorial::Pass(GuideStep::ReachTalents);
  Tutorial::PointAt(GuideStep::BuyTalent, mUpgradeBtn->Owner());
}

void ViewTalentTreePanel::InitLayout() {
  mAllTalentItems.assign(Talents().size(), {});
  // Ten talents give 600 * 10 - 1500 = 4500 to scroll. It must be set before the nodes are placed,
  // because the scroll target is worked out from it.
  mContentRT->SetSizeDelta({0, kNodeSpacing * Count(Talents()) - kLengthInView});
  CreateLinesAndPrizeItems();
  SetupPrizeItemsPositionAndState(true);
}

void ViewTalentTreePanel::CreateLinesAndPrizeItems() {
  mAllConnectLines.clear();
  for (int i = 0; i < Count(mAllTalentItems); ++i) {
    // Before both of the nodes that it joins, so that it is drawn behind them.
    if (HasIndex(mAllTalentItems, i + 1)) {
      mAllConnectLines.push_back(Instantiate(lineResource, mContentRT->Owner()));
    }
    mAllTalentItems[i] = Instantiate(prizeResource, mContentRT->Owner());
  }
}

void ViewTalentTreePanel::SetupPrizeItemsPositionAndState(bool rIsDirect) {
  const int bought = TalentsBought();
  for (int i = 0; i < Count(mAllTalentItems); ++i) {
    const Vec2 place(0, kFirstNodeY + kNodeSpacing * i);
    TalentTreeItem& node = *mAllTalentItems[i];
    node.Owner().Get<RectTransform>()->SetAnchoredPosition(place);
    node.Init(At(Talents(), i), this);
    // The line that leads up to this node; the first node has none.
    if (HasIndex(mAllConnectLines, i - 1)) {
      RectTransform& line = *mAllConnectLines[i - 1];
      line.SetAnchoredPosition(place);
      line.Owner().Child(0).Get<Image>()->SetFillAmount(i < bought ? 1 : 0);
    }
  }

  // Near either end this lies out of range, and the scroll view stops it there.
  const float y = mContentRT->SizeDelta().y - kNodeSpacing * (bought - 1) + kScrollLead;
  // A purchase made while the last scroll still runs would otherwise have two tweens moving the
  // content.
  KillTweensOf(mContentRT);
  if (rIsDirect) {
    mContentRT->SetAnchoredY(y);
  } else {
    TweenAnchoredY(mContentRT, y, kScrollSeconds);
  }
}

void ViewTalentTreePanel::RefreshUI() {
  const int bought = TalentsBought();
  mTalentLevel->SetText(Format("{0}/{1}", bought, Count(Talents())));
  // With 10 talents, a count of 10 is past the end of the table: nothing is left to sell, and
  // there is no price to read.
  if (!HasIndex(Talents(), bought)) return mUpgradePrice->SetText("Max");

  const int price = Talents()[bought].UnlockPrice;
  mUpgradePrice->SetText(ToText(price));
  TintByPrice(*mUpgradeBtn, price, GameData::PlayerMoney());
}

void ViewTalentTreePanel::OnClickUpgradeBtn() {
  // The click itself passes the step, even if the player cannot pay, so the guide does not hold up
  // someone short of coins.
  if (Tutorial::Pass(GuideStep::BuyTalent)) Tutorial::Hide();

  const int next = TalentsBought();
  if (!HasIndex(Talents(), next)) return;
  const int price = Talents()[next].UnlockPrice;
  if (GameData::PlayerMoney() < price) {
    // The tip belongs to the main screen, which stays open in front of this one.
    return UIManager::Instance()->GetViewModule<ViewMainPanel>(UIPanel::MainPanel)->ShowBuyTips();
  }

  GameData::AddMoney(-price);
  // Stored before the refreshes below, as they read the count again instead of being handed it.
  GameData::SetTalentUnlockProgress(next + 1);
  // The count before the purchase is the index of the node just bought: with 3 owned, index 3 is
  // the fourth.
  At(mAllTalentItems, next)->buyEffect->SetActive(true);  // It brings its own sound.
  SetupPrizeItemsPositionAndState(false);
  RefreshUI();
}

}  // namespace Quarrow
