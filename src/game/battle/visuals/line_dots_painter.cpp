/*
 * Each rebuild goes through the listed lines, finds or makes a container object for each, and sets
 * pooled dot sprites along its world-space path, sized by a sine of time. A line's container and
 * dots are kept in two maps under its Id. Dots that a rebuild does not need are switched off and
 * kept for later. Any refresh of the list comes before the painting, because a line's place in
 * that list shifts its breathing.
 */
#include "game/battle/visuals/line_dots_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/effects/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"

namespace Quarrow {
namespace {

constexpr char kContainerPrefix[] = "Dots_";
// Keeps the inset above zero even without diameter or padding; a line no longer than twice this
// then gets a single dot.
constexpr float kLeastInset = 0.0001f;
// Guards two divisions, by a segment's length and by the spacing, against zero.
constexpr float kLeastLength = 0.00001f;

// However small the spacing or long the line, a line gets no more dots than this; they then spread
// evenly over it, further apart than the spacing asks.
constexpr int kMostDotsPerLine = 1000;
constexpr float kLeastSpacing = 0.01f;
constexpr float kMostSpacing = 100;

bool IsContainer(const Object& object) { return object.Name().starts_with(kContainerPrefix); }
bool IsEditing() { return World::Current().Setup().editing; }

// Looks at direct children only, and answers an empty reference when none has the name.
Ref<Object> FindChildByExactName(const Object& root, std::string_view childName) {
  for (const auto& child : root.Children()) {
    if (child->Name() == childName) return *child;
  }
  return {};
}

void HideExcess(const std::vector<Ref<SpriteRenderer>>& list, int keep) {
  for (int i = keep; i < Count(list); ++i) {
    if (list[i]) list[i]->Owner().SetActive(false);
  }
}

std::vector<Vec3> GetLineWorldPoints(const LineRenderer& lr) {
  std::vector<Vec3> points(lr.points.size());
  for (int i = 0; i < Count(points); ++i) points[i] = lr.WorldPoint(i);
  return points;
}

float GetPolylineLength(const std::vector<Vec3>& pts) {
  float length = 0;
  for (int i = 1; i < Count(pts); ++i) length += glm::distance(pts[i - 1], pts[i]);
  return length;
}

// Held between the two ends.
Vec3 GetPointAtDistance(const std::vector<Vec3>& pts, float dist) {
  // Uses up the distance segment by segment. With segments of 2 and 3 and a distance of 4, the
  // first leaves 2, and the point lies two thirds along the second.
  for (int i = 1; i < Count(pts); ++i) {
    const float length = glm::distance(pts[i - 1], pts[i]);
    if (dist <= length) {
      return Lerp(pts[i - 1], pts[i], length < kLeastLength ? 0 : Clamp01(dist / length));
    }
    dist -= length;
  }
  // Rounding can leave a small remainder after the last segment, so the last dot falls back to the
  // end point.
  return pts.empty() ? Vec3(0) : pts.back();
}

}  // namespace

void LineDotsPainter::Describe(Schema<LineDotsPainter>& s) {
  using Self = LineDotsPainter;
  s.RunsWhileEditing();
  s.Header("线条");
  s.Setting("linesRoot", &Self::linesRoot).Tooltip("线条的父物体；为空时取本物体");
  s.Setting("autoFindOnEnable", &Self::autoFindOnEnable);
  s.Setting("lines", &Self::lines);
  s.Setting("followLineRendererEnabled", &Self::followLineRendererEnabled)
      .Tooltip("只在线条启用时显示它的点");
  s.Header("点");
  s.Setting("dotSprite", &Self::dotSprite);
  s.Setting("dotMaterialOverride", &Self::dotMaterialOverride);
  s.Setting("sortingLayerName", &Self::sortingLayerName);
  s.Setting("sortingOrder", &Self::sortingOrder);
  s.Setting("dotColor", &Self::dotColor);
  s.Setting("spacing", &Self::spacing)
      .Tooltip("相邻点之间的距离，按世界单位计；线很长时点会更稀")
      .Limits(kLeastSpacing, kMostSpacing);
  s.Setting("extraEdgePadding", &Self::extraEdgePadding).Tooltip("两端留空的距离");
  s.Header("呼吸");
  s.Setting("dotDiameterRange", &Self::dotDiameterRange).Tooltip("最小值和最大值");
  s.Setting("breathSpeed", &Self::breathSpeed).Tooltip("每秒的弧度");
  s.Setting("inverseNeighbors", &Self::inverseNeighbors).Tooltip("奇数点落后半个呼吸周期");
  s.Setting("perLinePhaseOffset", &Self::perLinePhaseOffset).Tooltip("相邻线条之间相差的弧度");
  s.Header("重建");
  s.Setting("rebuildEveryFrame", &Self::rebuildEveryFrame);
  s.Setting("billboardToCamera", &Self::billboardToCamera);
  s.Setting("autoRefetchActiveLines", &Self::autoRefetchActiveLines);
  s.Command("Refresh Lines (Active Only)", &Self::RefreshLinesActiveOnly);
  s.Command("Rebuild All", &Self::RebuildAll);
  s.Command("Clean Orphan Dots Containers", &Self::CleanOrphanDotsContainers);
}

void LineDotsPainter::OnEnable() {
  _cam = Camera::Main();
  if (autoFindOnEnable) RefreshLinesActiveOnly();
  // While editing, this paints once even with rebuildEveryFrame off. In play, painting waits for
  // OnLateUpdate or a call to RebuildAll.
  if (IsEditing()) RebuildAll();
}

void LineDotsPainter::OnLateUpdate() {
  if (rebuildEveryFrame) RebuildAll();
}

void LineDotsPainter::RefreshLinesActiveOnly() {
  // The old list goes first, so lines set by hand do not survive a refresh, and with
  // autoRefetchActiveLines on every rebuild does one.
  lines.clear();
  (linesRoot ? *linesRoot : Owner()).Walk(Inactive::Skip, [this](const Object& object) {
    if (IsContainer(object)) return;
    if (const Ref<LineRenderer> line = object.Get<LineRenderer>()) lines.push_back(line);
  });
}

void LineDotsPainter::RebuildAll() {
  if (!_cam && billboardToCamera) _cam = Camera::Main();
  if (autoRefetchActiveLines) RefreshLinesActiveOnly();
  for (const Ref<LineRenderer> line : lines) {
    if (line) Paint(*line);
  }
}

// A container counts as an orphan when its name has the prefix but no entry of _containers points
// to it. Only this object's own children are examined, not those of a separate linesRoot.
void LineDotsPainter::CleanOrphanDotsContainers() {
  for (const auto& child : Owner().Children()) {
    const auto holdsChild = [&](const auto& entry) { return entry.second.Get() == child.get(); };
    if (IsContainer(*child) && std::ranges::none_of(_containers, holdsChild)) child->Destroy();
  }
}

void LineDotsPainter::Paint(const LineRenderer& lr) {
  const bool visible = lr.IsEnabled() || !followLineRendererEnabled;
  // EnsureContainerFor has to come first in this test, because it also switches off the existing
  // container of a line that is not to be shown.
  if (!EnsureContainerFor(lr, visible) || !visible || lr.points.empty()) {
    HideExcess(GetPool(lr, 0), 0);
    return;
  }
  const std::vector<Vec3> points = GetLineWorldPoints(lr);
  const Row row = LayOut(GetPolylineLength(points));
  const float phase = GetLinePhase(lr);
  const Dots& dots = GetPool(lr, row.count);
  for (int i = 0; i < row.count; ++i) {
    UpdateDot(At(dots, i), GetPointAtDistance(points, row.first + i * row.step),
              Diameter(phase, i));
  }
  // The pool never shrinks, so a line that became shorter still has dots from its longer days.
  HideExcess(dots, row.count);
}

// The inset keeps the largest dot within the line's ends. With the default settings a line of
// length 2 has an inset of 0.12 and 1.76 left; 1.76 / 0.4 is rounded down to 4 gaps, giving 5 dots
// 0.44 apart, from 0.12 to 1.88. A line of 0.24 or less gets one dot at its middle.
LineDotsPainter::Row LineDotsPainter::LayOut(float length) const {
  const float inset =
      std::max(dotDiameterRange.y * 0.5f, kLeastInset) + std::max(extraEdgePadding, 0.f);
  if (length <= 2 * inset) return {1, length / 2, 0};
  const float usable = length - 2 * inset;
  // Rounding down means that dots stand no closer than the spacing, unless the usable length is
  // itself shorter. At least one gap keeps the division below from zero.
  const int gaps =
      std::clamp(FloorToInt(usable / std::max(spacing, kLeastLength)), 1, kMostDotsPerLine - 1);
  return {gaps + 1, inset, usable / static_cast<float>(gaps)};
}

// In radians. At the default speed of 2 a breath takes about 3.14 seconds, and the third line runs
// 1 radian ahead of the first. A line that is not in the list counts as the first.
float LineDotsPainter::GetLinePhase(const LineRenderer& lr) const {
  const auto found = std::ranges::find(lines, &lr, &Ref<LineRenderer>::Get);
  const auto index = found == lines.end() ? 0 : found - lines.begin();
  return (IsEditing() ? Time::RealNow() : Time::Now()) * breathSpeed + index * perLinePhaseOffset;
}

// The sine is moved from -1..1 to 0..1 before it picks a size. At a phase of half pi the default
// range gives even dots 0.24 and, with inverseNeighbors, odd dots 0.12.
float LineDotsPainter::Diameter(float linePhase, int index) const {
  const float phase = linePhase + (inverseNeighbors && index % 2 == 1 ? kPi : 0);
  return Lerp(dotDiameterRange.x, dotDiameterRange.y, Clamp01(0.5f * std::sin(phase) + 0.5f));
}

Ref<Object> LineDotsPainter::EnsureContainerFor(const LineRenderer& lr, bool visible) {
  Ref<Object>& container = _containers[lr.Id()];
  // A hidden line gets no container of its own until it is first shown, so the answer can be
  // empty.
  if (!container && visible) {
    const std::string name = kContainerPrefix + lr.Owner().Name();
    container = FindChildByExactName(Owner(), name);
    if (!container && linesRoot) container = FindChildByExactName(*linesRoot, name);
    if (!container) container = Object::Create(name, Owner());
  }
  if (container) container->SetActive(visible);
  return container;
}

LineDotsPainter::Dots& LineDotsPainter::GetPool(const LineRenderer& lr, int needCount) {
  // The reference stays good while other lines are added, since a map does not move its entries.
  Dots& dots = _pool[lr.Id()];
  const Ref<Object> container = _containers[lr.Id()];
  if (!container) return dots;
  while (Count(dots) < needCount) dots.push_back(CreateDot(*container));
  for (int i = 0; i < needCount; ++i) {
    if (dots[i]) dots[i]->Owner().SetActive(true);
  }
  return dots;
}

// Sprite, material and sorting are read only here, so later changes to them reach new dots alone;
// UpdateDot writes the colour again each time.
Ref<SpriteRenderer> LineDotsPainter::CreateDot(Object& parent) const {
  const Ref<SpriteRenderer> dot = Object::Create("dot", parent)->Add<SpriteRenderer>();
  dot->sprite = dotSprite;
  if (dotMaterialOverride) dot->material = dotMaterialOverride;
  dot->sortingLayerName = sortingLayerName;
  dot->sortingOrder = sortingOrder;
  dot->color = dotColor;
  return dot;
}

void LineDotsPainter::UpdateDot(Ref<SpriteRenderer> sr, Vec3 worldPos, float diameter) const {
  // An empty entry still takes its place in the row, so the other dots keep their positions.
  if (!sr) return;
  Object& dot = sr->Owner();
  dot.SetPosition(worldPos);
  if (billboardToCamera && _cam) dot.SetRotation(LookRotation(-_cam->Owner().Forward()));
  // A diameter of zero or less leaves the former scale in place.
  if (diameter > 0) dot.SetLocalScale({diameter, diameter, 1});
  sr->color = dotColor;
}

}  // namespace Quarrow
