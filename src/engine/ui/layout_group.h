// Lines up an object's active children that have a RectTransform, by setting their anchored
// positions. It does so at once when a child comes, goes or changes size, and at no other time, so
// animators are free to move the children.
//
//   RowLayout: {spacing: 24}                    # From the left; the children keep their sizes.
//   ColumnLayout: {spacing: 24, align: top, padding: [0, 40], fitContent: true}   # From the top.
//   GridLayout: {columns: 3, cellSize: [300, 420], spacing: [24, 32], align: top}
//
// `align` is where the children stand in the rectangle, named like a pivot.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace Quarrow {

class LayoutGroup : public Component {
 public:
  static void Describe(Schema<LayoutGroup>& s);

  // A new order of the children is noticed late in the frame, unless this is called before.
  void Refresh();
  void Rearrange();  // Also when nothing has changed: it takes back what animators have moved.

  void OnSettingsLoaded() override { mRect.reset(); }
  void OnEnable() override { Refresh(); }
  void OnLateUpdate() override { Refresh(); }

 protected:
  // The children fill a table row by row, each in a cell as wide as its column's widest child and
  // as high as its row's highest.
  virtual int ColumnsFor(int childCount) const = 0;
  virtual void Resize(RectTransform&) const {}

 private:
  struct Item {
    Ref<RectTransform> transform;
    Vec2 size;
  };

  template <class Visitor>
  void ForEachChild(const Visitor& visit) const;
  bool IsCurrent() const;
  void Arrange();
  void FitAround(Vec2 block);

  Vec2 mSpacing{0};
  Vec2 mPadding{0};
  Anchor mAlign;
  bool mFitContent = false;

  std::vector<Item> mItems;  // As last arranged, in mRect.
  std::optional<Rect> mRect;
  bool mArranging = false;
};

class RowLayout final : public LayoutGroup {
 private:
  int ColumnsFor(int childCount) const override { return childCount; }
};

class ColumnLayout final : public LayoutGroup {
 private:
  int ColumnsFor(int) const override { return 1; }
};

class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Schema<GridLayout>& s);

 private:
  int ColumnsFor(int) const override { return mColumns; }
  void Resize(RectTransform& child) const override;

  int mColumns = 3;
  Vec2 mCellSize{0};
};

}  // namespace Quarrow
