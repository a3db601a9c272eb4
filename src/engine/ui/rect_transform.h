// A UI object's rectangle, laid out in its parent's. It drives the object's local position, which
// is right as soon as anything changes; moving the object instead changes the anchored position.
//
//   RectTransform: {anchor: top-left, position: [140, -90], size: [240, 120]}
//   RectTransform: {anchor: stretch, size: [-40, -40]}   # The parent, less 20 on every side.
//   RectTransform: {anchor: stretch-bottom, pivot: bottom, size: [0, 220]}
//
// `anchor` and `pivot` are each center (the default), left, right, top, bottom, top-left,
// top-right, bottom-left, bottom-right or fractions [x, y]. An anchor may also span the parent:
// stretch, stretch-top, stretch-bottom, stretch-left, stretch-right, stretch-x, stretch-y or
// [minX, minY, maxX, maxY]. `position` leads from the anchor to the pivot; `size` is added to what
// the anchor spans. An object without a RectTransform has its parent's rectangle.
//
// List it first among an object's components, so that the others find the object in its place.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Quarrow {

class Camera;

// A point or a span of a rectangle, in fractions from its bottom left.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  void ReadFrom(const Node& node, const Place& place);
  Node ToNode(const Place& place) const;
  bool operator==(const Anchor&) const = default;
};

class RectTransform final : public Component {
 public:
  static void Describe(Schema<RectTransform>& s);

  const Anchor& GetAnchor() const { return mAnchor; }
  Vec2 Pivot() const { return mPivot.min; }

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  Vec2 SizeDelta() const { return mSizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size);  // Whatever the anchor spans.

  Rect LocalRect() const;    // Around the pivot.
  Vec3 WorldCentre() const;  // The object's position is that of the pivot.

  // Nothing when the rectangle is seen edge on, or is scaled to nothing.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera& camera) const;

  void OnSettingsLoaded() override;
  void OnCreate() override { Settle(); }
  void OnEnable() override { Settle(); }
  void OnDisable() override { NotifyLayout(); }
  void OnReparented() override { Settle(); }
  void OnBeforeSave() override { AdoptOutsideMove(); }

 private:
  static void PlaceChildren(const Object& parent, const Rect& rect);

  Rect ParentRect() const;
  Rect RectIn(const Rect& parent) const;
  Vec2 AnchorPointIn(const Rect& parent) const;
  void AdoptOutsideMove();
  void PlaceIn(const Rect& parent);
  void Settle();
  void NotifyLayout() const;

  Anchor mAnchor;
  Anchor mPivot;
  Vec2 mAnchoredPosition{0};
  Vec2 mSizeDelta{0};

  // What the latest placing worked from, and what it gave.
  std::optional<Rect> mPlacedIn;
  std::optional<Rect> mPlacedRect;
  Vec2 mPlacedAt{0};
};

// An object's rectangle in its own space: that of its RectTransform, or else its parent's.
Rect RectOf(const Object& object);

// Where a point of the screen falls in the plane of an object.
std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint, const Camera& camera);

}  // namespace Quarrow
