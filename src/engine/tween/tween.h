// Tweens move a value to an end over time. One plays from the next tween phase of the frame loop,
// takes its start value when it begins, and vanishes without completing when its target is
// destroyed. Callbacks may start and kill tweens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace Quarrow {

class Timeline;

enum class Repeat { Restart, Yoyo, Incremental };
inline constexpr int kEndless = -1;

enum class Finish { Abandon, Complete };

// A handle to a tween or a sequence. Everything is harmless on an empty or ended one.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : mTimeline(std::move(timeline)) {}

  Tween SetEase(Ease ease, Elasticity elasticity = {}) const;        // OutQuad unless set.
  Tween SetDelay(float seconds) const;                               // Before the first loop only.
  Tween SetLoops(int count, Repeat repeat = Repeat::Restart) const;  // 0 counts as 1.
  Tween InRealTime() const;
  Tween SetId(std::int64_t id) const;  // An id or tag for KillTweensWithId, usually an Entity's Id.
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  // For a sequence, which takes the tween over and plays it on its own time.
  Tween Append(const Tween& tween) const;  // Starts when all so far have ended.
  Tween Join(const Tween& tween) const;    // Starts with the tween or pause inserted last.
  Tween AppendPause(float seconds) const;

  bool IsActive() const;

  // Completing jumps to the end and runs the completion callback; an endless tween is only killed.
  void Kill(Finish finish = Finish::Abandon) const;

 private:
  std::weak_ptr<Timeline> mTimeline;
};

// Throughout, `target` is the object or component whose destruction ends the tween; an empty one
// raises. A tween goes on while its target is merely inactive.

Tween Sequence(Ref<Entity> target);
Tween DelayedCall(Ref<Entity> target, float realSeconds, std::function<void()> callback);

// For T = float, Vec2, Vec3 and Color.
template <class T>
Tween TweenValue(Ref<Entity> target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T end, float seconds);

// Shakes a point around where it is, ever more gently, and leaves it there.
struct Shake {
  float strength = 1;
  int vibrations = 10;    // A second.
  float randomness = 90;  // Degrees by which a swing may stray from straight back.
};
Tween TweenShake(Ref<Entity> target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                 Shake shake, float seconds);

Tween TweenScale(Ref<Object> target, Vec3 end, float seconds);
Tween TweenScale(Ref<Object> target, float end, float seconds);
Tween TweenPosition(Ref<Object> target, Vec3 end, float seconds);
Tween TweenPositionY(Ref<Object> target, float end, float seconds);  // Leaves x and z alone.
Tween TweenLocalPosition(Ref<Object> target, Vec3 end, float seconds);
Tween TweenRotation(Ref<Object> target, Vec3 worldEuler, float seconds);  // The shortest way.
Tween TweenSpin(Ref<Object> target, float degrees, float seconds);        // Added about local z.

void KillTweensOf(Ref<Entity> target, Finish finish = Finish::Abandon);
void KillTweensWithId(std::int64_t id, Finish finish = Finish::Abandon);

}  // namespace Quarrow
