/*
 * Draws one talent node as bought or not, and hands drags on to the scroll view around it. Init
 * derives the whole look from the table row and the number of talents bought, so running it again
 * is how a node is refreshed after a purchase.
 */
#include "game/screens/talents/talent_tree_item.h"

#include "engine/core/text.h"
#include "game/services/tables/excel_data_mgr.h"

namespace Quarrow {
namespace {

// An icon for each, by its number.
constexpr int kTalentTypes = static_cast<int>(ETalentType::Armor) + 1;

}  // namespace

void TalentTreeItem::Describe(Schema<TalentTreeItem>& s) {
  s.Setting("frameImage", &TalentTreeItem::frameImage);
  s.Setting("iconImage", &TalentTreeItem::iconImage);
  s.Setting("indexTMP", &TalentTreeItem::indexTMP);
  s.Setting("valueTMP", &TalentTreeItem::valueTMP);
  s.Setting("gotSign", &TalentTreeItem::gotSign).Tooltip("天赋购买后显示");
  s.Setting("buyEffect", &TalentTreeItem::buyEffect).Tooltip("购买天赋时激活");
  s.Setting("allFrameSprites", &TalentTreeItem::allFrameSprites)
      .Tooltip("依次为未购买、已购买")
      .Required(2);
  // Indexed by the talent's type, so the sprites must follow the order of the enum.
  s.Setting("allIconSprites", &TalentTreeItem::allIconSprites)
      .Tooltip("攻击、生命、护甲")
      .Required(kTalentTypes);
  s.Setting("allIconGraySprites", &TalentTreeItem::allIconGraySprites)
      .Tooltip("同上，用于尚未购买的天赋")
      .Required(kTalentTypes);
}

void TalentTreeItem::Init(const TalentTreeItemInfo& rInfo, Ref<ViewTalentTreePanel> rView) {
  mView = rView;
  mInfo = rInfo;
  indexTMP->SetText(ToText(rInfo.Index));
  valueTMP->SetText(Format("+{0}", rInfo.AddValue));

  const int bought = ExcelDataMgr::Instance()->TalentsBought();
  // Talents are bought in order, so a count is enough: with 3 bought, the nodes with Index 1 to 3
  // are owned and 4 is not.
  const bool isBought = rInfo.Index <= bought;
  gotSign->SetActive(isBought);
  frameImage->sprite = At(allFrameSprites, isBought ? 1 : 0);
  iconImage->sprite =
      At(isBought ? allIconSprites : allIconGraySprites, static_cast<int>(rInfo.Type));
}

// As a drag handler the node receives the drag itself. Without passing on all three stages, the
// track could not be scrolled by a finger that lands on a node.
void TalentTreeItem::OnBeginDrag(const PointerData& pointer) {
  PassToAncestors(Owner(), &DragHandler::OnBeginDrag, pointer);
}

void TalentTreeItem::OnDrag(const PointerData& pointer) {
  PassToAncestors(Owner(), &DragHandler::OnDrag, pointer);
}

void TalentTreeItem::OnEndDrag(const PointerData& pointer) {
  PassToAncestors(Owner(), &DragHandler::OnEndDrag, pointer);
}

}  // namespace Quarrow
