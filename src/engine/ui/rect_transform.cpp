/*
 * Derives an object's place and size from its parent's rectangle. Changes end in PlaceIn, which
 * sets the local position from anchor, pivot and offset and, if its own rectangle changed, hands
 * that down through PlaceChildren. mPlacedAt, mPlacedIn and mPlacedRect remember the last
 * placement; with them it recognises moves made directly on the object and skips children that
 * need no update. Layout groups are refreshed once the sizes they read are settled.
 */
#include "engine/ui/rect_transform.h"

#include <array>

#include "engine/graphics/camera.h"
#include "engine/ui/layout_group.h"

namespace Quarrow {
namespace {

struct NamedAnchor {
  std::string_view name;
  Anchor anchor;
};

Anchor Point(float x, float y) { return {{x, y}, {x, y}}; }

const std::array<NamedAnchor, 16> kNamedAnchors{{
    {"center", Point(0.5f, 0.5f)},
    {"left", Point(0, 0.5f)},
    {"right", Point(1, 0.5f)},
    {"top", Point(0.5f, 1)},
    {"bottom", Point(0.5f, 0)},
    {"top-left", Point(0, 1)},
    {"top-right", Point(1, 1)},
    {"bottom-left", Point(0, 0)},
    {"bottom-right", Point(1, 0)},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
}};

Anchor AnchorNamed(const Node& node) {
  for (const auto& [name, anchor] : kNamedAnchors) {
    if (name == node.Text()) return anchor;
  }
  node.Fail("there is no anchor named \"" + node.Text() + "\"");
}

void RefreshLayoutOf(const Object& object) {
  if (const auto layout = object.Get<LayoutGroup>()) layout->Refresh();
}

}  // namespace

void Anchor::ReadFrom(const Node& node, const Place&) {
  // Takes a name, two numbers for a point, or four for a range, minimum first: [0, 0.5, 1, 0.5]
  // equals stretch-x.
  if (node.IsScalar()) {
    *this = AnchorNamed(node);
  } else if (node.Items().size() == 2) {
    min = max = ReadAs<Vec2>(node);
  } else {
    const auto span = ReadAs<Vec4>(node);
    *this = {{span.x, span.y}, {span.z, span.w}};
  }
}

Node Anchor::ToNode(const Place&) const {
  // Prefers a name, so a range typed as numbers is written back by name if it matches one exactly.
  for (const auto& [name, anchor] : kNamedAnchors) {
    if (anchor == *this) return Node::Scalar(std::string(name));
  }
  return min == max ? Quarrow::ToNode(min) : Quarrow::ToNode(Vec4(min, max));
}

void RectTransform::Describe(Schema<RectTransform>& s) {
  s.RunsWhileEditing();
  s.Setting("anchor", &RectTransform::mAnchor).Tooltip("它固定在父物体上的点或范围");
  s.Setting("pivot", &RectTransform::mPivot).Tooltip("放置、旋转和缩放所依据的点");
  s.Setting("position", &RectTransform::mAnchoredPosition).Tooltip("从锚点到轴心");
  s.Setting("size", &RectTransform::mSizeDelta).Tooltip("加在锚点撑开的范围上");
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 local(Owner().LocalPosition());
  // An unchanged position means that the stored offset still holds, free of rounding. Otherwise
  // something moved the object directly, and the offset is worked back from where it stands.
  if (local == mPlacedAt) return mAnchoredPosition;
  // Uses the rectangle of the last placement, since the move was made relative to that; with a
  // parent resized since, the current one would give a wrong offset.
  return local - AnchorPointIn(mPlacedIn ? *mPlacedIn : ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  mAnchoredPosition = position;
  // Marks the present position as this transform's own; otherwise PlaceIn would take it for an
  // outside move and overwrite the new offset.
  mPlacedAt = Vec2(Owner().LocalPosition());
  // Not Settle: a mere move changes no size, so the parent's layout group is not asked to refresh.
  PlaceIn(ParentRect());
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  mSizeDelta = sizeDelta;
  Settle();
}

void RectTransform::SetSize(Vec2 size) {
  // The reverse of RectIn: with anchors from 0 to 1 in a parent 1000 wide, a width of 900 needs a
  // delta of -100.
  SetSizeDelta(size - ParentRect().Size() * (mAnchor.max - mAnchor.min));
}

Rect RectTransform::LocalRect() const { return RectIn(ParentRect()); }

Vec3 RectTransform::WorldCentre() const {
  // The object's own position is its pivot, which is the centre only for a pivot in the middle.
  return Owner().WorldPose().ToOuter(Vec3(LocalRect().Centre(), 0));
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint, const Camera& camera) const {
  return Quarrow::ScreenToLocal(Owner(), screenPoint, camera);
}

void RectTransform::OnSettingsLoaded() {
  // Lets the loaded offset win over the position that the object has now, as in
  // SetAnchoredPosition.
  mPlacedAt = Vec2(Owner().LocalPosition());
  if (IsRunning()) Settle();
}

void RectTransform::PlaceChildren(const Object& parent, const Rect& rect) {
  for (const auto& child : parent.Children()) {
    if (const auto transform = child->Get<RectTransform>()) {
      transform->PlaceIn(rect);
    } else {
      // An object without a RectTransform passes the rectangle through to its descendants, just as
      // RectOf looks past it on the way up.
      PlaceChildren(*child, rect);
    }
  }
  // After the children, so that the group measures their new sizes.
  RefreshLayoutOf(parent);
}

Rect RectTransform::ParentRect() const {
  const Ref<Object> parent = Owner().Parent();
  return parent ? RectOf(*parent) : Rect{};
}

Rect RectTransform::RectIn(const Rect& parent) const {
  const Vec2 size = parent.Size() * (mAnchor.max - mAnchor.min) + mSizeDelta;
  // The pivot is the origin: a width of 200 with a pivot of 0.25 runs from -50 to 150.
  return {-size * Pivot(), size * (1.f - Pivot())};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
  // Within an anchor range the pivot picks the point; for a single anchor point it has no effect.
  return parent.min + parent.Size() * (mAnchor.min + (mAnchor.max - mAnchor.min) * Pivot());
}

void RectTransform::AdoptOutsideMove() {
  // Has to run before mPlacedAt changes, because AnchoredPosition compares against the old value.
  mAnchoredPosition = AnchoredPosition();
  mPlacedAt = Vec2(Owner().LocalPosition());
}

void RectTransform::PlaceIn(const Rect& parent) {
  // Has to come before mPlacedIn is replaced, since an outside move is measured in the old parent
  // rectangle.
  AdoptOutsideMove();
  mPlacedIn = parent;
  const Vec2 place = AnchorPointIn(parent) + mAnchoredPosition;
  // Writes the position only if it differs, and keeps the object's depth.
  if (std::exchange(mPlacedAt, place) != place) {
    Owner().SetLocalPosition({place, Owner().LocalPosition().z});
  }

  const Rect rect = RectIn(parent);
  // The rectangle is relative to the pivot, so a pure move leaves it equal and stops here; the
  // children move along with their parent anyway.
  if (std::exchange(mPlacedRect, rect) != rect) PlaceChildren(Owner(), rect);
}

void RectTransform::Settle() {
  // Placed first, so that the parent's group finds the new size.
  PlaceIn(ParentRect());
  NotifyLayout();
}

void RectTransform::NotifyLayout() const {
  if (const Ref<Object> parent = Owner().Parent()) RefreshLayoutOf(*parent);
}

Rect RectOf(const Object& object) {
  const auto transform = object.GetInParents<RectTransform>();
  return transform ? transform->LocalRect() : Rect{};
}

std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint, const Camera& camera) {
  constexpr float kEdgeOn = 1e-5f;
  const Pose& pose = object.WorldPose();
  const Ray ray = camera.ScreenPointToRay(screenPoint);
  const Vec3 normal = object.Forward();
  const float facing = glm::dot(ray.direction, normal);
  // A plane seen edge-on has no usable crossing with the ray, and a scale of zero cannot be undone
  // by ToInner.
  if (std::abs(facing) < kEdgeOn || pose.scale.x == 0 || pose.scale.y == 0) return {};

  // How far along the ray the object's plane lies. The crossing point has no depth in the object's
  // space, so dropping z loses nothing.
  const float distance = glm::dot(pose.position - ray.origin, normal) / facing;
  return Vec2(pose.ToInner(ray.origin + ray.direction * distance));
}

}  // namespace Quarrow
