/*
 * Builds tweens by handing TweenPlayer a length and a begin function, and adjusts the resulting
 * timelines through the Tween handle. The begin function runs when the timeline is first shown
 * past its delay; it reads the start value and returns the mover, which sets the value for each
 * eased progress. A timeline without one moves nothing itself: it is a sequence or a plain wait.
 * Handles hold weak pointers, so their methods lock first and do nothing once the timeline is
 * gone.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "engine/tween/timeline.h"

namespace Quarrow {
namespace {

Tween Play(Ref<Entity> target, float seconds, std::function<Mover()> begin = {}) {
  return TweenPlayer::Current().Play(target, seconds, std::move(begin));
}

// The offsets that a shake passes through, from rest to rest.
std::vector<Vec2> ShakePath(Shake shake, float seconds) {
  constexpr int kMostSwings = 1000;
  // Ten vibrations a second over half a second give 5 swings. At least 2 are needed for the path
  // to leave rest at all, as only swings - 1 points lie away from it.
  const int swings =
      std::clamp(RoundToInt(static_cast<float>(shake.vibrations) * seconds), 2, kMostSwings);
  Generator random(Time::FrameCount());
  float degrees = random.Range(0.f, 360.f);

  std::vector<Vec2> path{Vec2(0)};
  for (int swing = 0; swing < swings - 1; ++swing) {
    // With strength 1 and 5 swings the reaches are 1, 0.8, 0.6 and 0.4, and then the path returns
    // to rest.
    const float reach =
        shake.strength * (1 - static_cast<float>(swing) / static_cast<float>(swings));
    path.emplace_back(AngleAxis(degrees, kForward) * kRight * reach);
    degrees += 180 + random.Range(-shake.randomness, shake.randomness);
  }
  path.emplace_back(0);
  return path;
}

// The outer lambda runs once, at the beginning, and fixes the start; the inner one is the mover
// and keeps its own copies of everything.
template <class Getter, class Setter>
Tween TweenVector(Ref<Object> target, Getter get, Setter set, Vec3 end, float seconds) {
  return Play(target, seconds, [=]() -> Mover {
    return [=, start = std::invoke(get, *target)](float t) {
      // At exactly 1 the end is set as given, so that rounding in Lerp cannot leave the value
      // beside it.
      std::invoke(set, *target, t == 1 ? end : Lerp(start, end, t));
    };
  });
}

}  // namespace

Tween Tween::SetEase(Ease ease, Elasticity elasticity) const {
  if (const auto timeline = mTimeline.lock()) {
    std::tie(timeline->ease, timeline->elasticity) = std::pair(ease, elasticity);
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // The comparison also turns a NaN into no delay.
  if (const auto timeline = mTimeline.lock()) timeline->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::SetLoops(int count, Repeat repeat) const {
  if (const auto timeline = mTimeline.lock()) {
    // Every negative count becomes kEndless, the one value that Timeline tests for.
    timeline->loops = count < 0 ? kEndless : std::max(count, 1);
    timeline->repeat = repeat;
  }
  return *this;
}

Tween Tween::InRealTime() const {
  if (const auto timeline = mTimeline.lock()) timeline->realTime = true;
  return *this;
}

Tween Tween::SetId(std::int64_t id) const {
  if (const auto timeline = mTimeline.lock()) timeline->id = id;
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (const auto timeline = mTimeline.lock()) timeline->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (const auto timeline = mTimeline.lock()) timeline->onComplete = std::move(callback);
  return *this;
}

// The sequence measures a tween as it takes it in, so set the tween's delay and loops first: later
// changes do not move what follows. An endless tween is cut to one loop.
Tween Tween::Append(const Tween& tween) const {
  if (const auto timeline = mTimeline.lock()) timeline->Append(tween.mTimeline.lock(), 0);
  return *this;
}

Tween Tween::Join(const Tween& tween) const {
  if (const auto timeline = mTimeline.lock()) timeline->Join(tween.mTimeline.lock());
  return *this;
}

Tween Tween::AppendPause(float seconds) const {
  // After a tween of 1 second and a pause of 0.5, the next Append starts at 1.5, but a Join starts
  // at 1, with the pause.
  if (const auto timeline = mTimeline.lock()) timeline->Append(nullptr, seconds);
  return *this;
}

bool Tween::IsActive() const {
  const auto timeline = mTimeline.lock();
  return timeline && timeline->IsAlive();
}

void Tween::Kill(Finish finish) const {
  if (const auto timeline = mTimeline.lock()) timeline->Kill(finish);
}

// Starts with no length; the parts and pauses that are added stretch it.
Tween Sequence(Ref<Entity> target) { return Play(target, 0); }

Tween DelayedCall(Ref<Entity> target, float realSeconds, std::function<void()> callback) {
  return Play(target, realSeconds).InRealTime().OnComplete(std::move(callback));
}

// The type_identity wrappers leave T to be deduced from `end` alone, so callers can pass plain
// lambdas for the other two.
template <class T>
Tween TweenValue(Ref<Entity> target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T end, float seconds) {
  return Play(target, seconds, [=]() -> Mover {
    return [=, start = get()](float t) { set(t == 1 ? end : Lerp(start, end, t)); };
  });
}

// The template's body is visible only here, so a further type needs its own line below to link.
template Tween TweenValue(Ref<Entity>, std::function<float()>, std::function<void(float)>, float,
                          float);
template Tween TweenValue(Ref<Entity>, std::function<Vec2()>, std::function<void(Vec2)>, Vec2,
                          float);
template Tween TweenValue(Ref<Entity>, std::function<Vec3()>, std::function<void(Vec3)>, Vec3,
                          float);
template Tween TweenValue(Ref<Entity>, std::function<Color()>, std::function<void(Color)>, Color,
                          float);

Tween TweenShake(Ref<Entity> target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                 Shake shake, float seconds) {
  // The path is made together with the rest position when the run begins, not when the tween is
  // requested.
  const auto begin = [=, get = std::move(get), set = std::move(set)]() -> Mover {
    return [=, rest = get(), path = ShakePath(shake, seconds)](float t) {
      // Only the fraction of t counts, so incremental loops replay the path, and t = 1 lands on
      // its first point, which is rest like the last. With 5 swings, t = 0.5 gives 2.5: halfway
      // through swing 2, which OutQuad puts at three quarters of the way.
      const float along = (t - std::floor(t)) * static_cast<float>(Count(path) - 1);
      // Keeps swing + 1 inside the path if rounding brings `along` to its very end.
      const int swing = std::min(FloorToInt(along), Count(path) - 2);
      const float eased = ApplyEase(Ease::OutQuad, along - static_cast<float>(swing));
      set(rest + Lerp(path[swing], path[swing + 1], eased));
    };
  };
  // Each swing is eased by itself, so the run as a whole stays linear to give all swings equal
  // time.
  return Play(target, seconds, begin).SetEase(Ease::Linear);
}

Tween TweenScale(Ref<Object> target, Vec3 end, float seconds) {
  const auto set = [](Object& object, Vec3 scale) { object.SetLocalScale(scale); };
  return TweenVector(target, &Object::LocalScale, set, end, seconds);
}

Tween TweenScale(Ref<Object> target, float end, float seconds) {
  return TweenScale(target, Vec3(end), seconds);
}

Tween TweenPosition(Ref<Object> target, Vec3 end, float seconds) {
  return TweenVector(target, &Object::Position, &Object::SetPosition, end, seconds);
}

Tween TweenPositionY(Ref<Object> target, float end, float seconds) {
  const auto setY = [](Object& object, Vec3 to) {
    // Read afresh at each step, so that whatever else moves the object in x and z keeps its
    // effect.
    const Vec3 now = object.Position();
    object.SetPosition({now.x, to.y, now.z});
  };
  return TweenVector(target, &Object::Position, setY, kUp * end, seconds);
}

Tween TweenLocalPosition(Ref<Object> target, Vec3 end, float seconds) {
  return TweenVector(target, &Object::LocalPosition, &Object::SetLocalPosition, end, seconds);
}

Tween TweenRotation(Ref<Object> target, Vec3 worldEuler, float seconds) {
  return Play(target, seconds, [=, end = FromEuler(worldEuler)]() -> Mover {
    return [=, start = target->Rotation()](float t) { target->SetRotation(Slerp(start, end, t)); };
  });
}

Tween TweenSpin(Ref<Object> target, float degrees, float seconds) {
  return Play(target, seconds, [=]() -> Mover {
    // Turns from the fixed start by a scaled angle, so rounding does not build up and 720 degrees
    // makes two full turns, which a Slerp between the end rotations would lose.
    return [=, start = target->LocalRotation()](float t) {
      target->SetLocalRotation(start * AngleAxis(degrees * t, kForward));
    };
  });
}

// KillWhere passes over tweens that a sequence has taken in; they end with the sequence, which is
// matched by its own target.
void KillTweensOf(Ref<Entity> target, Finish finish) {
  TweenPlayer::Current().KillWhere([&](const Timeline& t) { return t.target == target; }, finish);
}

// A tween that was given no id matches none, since an empty optional equals no number.
void KillTweensWithId(std::int64_t id, Finish finish) {
  TweenPlayer::Current().KillWhere([id](const Timeline& t) { return t.id == id; }, finish);
}

}  // namespace Quarrow
