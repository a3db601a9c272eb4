/*
 * Plays one state of a controller at a time. OnUpdate moves the clock on, follows `next` or a
 * transition, and under an Overlay lets MoveTargets pose the objects themselves. AddChanges
 * instead reports the current offsets and leaves the objects untouched. Both go through
 * FindTargets, which ties the controller's paths to objects below the owner.
 */
#include "engine/graphics/models/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/graphics/overlay.h"
#include "engine/scene/game_time.h"

namespace Quarrow {

void Animator::Describe(Schema<Animator>& s) {
  s.Setting("controller", &Animator::controller);
  s.Setting("speed", &Animator::speed).Range(0, 4);
  s.Setting("realTime", &Animator::realTime).Tooltip("不受时间缩放影响");
}

void Animator::Play(std::string_view state) {
  if (!controller) return;
  if (const std::optional<int> found = controller->FindState(state)) {
    Enter(*found);
  } else {
    Log::Warning("The animator of {0} has no state '{1}'", Owner().Name(), state);
  }
}

std::string_view Animator::StateName() const {
  const AnimatorController::State* state = CurrentState();
  return state ? state->name : std::string_view();
}

void Animator::SetBool(std::string_view name, bool value) {
  // Removed first, so that a name is held once however often it is set.
  std::erase(mSetParameters, name);
  if (value) mSetParameters.emplace_back(name);
}

bool Animator::GetBool(std::string_view name) const { return Holds(mSetParameters, name); }

void Animator::AddChanges(std::vector<Change>& changes) {
  const AnimatorController::State* state = CurrentState();
  if (!state) return;
  FindTargets();
  for (const AnimatorController::Track& track : state->tracks) {
    if (const Object* object = mTargets[track.target].object.Get()) {
      // A track that says nothing about activity gives an empty optional, which does not equal
      // false, so the object is not reported as hidden.
      changes.push_back({object, track.OffsetAt(mTime), track.ActiveAt(mTime) == false});
    }
  }
}

void Animator::OnUpdate() {
  const AnimatorController::State* state = CurrentState();
  if (!state) return;
  mTime += (realTime ? Time::RealDelta() : Time::Delta()) * speed;
  if (mTime >= state->length) {
    if (state->next) {
      Enter(*state->next);
    } else {
      // A loop keeps what ran over: with a length of 2, 2.1 becomes 0.1. Other states hold their
      // end.
      mTime = state->loop ? std::fmod(mTime, state->length) : state->length;
    }
  }
  // Comes before the objects are moved, so that a new state shows in the same update.
  TakeTransition();

  // Asked late, since a copy may be put into an overlay after it is made.
  if (!mMovesObjects) mMovesObjects = static_cast<bool>(Owner().GetInParents<Overlay>());
  if (*mMovesObjects) MoveTargets();
}

void Animator::OnDisable() {
  mState = 0;
  mTime = 0;
}

const AnimatorController::State* Animator::CurrentState() const {
  // The index may come from an earlier controller with more states, so it is checked each time.
  return controller && HasIndex(controller->states, mState) ? &controller->states[mState] : nullptr;
}

void Animator::Enter(int state) {
  mState = state;
  mTime = 0;
}

void Animator::TakeTransition() {
  // The first that fits wins, so the order of the list is their priority. At most one is taken in
  // an update.
  for (const auto& [from, to, trigger, when, unless] : controller->transitions) {
    // Only a trigger starts the current state afresh.
    const bool open = from.value_or(mState) == mState && (to != mState || !trigger.empty());
    if (open && (trigger.empty() || GetBool(trigger)) && (when.empty() || GetBool(when)) &&
        !GetBool(unless)) {
      // A trigger is used up by the transition it opens; until then it stays set.
      SetBool(trigger, false);
      Enter(to);
      return;
    }
  }
}

void Animator::FindTargets() {
  if (mTargetsOf == controller) return;
  mTargetsOf = controller;
  mTargets.clear();
  for (const std::string& path : controller->paths) {
    // An entry is added even when no object is found, since a track's `target` is an index into
    // this list.
    mTargets.push_back({Owner().FindChild(path)});
  }
}

void Animator::MoveTargets() {
  FindTargets();
  const auto& tracks = CurrentState()->tracks;
  for (int i = 0; i < Count(mTargets); ++i) {
    Target& target = mTargets[i];
    if (!target.object) continue;
    const auto track = std::ranges::find(tracks, i, &AnimatorController::Track::target);
    if (track != tracks.end()) {
      target.Apply(track->OffsetAt(mTime), track->ActiveAt(mTime));
    } else if (target.rest) {
      // The state has no track for this object, so it goes back to rest once. Forgetting the rest
      // lets the next track start from whatever pose the object has by then.
      target.Apply({}, {});
      target.rest.reset();
    }
  }
}

void Animator::Target::Apply(const Pose& offset, std::optional<bool> active) {
  if (!rest) rest = {object->LocalPose(), object->IsActiveSelf()};
  const Pose pose = Offset(rest->pose, offset);
  object->SetLocalRotation(pose.rotation);
  object->SetLocalScale(pose.scale);

  // By the difference, since a layout may have moved the object meanwhile.
  if (offset.position != shift) {
    // If the last shift was 3 and the offset is now 5, the object moves by 2 from wherever it
    // stands.
    object->SetLocalPosition(object->LocalPosition() + offset.position - shift);
    shift = offset.position;
  }
  // When the last call set the activity and this one has no say, the resting value is put back
  // once; after that it is left alone.
  if (active || switched) object->SetActive(active.value_or(rest->active));
  switched = active.has_value();
}

}  // namespace Quarrow
