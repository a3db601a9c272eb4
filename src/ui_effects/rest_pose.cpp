#include "ui_effects/rest_pose.h"

#include "engine/ui/layout_group.h"

namespace Quarrow {
namespace {

Ref<LayoutGroup> LayoutAround(const Object& object) {
  return object.Parent() ? object.Parent()->Get<LayoutGroup>() : nullptr;
}

}  // namespace

RestPose::RestPose(Object& subject, Ref<Graphic> tinted)
    : object(subject),
      rectTransform(subject.Get<RectTransform>()),
      graphic(tinted),
      originalScale(subject.LocalScale()),
      originalRotation(subject.Rotation()) {
  // An animator further up the tree is created before the layout has had its turn.
  if (const Ref<LayoutGroup> layout = LayoutAround(subject)) layout->Refresh();
  if (rectTransform) originalPosition = rectTransform->AnchoredPosition();
  if (graphic) originalColor = graphic->GetColor();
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
