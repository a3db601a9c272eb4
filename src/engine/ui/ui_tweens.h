// Tweens of the things that a UI animates. The target is the component: KillTweensOf takes that.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Quarrow {

Tween TweenAnchoredPosition(Ref<RectTransform> target, Vec2 end, float seconds);
Tween TweenAnchoredY(Ref<RectTransform> target, float end, float seconds);
Tween TweenAnchoredShake(Ref<RectTransform> target, Shake shake, float seconds);

Tween TweenColor(Ref<Graphic> target, Color end, float seconds);
Tween TweenAlpha(Ref<Graphic> target, float end, float seconds);
Tween TweenAlpha(Ref<CanvasGroup> target, float end, float seconds);

}  // namespace Quarrow
