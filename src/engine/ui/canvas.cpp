/*
 * Fits each canvas to the screen, draws its object tree and finds the object under a screen point.
 * CanvasFitter refits the canvases at the start of a frame, using the scale that an enabled
 * CanvasScaler works out. Drawing walks the tree from parent to child and hands opacity and clip
 * down; hit testing walks it in the opposite order, so that what was drawn last is found first.
 * Both take the clip from ScreenBoundsOf, so that what is cut off cannot be hit either.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"

namespace Quarrow {
namespace {

// Keeps a minimised window, or a scaler set to zero, from dividing by zero.
constexpr float kFewestPixelsPerUnit = 0.001f;

class CanvasFitter final : public Service {
 public:
  void BeginFrame() override {
    // Refs that have become empty must go first, as the loop dereferences every one.
    std::erase(canvases, Ref<Canvas>());
    // By index, since fitting one may bring another to life.
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->FitScreen();
  }

  std::vector<Ref<Canvas>> canvases;
};

// A disabled component counts as missing, so switching off a group, clip or scaler lifts its
// effect.
template <class T>
T* EnabledOn(const Object& object) {
  T* component = object.Get<T>().Get();
  return component && component->IsEnabled() ? component : nullptr;
}

Graphic* AsShownGraphic(Component& component) {
  return component.IsEnabled() ? dynamic_cast<Graphic*>(&component) : nullptr;
}

// What an object takes over from those around it.
struct Surroundings {
  float opacity = 1;
  std::optional<Rect> clip;  // In screen pixels.
};

// The upright box around the object's rect, in screen pixels. A turned object gets a box larger
// than itself, and so a larger clip.
Rect ScreenBoundsOf(const Object& object, const Canvas& canvas) {
  const Rect rect = RectOf(object);
  const auto toScreen = [&, scale = canvas.PixelsPerUnit()](Vec2 corner) {
    return Vec2(object.WorldPose().ToOuter(Vec3(corner, 0))) * scale;
  };
  Rect bounds{toScreen(rect.min), toScreen(rect.min)};
  // Every corner is tried, since a rotation or a mirroring scale can make any of them the
  // outermost.
  for (const Vec2& corner : {{rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}}) {
    bounds = {glm::min(bounds.min, toScreen(corner)), glm::max(bounds.max, toScreen(corner))};
  }
  return bounds;
}

// Rects that do not meet give an empty one, never one turned inside out: spans 0 to 10 and 20 to
// 30 give 20 to 20.
Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

// A long list scrolls mostly out of sight, where it should cost no draw calls.
bool IsCutAway(const Object& object, const Canvas& canvas, const std::optional<Rect>& clip) {
  if (!clip) return false;
  const Rect bounds = ScreenBoundsOf(object, canvas);
  return bounds.max.x < clip->min.x || bounds.min.x > clip->max.x || bounds.max.y < clip->min.y ||
         bounds.min.y > clip->max.y;
}

// `around` is a copy, so what an object changes reaches its descendants but not its siblings.
void DrawTree(const Object& object, const Canvas& canvas, Surroundings around, DrawList& list) {
  if (const auto* group = EnabledOn<CanvasGroup>(object)) around.opacity *= group->Alpha();
  if (around.opacity <= 0) return;
  if (EnabledOn<ClipRect>(object)) {
    // A clip inside another can only narrow it.
    const Rect bounds = ScreenBoundsOf(object, canvas);
    around.clip = around.clip ? Overlap(*around.clip, bounds) : bounds;
  }

  // Set anew for each object, because the subtree drawn before may have left its own clip in the
  // list.
  list.SetClip(around.clip);
  for (const auto& component : object.Components()) {
    Graphic* graphic = AsShownGraphic(*component);
    // Only this object's graphics are skipped; its children are still visited, as they may lie
    // outside its rect.
    if (graphic && !IsCutAway(object, canvas, around.clip)) {
      Guard(graphic, [&] { graphic->Draw(list, RectOf(object), around.opacity); });
    }
  }
  list.AddRenderersOf(object);

  for (const auto& child : object.Children()) {
    if (child->IsActive()) DrawTree(*child, canvas, around, list);
  }
}

bool TakesPointer(const Graphic& graphic, const Canvas& canvas, Vec2 screenPoint) {
  if (!graphic.raycastTarget) return false;
  const std::optional<Vec2> local = ScreenToLocal(graphic.Owner(), screenPoint, canvas);
  bool takes = local && RectOf(graphic.Owner()).Contains(*local);
  // The graphic has the last word, but is asked only about points within its rect.
  if (takes) Guard(&graphic, [&] { takes = graphic.IsRaycastLocationValid(screenPoint, canvas); });
  return takes;
}

// Opacity plays no part here: a group faded to nothing still takes the pointer unless its
// blocksRaycasts is off.
Ref<Object> HitInTree(Object& object, const Canvas& canvas, Vec2 screenPoint) {
  if (!object.IsActive()) return {};
  const auto* group = EnabledOn<CanvasGroup>(object);
  if (group && !group->blocksRaycasts) return {};
  if (EnabledOn<ClipRect>(object) && !ScreenBoundsOf(object, canvas).Contains(screenPoint)) {
    return {};
  }

  // Later children are drawn over earlier ones, and children over their parent, so they are asked
  // in that order.
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    if (const Ref<Object> hit = HitInTree(object.Child(i), canvas, screenPoint)) return hit;
  }
  for (const auto& component : object.Components()) {
    const Graphic* graphic = AsShownGraphic(*component);
    if (graphic && TakesPointer(*graphic, canvas, screenPoint)) return object;
  }
  return {};
}

}  // namespace

void CanvasScaler::Describe(Schema<CanvasScaler>& s) {
  s.Setting("mode", &CanvasScaler::mode);
  s.Setting("referenceResolution", &CanvasScaler::referenceResolution)
      .Tooltip("Expand 模式下画布至少显示的范围");
  s.Setting("scaleFactor", &CanvasScaler::scaleFactor)
      .Tooltip("ConstantPixelSize 模式下每个单位的像素数");
}

float CanvasScaler::PixelsPerUnit(Vec2 screenSize) const {
  // For a 1200 by 900 screen and a reference of 600 by 600 the ratios are 2 and 1.5. Expand takes
  // 1.5, which makes the canvas 800 by 600 units, so the whole reference fits. Raising the
  // reference to 1 avoids a division by zero.
  const Vec2 fit = screenSize / glm::max(referenceResolution, Vec2(1));
  const float scale = mode == Mode::Expand ? std::min(fit.x, fit.y) : scaleFactor;
  return std::max(scale, kFewestPixelsPerUnit);
}

float Canvas::PixelsPerUnit() const {
  const auto* scaler = EnabledOn<CanvasScaler>(Owner());
  return scaler ? scaler->PixelsPerUnit(World::Current().screen.size) : 1;
}

Vec2 Canvas::Size() const { return World::Current().screen.size / PixelsPerUnit(); }

Ref<Object> Canvas::HitAt(Vec2 screenPoint) const {
  return IsEnabled() ? HitInTree(Owner(), *this, screenPoint) : nullptr;
}

void Canvas::FitScreen() {
  RectTransform& transform = *Owner().GetOrAdd<RectTransform>();
  const Vec2 size = Size();
  // Placing the pivot at its share of the size puts the rect's lowest corner at the origin: a
  // pivot of 0.5 in 800 by 600 goes to 400, 300.
  const Vec2 position = size * transform.Pivot();
  if (transform.SizeDelta() == size && transform.AnchoredPosition() == position) return;
  transform.SetAnchoredPosition(position);
  transform.SetSizeDelta(size);
}

void Canvas::Draw(DrawList& list) {
  DrawTree(Owner(), *this, {}, list);
  // Leaves no clip behind for whatever is drawn into the list next.
  list.SetClip({});
}

void Canvas::OnCreate() {
  World& world = World::Current();
  world.Get<CanvasFitter>().canvases.emplace_back(this);
  world.Get<PointerRouter>();
  // Gives the canvas its size at once, without waiting for the next BeginFrame.
  FitScreen();
}

}  // namespace Quarrow
