/*
 * Arranges children in a table; rows, columns and grids differ in their column count, and a grid
 * may also resize its children. Refresh compares the children and the rectangle with what the last
 * Arrange recorded, and arranges again only on a difference. Positions are not compared, which is
 * why moved children stay where they are until the next arrangement.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <numeric>

namespace Quarrow {
namespace {

// Sizes that differ by less are the same size, rounded differently.
constexpr float kSizeTolerance = 0.01f;

bool IsSameSize(Vec2 a, Vec2 b) { return glm::distance(a, b) < kSizeTolerance; }

float LengthOf(const std::vector<float>& cells, float spacing) {
  // No cells would give -1 gaps, hence the floor. Three cells of 100 with a spacing of 24 make
  // 348.
  const auto gaps = static_cast<float>(std::max(Count(cells) - 1, 0));
  return std::accumulate(cells.begin(), cells.end(), spacing * gaps);
}

// Puts the bottom left corner there, in the parent's space.
void MoveCornerTo(RectTransform& transform, Vec2 corner) {
  transform.SetAnchoredPosition(Vec2(0));  // Finds the anchor, whether it was placed yet or not.
  // The pivot is on the anchor now, so the distance from this corner to the wanted one is the
  // anchored position to set.
  const Vec2 atAnchor = Vec2(transform.Owner().LocalPosition()) + transform.LocalRect().min;
  transform.SetAnchoredPosition(corner - atAnchor);
}

}  // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& s) {
  s.RunsWhileEditing();
  s.Setting("spacing", &LayoutGroup::mSpacing).Tooltip("列与列之间、行与行之间的间距");
  s.Setting("padding", &LayoutGroup::mPadding).Tooltip("左右两侧与上下两端的留白");
  s.Setting("align", &LayoutGroup::mAlign);
  s.Setting("fitContent", &LayoutGroup::mFitContent)
      .Tooltip("在锚点未撑开的轴上，按子物体调整此物体的大小");
}

void LayoutGroup::Refresh() {
  // Resizing and placing rectangles calls Refresh again through RectTransform; mArranging stops
  // that recursion.
  if (!IsEnabled() || mArranging || IsCurrent()) return;
  mArranging = true;
  Arrange();
  mArranging = false;
}

void LayoutGroup::Rearrange() {
  // An empty mRect equals no rectangle, so IsCurrent fails and Refresh has to arrange.
  mRect.reset();
  Refresh();
}

template <class Visitor>
void LayoutGroup::ForEachChild(const Visitor& visit) const {
  for (const auto& child : Owner().Children()) {
    if (!child->IsActiveSelf()) continue;
    if (const auto transform = child->Get<RectTransform>()) visit(*transform);
  }
}

bool LayoutGroup::IsCurrent() const {
  bool same = mRect == RectOf(Owner());
  int count = 0;
  ForEachChild([&](RectTransform& child) {
    // Compared in sibling order, so swapping two children counts as a change.
    same = same && HasIndex(mItems, count) && mItems[count].transform.Get() == &child &&
           IsSameSize(mItems[count].size, child.Size());
    ++count;
  });
  // Catches children that went from the end of the list, which the visits above cannot notice.
  return same && count == Count(mItems);
}

void LayoutGroup::Arrange() {
  mItems.clear();
  ForEachChild([&](RectTransform& child) {
    // Resized before the size is recorded; otherwise the next IsCurrent would see a change.
    Resize(child);
    mItems.push_back({child, child.Size()});
  });

  const int count = Count(mItems);
  // Keeps the divisions below valid for a setting of 0 and for no children, which give one column
  // and no rows.
  const int columns = std::clamp(ColumnsFor(count), 1, std::max(count, 1));
  // The row count is rounded up: 7 children in 3 columns need 3 rows.
  std::vector<float> widths(columns), heights((count + columns - 1) / columns);
  for (int i = 0; i < count; ++i) {
    widths[i % columns] = std::max(widths[i % columns], mItems[i].size.x);
    heights[i / columns] = std::max(heights[i / columns], mItems[i].size.y);
  }
  const Vec2 block(LengthOf(widths, mSpacing.x), LengthOf(heights, mSpacing.y));
  // Must precede the reading of the rectangle, since it may change its size.
  if (mFitContent) FitAround(block);

  const Rect& rect = mRect.emplace(RectOf(Owner()));
  // The alignment shares out the spare room: a block of 348 in a width of 500, centred and without
  // padding, starts 76 from the left.
  const Vec2 origin = rect.min + mPadding + (rect.Size() - mPadding * 2.f - block) * mAlign.min;
  // Starts one spacing above the block, because each row, the first included, steps down by a
  // spacing and its own height.
  Vec2 corner(origin.x, origin.y + block.y + mSpacing.y);
  for (int i = 0; i < count; ++i) {
    const Vec2 cell(widths[i % columns], heights[i / columns]);
    if (i % columns == 0) corner = {origin.x, corner.y - mSpacing.y - cell.y};
    MoveCornerTo(*mItems[i].transform, corner + (cell - mItems[i].size) * mAlign.min);
    corner.x += cell.x + mSpacing.x;
  }
}

void LayoutGroup::FitAround(Vec2 block) {
  RectTransform& transform = *Owner().GetOrAdd<RectTransform>();
  const Anchor& anchor = transform.GetAnchor();
  Vec2 size = transform.SizeDelta();
  for (const int axis : {0, 1}) {
    // Where the anchors span a range, the parent decides the size, so that axis is left alone.
    if (anchor.min[axis] == anchor.max[axis]) size[axis] = block[axis] + 2 * mPadding[axis];
  }
  transform.SetSizeDelta(size);
}

void GridLayout::Describe(Schema<GridLayout>& s) {
  s.Include<LayoutGroup>();
  s.Setting("columns", &GridLayout::mColumns);
  s.Setting("cellSize", &GridLayout::mCellSize).Tooltip("为零时子物体保持各自的大小");
}

void GridLayout::Resize(RectTransform& child) const {
  // Only a size of zero on both axes means that children keep their own.
  if (mCellSize != Vec2(0)) child.SetSize(mCellSize);
}

}  // namespace Quarrow
