#include "engine/tween/timeline.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/scene/guard.h"

namespace Quarrow {
namespace {

// Frames that add up to a tween's length but for rounding end it.
constexpr double kTolerance = 1e-6;

}  // namespace

void Timeline::Advance(float seconds) {
  mElapsed += seconds;
  const bool ends = loops != kEndless && mElapsed + kTolerance >= Length();
  if (ends) {
    Kill(Finish::Complete);
  } else {
    Seek(mElapsed, 0);
  }
}

void Timeline::Kill(Finish finish) {
  if (!IsAlive()) return;
  const bool completes = finish == Finish::Complete && loops != kEndless;
  if (completes) Seek(Length(), 0);
  if (!std::exchange(mKilled, true) && completes && onComplete) onComplete();
}

void Timeline::Append(std::shared_ptr<Timeline> part, float pause) {
  mLatestStart = mLoopLength;
  mLoopLength += std::max(pause, 0.f);
  Join(std::move(part));
}

void Timeline::Join(std::shared_ptr<Timeline> part) {
  if (!part || part->isPart || part.get() == this) return;
  part->isPart = true;
  part->loops = std::max(part->loops, 1);
  mLoopLength = std::max(mLoopLength, mLatestStart + part->Length());
  mParts.push_back({mLatestStart, std::move(part)});
}

// `outerLaps` counts the incremental loops that the sequences around this one have finished.
void Timeline::Seek(double time, int outerLaps) {
  mShownTime = time;
  if (time < delay) return;

  const bool ended = (loops != kEndless && time >= Length()) || mLoopLength == 0;
  const int loop = ended ? std::max(loops, 1) - 1 : TruncateToInt((time - delay) / mLoopLength);
  const auto runsBack = [this](int index) { return repeat == Repeat::Yoyo && index % 2 == 1; };
  const auto lapsBefore = [&](int index) {
    return outerLaps + (repeat == Repeat::Incremental ? index : 0);
  };
  const double forward = ended ? 1 : (time - delay) / mLoopLength - loop;
  const double progress = runsBack(loop) ? 1 - forward : forward;

  if (mBegin) mMover = std::exchange(mBegin, {})();
  if (mMover) {
    mMover(static_cast<float>(lapsBefore(loop)) +
           ApplyEase(ease, static_cast<float>(progress), elasticity));
  } else {
    // A loop that was left is played out first, so that every part begins from the right value.
    if (loop != mLoop) SeekParts(runsBack(mLoop) ? 0 : mLoopLength, lapsBefore(mLoop));
    mLoop = loop;
    SeekParts(progress * mLoopLength, lapsBefore(loop));
  }
  if (onUpdate && !mKilled) RunUpdateCallback();
}

// Out of its place while it runs, since it may complete this very tween, which seeks again.
void Timeline::RunUpdateCallback() {
  std::function<void()> callback = std::exchange(onUpdate, {});
  callback();
  if (!onUpdate) onUpdate = std::move(callback);
}

void Timeline::SeekParts(double time, int laps) {
  const bool newLap = std::exchange(mLaps, laps) != laps;

  // Going back, the parts undo their work from the last to the first.
  const bool back = time < std::exchange(mPartsTime, time);
  for (int i = 0; i < Count(mParts) && !mKilled; ++i) {
    const Part part = mParts[back ? Count(mParts) - 1 - i : i];
    Timeline& timeline = *part.timeline;
    const double own = time - part.start;
    const bool begun = timeline.mShownTime >= timeline.delay;
    if (!timeline.IsAlive() || (own < timeline.delay && !begun)) continue;

    const bool atEnd = own + kTolerance >= timeline.Length();
    const double shown = atEnd ? timeline.Length() : std::max<double>(own, timeline.delay);
    if (shown == timeline.mShownTime && !newLap) continue;
    timeline.Seek(shown, laps);
    if (atEnd && !back && timeline.onComplete) timeline.onComplete();
  }
}

Tween TweenPlayer::Play(Ref<Entity> target, float seconds, std::function<Mover()> begin) {
  return Tween(
      mTimelines.emplace_back(std::make_shared<Timeline>(*target, seconds, std::move(begin))));
}

void TweenPlayer::KillWhere(const std::function<bool(const Timeline&)>& chosen, Finish finish) {
  for (std::size_t i = 0, count = mTimelines.size(); i < count; ++i) {
    Timeline& timeline = *mTimelines[i];
    if (!timeline.isPart && chosen(timeline)) timeline.Kill(finish);
  }
}

void TweenPlayer::Animate() {
  const FrameTime& time = World::Current().time;

  // What a callback starts plays from the next frame.
  for (std::size_t i = 0, count = mTimelines.size(); i < count; ++i) {
    Timeline& timeline = *mTimelines[i];
    if (timeline.isPart || !timeline.IsAlive()) continue;
    try {
      timeline.Advance(timeline.realTime ? time.realDelta : time.delta);
    } catch (const std::exception& failure) {
      LogFailure(timeline.target.Get(), failure);
      timeline.Kill(Finish::Abandon);
    }
  }
  std::erase_if(mTimelines,
                [](const auto& timeline) { return timeline->isPart || !timeline->IsAlive(); });
}

}  // namespace Quarrow
