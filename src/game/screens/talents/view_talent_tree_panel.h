// The talent screen: a track of nodes that climbs a scroll view, and one button that buys the next.
#pragma once

#include <vector>

#include "engine/graphics/models/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "game/screens/talents/talent_tree_item.h"
#include "view/abstract_module.h"

namespace Quarrow {

class ViewTalentTreePanel final : public NorvaneView::NV_AbstractModule {
 public:
  static void Describe(Schema<ViewTalentTreePanel>& s);

  Ref<ScrollRect> GetScrollRect() const { return mScrollRect; }

  void OnInitView() override;
  void OnOpenView(const NorvaneView::ViewParameters&) override;

  Ref<RectTransform> lineResource;
  Ref<TalentTreeItem> prizeResource;

 private:
  void InitLayout();
  void CreateLinesAndPrizeItems();
  void SetupPrizeItemsPositionAndState(bool rIsDirect);
  void RefreshUI();
  void OnClickUpgradeBtn();

  std::vector<Ref<TalentTreeItem>> mAllTalentItems;
  std::vector<Ref<RectTransform>> mAllConnectLines;  // Line i leads down from node i + 1.

  Ref<ScrollRect> mScrollRect;
  Ref<RectTransform> mContentRT;
  Ref<Button> mUpgradeBtn;
  Ref<Label> mUpgradePrice;
  Ref<Label> mTalentLevel;
  Ref<Animator> mTipsAnimator;  // The tip that shows is the main screen's, which lies in front.
};

}  // namespace Quarrow
