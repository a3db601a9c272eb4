/*
 * Checks the talent track: which nodes look bought, what a purchase costs and sounds like, and
 * where the track scrolls. The tests set progress and money, open the talents tab of a MenuWorld,
 * and compare the nodes with the rows of the talent table, the shipped one or a small one written
 * for the test. Progress is a count of bought rows, so it is also the zero-based index of the next
 * one to buy. The view scrolls over time, so frames must run before a final position is read.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/graphics/camera.h"
#include "engine/ui/pointer_router.h"
#include "game/screens/menu_world.h"
#include "game/screens/talents/talent_tree_item.h"
#include "support/tones.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;

Object& Track() { return ObjectAt("TalentTreePanel/Scroll View/Viewport/Content"); }

// Collects the nodes anew at each call, so a node from before the tab was left is not used after
// it is opened again. Rows count from zero.
Ref<TalentTreeItem> TalentNode(int row) {
  const auto nodes = Track().GetAllInChildren<TalentTreeItem>();
  return At(nodes, row);
}

// The picture that the track's template gives a stat, in colour once bought and grey before.
std::string IconOf(ETalentType stat, bool isBought) {
  // Only these three stats have a picture here. A row with another one makes at() throw, which
  // fails the test.
  static const std::map<ETalentType, std::string> kPictures{{ETalentType::ATK, "TalentAttack"},
                                                            {ETalentType::Hp, "TalentHp"},
                                                            {ETalentType::Armor, "TalentArmor"}};
  return "Art/Icons/" + kPictures.at(stat) + (isBought ? "" : "Gray");
}

// From top to bottom, with neither bar nor shelf over it.
bool IsInView(Ref<TalentTreeItem> node) {
  const Object& object = node->Owner();
  // Just short of half the height, so both probes fall inside the node's top and bottom edges and
  // not on them, where a hit could go either way.
  const float reach = 0.49f * RectOf(object).Size().y;
  const auto canvas = object.GetInParents<Camera>();
  return std::ranges::all_of(std::array{-reach, reach}, [&](float y) {
    const Vec3 edge = object.WorldPose().ToOuter(Vec3(0, y, 0));
    // Asks what the pointer would hit at that point: anything lying over the node is returned in
    // its place, and the node then counts as out of view.
    return HitAt(canvas->WorldToScreenPoint(edge)).Get() == &object;
  });
}

TEST(TalentScreen, TheTrackShowsWhatIsBought) {
  MenuWorld world;
  GameData::SetTalentUnlockProgress(2);
  world.Boot();
  world.Tap(kTalentsTab);

  EXPECT_EQ(TextAt("TalentTreePanel/TalentLevel"), Format("2/{0}", Count(TalentRows())));
  EXPECT_EQ(TextAt("TalentTreePanel/UpgradeBtn/Price"), ToText(TalentRows()[2].UnlockPrice));
  for (int row = 0; row < Count(TalentRows()); ++row) {
    SCOPED_TRACE(row);
    const TalentTreeItem& node = *TalentNode(row);
    EXPECT_EQ(node.gotSign->IsActive(), row < 2);
    // The comparison serves as the index: sprite 0 is the frame before buying and sprite 1 the one
    // after.
    EXPECT_EQ(node.frameImage->sprite, node.allFrameSprites[row < 2]);
    EXPECT_EQ(node.iconImage->sprite->resourcePath, IconOf(TalentRows()[row].Type, row < 2));
    EXPECT_EQ(node.indexTMP->GetText(), ToText(row + 1));
    EXPECT_EQ(node.valueTMP->GetText(), Format("+{0}", TalentRows()[row].AddValue));
  }

  // Children without a TalentTreeItem are the links between nodes, each with its fill as first
  // child. With two rows bought only the link between them is filled, and it sits at node 1's
  // height, 400 + 600 = 1000.
  std::vector<float> filledAt;
  for (const auto& child : Track().Children()) {
    if (!child->Get<TalentTreeItem>() && child->Child(0).Get<Image>()->FillAmount() > 0) {
      filledAt.push_back(child->Get<RectTransform>()->AnchoredPosition().y);
    }
  }
  EXPECT_THAT(filledAt, ElementsAre(1000));
  // n nodes have n - 1 links between them, 2n - 1 children in all.
  EXPECT_EQ(Track().ChildCount(), 2 * Count(TalentRows()) - 1);
}

TEST(TalentScreen, ATalentIsBoughtForExactlyItsPrice) {
  MenuWorld world;
  world.Boot();
  // Exactly the price: enough to buy, and nothing left afterwards, so the button turns grey and
  // the next tap brings the tip and changes nothing.
  GameData::SetPlayerMoney(TalentRows()[0].UnlockPrice);
  world.Tap(kTalentsTab);
  EXPECT_FALSE(IsGreyed(kTalentButton));

  // Leaves out the click that goes with any button, so an empty list means that the talent itself
  // made no sound.
  const auto heardOnTapping = [&] {
    std::vector<std::string> heard = AudibleFrom([&] { world.Tap(kTalentButton); });
    std::erase(heard, "Sounds/ButtonClick");  // Every button's.
    return heard;
  };
  EXPECT_THAT(heardOnTapping(), ElementsAre("Sounds/TalentUnlock"));
  EXPECT_EQ(TextAt("MainPanel/Possessions/Coin/Amount"), "0");
  EXPECT_TRUE(TalentNode(0)->buyEffect->IsActive());
  EXPECT_FALSE(TalentNode(1)->buyEffect->IsActive());
  EXPECT_TRUE(IsGreyed(kTalentButton));
  EXPECT_FALSE(world.ShowsTip("MainPanel"));

  EXPECT_THAT(heardOnTapping(), testing::IsEmpty());
  EXPECT_TRUE(world.ShowsTip("MainPanel"));
  EXPECT_EQ(GameData::TalentUnlockProgress(), 1);
  EXPECT_EQ(GameData::PlayerMoney(), 0);
}

TEST(TalentScreen, TheNextTalentIsInViewOnOpeningAndAfterEachPurchase) {
  for (const Vec2& shape : kScreenShapes) {
    MenuWorld world;
    world.GetWorld().screen.size = shape;
    GameData::SetPlayerMoney(1'000'000);
    world.Boot();
    world.Tap(kTalentsTab);
    // Looks at the next node twice: where the last purchase scrolled to, and after leaving and
    // reopening the tab, which places the track afresh.
    for (int next = 0; next < Count(TalentRows()); ++next) {
      ASSERT_TRUE(IsInView(TalentNode(next))) << "bought up to " << next << " at " << shape.x;
      world.Tap(kBattleTab);
      world.Tap(kTalentsTab);
      ASSERT_TRUE(IsInView(TalentNode(next))) << "opened on " << next << " at " << shape.x;
      world.Tap(kTalentButton);
      // Time for the scroll after a purchase to end before the next node is looked for.
      world.RunFor(0.35f);
    }

    // With every row bought, a further tap takes no coins and shows no tip, unlike a tap by a
    // player who is short of money.
    const int coins = GameData::PlayerMoney();
    world.Tap(kTalentButton);
    EXPECT_EQ(TextAt("TalentTreePanel/UpgradeBtn/Price"), "Max");
    EXPECT_EQ(GameData::TalentUnlockProgress(), Count(TalentRows()));
    EXPECT_EQ(GameData::PlayerMoney(), coins);
    EXPECT_FALSE(world.ShowsTip("MainPanel"));
  }
}

TEST(TalentScreen, DraggingFromNodeToNodeReachesTheLast) {
  MenuWorld world;
  world.Boot();
  world.Tap(kTalentsTab);

  for (int row = 1; row < Count(TalentRows()); ++row) {
    ASSERT_TRUE(IsInView(TalentNode(row))) << row;
    const Vec2 grip = ScreenPointOf(TalentNode(row)->Owner());
    world.Press(grip);
    // Pulls the gripped node along its column to height 900, which must bring the next node fully
    // into view for the check at the top of the next turn.
    world.MoveTo({grip.x, 900});
    world.RunFor(0.5f);  // Held still, so that it is no fling.
    world.Release();
  }
  // Proves that the track really moved, and did not simply fit on the screen as a whole.
  EXPECT_FALSE(IsInView(TalentNode(0)));
}

TEST(TalentScreen, AStoredProgressOutsideTheTableCountsAsTheNearest) {
  MenuWorld world;
  world.Boot();
  const int rows = Count(TalentRows());
  // -3 is shown as 0 and rows + 5 as rows, with one error at each opening. Leaving the tab at the
  // end of a turn makes the next one open the screen again with the new value.
  for (const auto& [stored, shown] : {std::pair{-3, 0}, {rows + 5, rows}}) {
    GameData::SetTalentUnlockProgress(stored);
    world.Tap(kTalentsTab);
    EXPECT_EQ(TextAt("TalentTreePanel/TalentLevel"), Format("{0}/{1}", shown, rows));
    for (int row = 0; row < rows; ++row) {
      EXPECT_EQ(TalentNode(row)->gotSign->IsActive(), row < shown) << stored << " " << row;
    }
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("count of talents")));
    world.Tap(kBattleTab);
  }
}

TEST(TalentScreen, TheTracksFiguresFollowItsRowsAndWhatIsBought) {
  struct Case {
    int rows, bought;
    float height, scrolled;  // The content's, on opening.
  };
  // The height is 600 * rows - 1500 and the scroll 600 * (rows - 1 - bought). For 7 rows with 2
  // bought that is 2700 and 600 * 4 = 2400. The last row gives 0.
  for (auto [rows, bought, height, scrolled] : {Case{5, 2, 1500, 1200},
                                                {5, 3, 1500, 600},
                                                {5, 4, 1500, 0},
                                                {7, 2, 2700, 2400},
                                                {7, 4, 2700, 1200}}) {
    SCOPED_TRACE(testing::Message() << bought << " of " << rows);
    MenuWorld world;
    std::string table = "TalentInfos:\n";
    for (int row = 1; row <= rows; ++row) {
      table += Format("  - {Index: {0}, Type: Hp, AddValue: 1, UnlockPrice: 10}\n", row);
    }
    // The table and the progress must be in place before Boot and the opening of the tab. The
    // price of 10 matches the purse, so one purchase is possible.
    world.WriteContent("Excels/TalentTreeData.yaml", table);
    GameData::SetTalentUnlockProgress(bought);
    GameData::SetPlayerMoney(10);
    world.Boot();
    world.Tap(kTalentsTab);

    const auto content = Track().Get<RectTransform>();
    EXPECT_EQ(content->SizeDelta(), Vec2(0, height));
    EXPECT_EQ(content->AnchoredPosition().y, scrolled);
    for (int row = 0; row < rows; ++row) {
      EXPECT_EQ(TalentNode(row)->Owner().Get<RectTransform>()->AnchoredPosition(),
                Vec2(0, 400 + 600 * row));
    }

    // A purchase scrolls on by one node's spacing, smoothly.
    const float next = std::max(scrolled - 600, 0.f);
    world.Tap(kTalentButton);
    // Right after the tap the track must be strictly between the two places, which a jump would
    // not be. When it already stands at 0 there is no way to go, so the check is left out.
    if (next < scrolled) {
      EXPECT_GT(content->AnchoredPosition().y, next);
      EXPECT_LT(content->AnchoredPosition().y, scrolled);
    }
    world.RunFor(0.35f);
    EXPECT_EQ(content->AnchoredPosition().y, next);
  }
}

}  // namespace
}  // namespace Quarrow
