// One node of the talent track.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "game/services/tables/talent_table.h"

namespace Quarrow {

class ViewTalentTreePanel;

// A click on it does nothing, and a drag scrolls the track.
class TalentTreeItem final : public Component,
                             public PressHandler,
                             public ClickHandler,
                             public DragHandler {
 public:
  static void Describe(Schema<TalentTreeItem>& s);

  // Can be repeated on the same node: the panel calls it for every node on opening and after each
  // purchase.
  void Init(const TalentTreeItemInfo& rInfo, Ref<ViewTalentTreePanel> rView);
  // Refers to the node's own copy, so it is valid only as long as the node, and changes with the
  // next Init.
  const TalentTreeItemInfo& Info() const { return mInfo; }

  void OnPointerDown(const PointerData& pointer) override { mPressPosition = pointer.position; }
  void OnPointerClick(const PointerData&) override {}
  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;

  Ref<Image> frameImage;
  Ref<Image> iconImage;
  Ref<Label> indexTMP;
  Ref<Label> valueTMP;
  Ref<Object> gotSign;
  // Init leaves this alone, so the refresh that follows a purchase does not cut the effect short.
  Ref<Object> buyEffect;
  // Unbought at 0, bought at 1.
  std::vector<Asset<Sprite>> allFrameSprites;
  std::vector<Asset<Sprite>> allIconSprites;
  // Shares its indices with allIconSprites, so that one type number serves both lists.
  std::vector<Asset<Sprite>> allIconGraySprites;

 private:
  Ref<ViewTalentTreePanel> mView;
  TalentTreeItemInfo mInfo;
  Vec2 mPressPosition{0};
};

}  // namespace Quarrow
