// Keeps a world's routines and resumes those whose wait is over, in the order they were started.
#pragma once

#include <list>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Quarrow {

class RoutineRunner {
 public:
  explicit RoutineRunner(const FrameTime& time) : mTime(time) {}

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);

  void ResumeDue();

  // A stopped routine may be the one that is executing, so its locals live until this is called.
  void ReleaseEnded();

 private:
  struct Run {
    RoutineId id;
    Component* owner;  // None once the run has ended.
    Routine routine;
    std::int64_t waitFrame = 0;
    double wakeTime = 0;
    bool realTime = false;
  };

  static Wait Advance(Routine& routine);
  static void End(Run& run);
  void Resume(Run& run);
  double Now(bool realTime) const { return realTime ? mTime.realNow : mTime.now; }

  const FrameTime& mTime;
  std::list<Run> mRuns;
  std::uint64_t mLastId = 0;
};

}  // namespace Quarrow
