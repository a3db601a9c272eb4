/*
 * Fills the LineRenderer on its own object: creation finds or adds one and gives it both points,
 * then PlaceEnd rewrites the last point at once on SetTarget and again in each late update.
 */
#include "engine/graphics/effects/lightning_line.h"

#include "engine/graphics/effects/line_renderer.h"

namespace Quarrow {

void LightningLine::Describe(Schema<LightningLine>& s) {
  s.Setting("target", &LightningLine::mTarget);
  s.Setting("offset", &LightningLine::offset).Tooltip("加在两个端点上");
  s.Setting("reach", &LightningLine::reach).Tooltip("没有目标时闪电的终点");
}

void LightningLine::SetTarget(Ref<Object> target) {
  mTarget = target;
  PlaceEnd();
}

void LightningLine::OnCreate() {
  const Ref<LineRenderer> line = Owner().GetOrAdd<LineRenderer>();
  line->useWorldSpace = true;
  line->points.assign(2, Owner().Position() + offset);
  PlaceEnd();
}

void LightningLine::OnLateUpdate() { PlaceEnd(); }

void LightningLine::PlaceEnd() {
  const Ref<LineRenderer> line = Owner().Get<LineRenderer>();
  // With fewer than two points, back() would be the bolt's start, or nothing at all.
  if (!line || line->points.size() < 2) return;
  if (mTarget) {
    // Remembered so that losing the target does not make the end jump to `reach`.
    mHadTarget = true;
    line->points.back() = mTarget->Position() + offset;
  } else if (!mHadTarget) {
    line->points.back() = Owner().WorldPose().ToOuter(reach) + offset;
  }
}

}  // namespace Quarrow
