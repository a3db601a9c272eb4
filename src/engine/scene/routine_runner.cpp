#include "engine/scene/routine_runner.h"

#include "engine/scene/guard.h"

namespace Quarrow {
namespace {

// Twelve frames of 1/60 s fall short of 0.2 s or pass it by a rounding error; either way it is
// over.
constexpr double kTolerance = 1e-6;

}  // namespace

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
  if (!owner.Owner().IsActive()) return {};
  ++owner.mRoutineCount;
  Run& run = mRuns.emplace_back(Run{RoutineId{++mLastId}, &owner, std::move(routine)});
  Resume(run);
  return run.id;
}

void RoutineRunner::Stop(RoutineId id) {
  for (Run& run : mRuns) {
    if (run.id == id) End(run);
  }
}

void RoutineRunner::StopAll(const Component& owner) {
  for (Run& run : mRuns) {
    if (run.owner == &owner) End(run);
  }
}

void RoutineRunner::ResumeDue() {
  for (Run& run : mRuns) {
    const bool due = run.waitFrame < mTime.frame && Now(run.realTime) + kTolerance >= run.wakeTime;
    if (run.owner && due) Resume(run);
  }
}

void RoutineRunner::ReleaseEnded() {
  mRuns.remove_if([](const Run& run) { return !run.owner; });
}

void RoutineRunner::End(Run& run) {
  if (run.owner) --std::exchange(run.owner, nullptr)->mRoutineCount;
}

void RoutineRunner::Resume(Run& run) {
  const Component* owner = run.owner;
  const Wait wait = Advance(run.routine);
  run.waitFrame = mTime.frame;
  run.realTime = wait.realTime;
  run.wakeTime = Now(wait.realTime) + wait.seconds;
  if (!run.routine.mHandle.done()) return;

  End(run);
  Guard(owner, [&] { run.routine.RaiseFailure(); });
}

// Runs a routine, or the one it awaits, until it waits for time or ends.
Wait RoutineRunner::Advance(Routine& routine) {
  Routine::promise_type& promise = routine.mHandle.promise();
  do {
    if (promise.inner) {
      const Wait wait = Advance(*promise.inner);
      if (!promise.inner->mHandle.done()) return wait;
      promise.inner = nullptr;
    }
    routine.mHandle.resume();
  } while (promise.inner);
  return promise.wait;
}

}  // namespace Quarrow
