// What a Tween handle stands for: something that can show any moment of its run. A tween of a value
// has a mover; a sequence has parts.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace Quarrow {

// Shows eased progress: 0 is the start and 1 the end, and it may go beyond either.
using Mover = std::function<void(float progress)>;

class Timeline {
 public:
  Timeline(Ref<Entity> target, float seconds, std::function<Mover()> begin)
      : target(target), mLoopLength(seconds > 0 ? seconds : 0), mBegin(std::move(begin)) {}

  bool IsAlive() const { return !mKilled && target; }

  void Advance(float seconds);
  void Kill(Finish finish);

  // In a sequence. `part` is empty for a pause.
  void Append(std::shared_ptr<Timeline> part, float pause);
  void Join(std::shared_ptr<Timeline> part);

  Ref<Entity> target;
  std::optional<std::int64_t> id;
  Ease ease = Ease::OutQuad;
  Elasticity elasticity;
  float delay = 0;
  int loops = 1;
  Repeat repeat = Repeat::Restart;
  bool realTime = false;
  bool isPart = false;  // A sequence plays it, not the frame loop.
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

 private:
  struct Part {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  double Length() const { return delay + mLoopLength * std::max(loops, 1); }
  void Seek(double time, int outerLaps);
  void SeekParts(double time, int laps);
  void RunUpdateCallback();

  double mLoopLength;
  std::function<Mover()> mBegin;  // Reads the start value; called when the run begins.
  Mover mMover;
  std::vector<Part> mParts;
  double mLatestStart = 0;

  double mElapsed = 0;
  double mShownTime = -1;  // Within the whole run, delay included; below 0 before it begins.
  double mPartsTime = 0;
  int mLoop = 0;
  int mLaps = 0;
  bool mKilled = false;
};

// Plays a world's tweens, in the order they were made.
class TweenPlayer final : public Service {
 public:
  static TweenPlayer& Current() { return World::Current().Get<TweenPlayer>(); }

  Tween Play(Ref<Entity> target, float seconds, std::function<Mover()> begin = {});
  void KillWhere(const std::function<bool(const Timeline&)>& chosen, Finish finish);

  void Animate() override;

 private:
  std::vector<std::shared_ptr<Timeline>> mTimelines;
};

}  // namespace Quarrow
