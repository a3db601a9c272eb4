/*
 * Each tween here pairs a way to read a component's property with a way to write it, and passes
 * both to the tween engine. Most go through TweenProperty, while the shake has no end value and
 * calls TweenShake itself.
 */
#include "engine/ui/ui_tweens.h"

namespace Quarrow {
namespace {

template <class Value, class Target, class Get, class Set>
Tween TweenProperty(Ref<Target> target, Get get, Set set, Value end, float seconds) {
  // The lambdas copy the Ref and the accessors, since they outlive this call. std::invoke accepts
  // member functions and plain lambdas alike.
  return TweenValue<Value>(
      target, [=] { return std::invoke(get, *target); },
      [=](Value value) { std::invoke(set, *target, value); }, end, seconds);
}

}  // namespace

Tween TweenAnchoredPosition(Ref<RectTransform> target, Vec2 end, float seconds) {
  return TweenProperty(target, &RectTransform::AnchoredPosition,
                       &RectTransform::SetAnchoredPosition, end, seconds);
}

Tween TweenAnchoredY(Ref<RectTransform> target, float end, float seconds) {
  const auto y = [](const RectTransform& transform) { return transform.AnchoredPosition().y; };
  // SetAnchoredY reads x afresh at each write, so something else may move x meanwhile.
  return TweenProperty(target, y, &RectTransform::SetAnchoredY, end, seconds);
}

Tween TweenAnchoredShake(Ref<RectTransform> target, Shake shake, float seconds) {
  return TweenShake(
      target, [=] { return target->AnchoredPosition(); },
      [=](Vec2 position) { target->SetAnchoredPosition(position); }, shake, seconds);
}

// This writes alpha as well, so it competes with a TweenAlpha on the same graphic.
Tween TweenColor(Ref<Graphic> target, Color end, float seconds) {
  return TweenProperty(target, &Graphic::GetColor, &Graphic::SetColor, end, seconds);
}

Tween TweenAlpha(Ref<Graphic> target, float end, float seconds) {
  const auto alpha = [](const Graphic& graphic) { return graphic.GetColor().a; };
  return TweenProperty(target, alpha, &Graphic::SetAlpha, end, seconds);
}

Tween TweenAlpha(Ref<CanvasGroup> target, float end, float seconds) {
  return TweenProperty(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, seconds);
}

}  // namespace Quarrow
