/*
 * Records a UI object's scale, rotation, anchored position and colour, and puts them back later.
 * Restore needs a pose that CaptureAfterLayout has filled, as it uses the object without asking.
 */
#include "ui_effects/rest_pose.h"

#include "engine/ui/layout_group.h"

namespace Quarrow {
namespace {

Ref<LayoutGroup> LayoutAround(const Object& object) {
  // Looks at the direct parent only; a layout further up is not considered.
  return object.Parent() ? object.Parent()->Get<LayoutGroup>() : nullptr;
}

}  // namespace

RestPose RestPose::CaptureAfterLayout(Object& subject, Ref<Graphic> tinted) {
  if (const Ref<LayoutGroup> layout = LayoutAround(subject)) layout->Refresh();
  RestPose pose;
  pose.object = subject;
  pose.rectTransform = subject.Get<RectTransform>();
  pose.graphic = tinted;
  pose.originalScale = subject.LocalScale();
  pose.originalRotation = subject.Rotation();
  // Without a rectangle or a graphic the defaults stay in the pose, and Restore skips those parts.
  if (pose.rectTransform) pose.originalPosition = pose.rectTransform->AnchoredPosition();
  if (pose.graphic) pose.originalColor = pose.graphic->GetColor();
  return pose;
}

void RestPose::Restore() const {
  object->SetLocalScale(originalScale);
  if (rectTransform) rectTransform->SetAnchoredPosition(originalPosition);
  if (graphic) graphic->SetColor(originalColor);

  // A layout has the last word: it may have moved the object since, to make room for others.
  if (const Ref<LayoutGroup> layout = LayoutAround(*object)) layout->Rearrange();
}

void RestPose::RestoreRotation() const { object->SetRotation(originalRotation); }

}  // namespace Quarrow
