/*
 * Turns a controller's node into states, tracks and transitions, and works out what a track's keys
 * give at a time. Reading resolves names to indices once: state names into `states`, and track
 * keys into `paths`, which all the states share. ReadFrom therefore lists the state names before
 * it reads any state's body. ReadKeys makes sure that times rise, and OffsetAt and ActiveAt lean
 * on that order to find their place by binary search. ToNode hands back the node as it was read,
 * not one rebuilt from the members.
 */
#include "engine/graphics/models/animator_controller.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/value_type.h"

namespace Quarrow {
namespace {

template <class Value>
using Keys = std::vector<AnimatorController::Key<Value>>;

template <class Value>
Keys<Value> ReadKeys(const Node& node, float length) {
  Keys<Value> keys;
  if (node.IsList()) {
    // Three items over a length of 0.6 lie 0.3 apart, at 0, 0.3 and 0.6. The max keeps a single
    // item, which lands at 0, from dividing by zero.
    const float spacing = length / std::max(Count(node.Items()) - 1, 1);
    for (const Node& item : node.Items()) {
      keys.push_back({spacing * Count(keys), ReadAs<Value>(item)});
    }
    return keys;
  }
  for (const Node& entry : node.Entries()) {
    const std::optional<float> time = ParseFloat(entry.key);
    // Rising times are what the search in FirstKeyAfter needs, and two equal ones would make
    // ValueAt divide by zero.
    if (!time || (!keys.empty() && *time <= keys.back().time)) {
      entry.Fail("a key's time is a number, later than the one before");
    }
    keys.push_back({*time, ReadAs<Value>(entry)});
  }
  return keys;
}

// A key at exactly `time` counts as reached, so the result is the one after it.
template <class Value>
auto FirstKeyAfter(const Keys<Value>& keys, float time) {
  return std::ranges::upper_bound(keys, time, {}, &AnimatorController::Key<Value>::time);
}

// Needs at least one key, and holds the first and last values outside their times. Between keys at
// 0 and 0.3, a time of 0.1 hands a third to the ease.
Vec3 ValueAt(const Keys<Vec3>& keys, float time, Ease ease) {
  const auto next = FirstKeyAfter(keys, time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const auto& last = next[-1];
  return Lerp(last.value, next->value,
              ApplyEase(ease, (time - last.time) / (next->time - last.time)));
}

[[noreturn]] void FailUnknown(const Node& entry, std::string_view owner) {
  entry.Fail(Format("{0} has no setting '{1}'", owner, entry.key));
}

}  // namespace

Pose AnimatorController::Track::OffsetAt(float time) const {
  Pose offset;
  if (!position.empty()) offset.position = ValueAt(position, time, ease);
  // The Euler angles are blended before they become a rotation, so keys from 0 to 360 degrees make
  // a full turn.
  if (!rotation.empty()) offset.rotation = FromEuler(ValueAt(rotation, time, ease));
  if (!scale.empty()) offset.scale = ValueAt(scale, time, ease);
  return offset;
}

std::optional<bool> AnimatorController::Track::ActiveAt(float time) const {
  const auto next = FirstKeyAfter(active, time);
  // Before the first key, or without keys, the track has no say.
  if (next == active.begin()) return {};
  return next[-1].value;
}

std::optional<int> AnimatorController::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  if (found == states.end()) return {};
  return static_cast<int>(found - states.begin());
}

void AnimatorController::ReadFrom(const Node& node, const Place&) {
  const std::vector<Node>& stateNodes = node.Require("states").Entries();
  // With all the names in place, `next` may name a state further down. The vector also has to stop
  // growing before ReadState is given references into it.
  for (const Node& state : stateNodes) states.push_back({state.key});
  for (int i = 0; i < Count(states); ++i) ReadState(stateNodes[i], states[i]);
  for (const Node& entry : node.Entries()) {
    if (entry.key == "transitions") {
      for (const Node& item : entry.Items()) transitions.push_back(ReadTransition(item));
    } else if (entry.key != "states") {
      FailUnknown(entry, "a controller");
    }
  }
  mSource = std::make_shared<Node>(node);
}

Node AnimatorController::ToNode(const Place&) const { return mSource ? *mSource : Node(); }

int AnimatorController::ReadStateName(const Node& node) const {
  const std::optional<int> state = FindState(node.Text());
  if (!state) node.Fail(Format("there is no state '{0}'", node.Text()));
  return *state;
}

void AnimatorController::ReadState(const Node& node, State& state) {
  // Read first, wherever it stands in the node, because keys given as a list are spread over it.
  if (const Node* length = node.Find("length")) {
    state.length = ReadAs<float>(*length);
    if (state.length <= 0) length->Fail("a state's length must be above 0");
  }
  for (const Node& entry : node.Entries()) {
    if (entry.key == "loop") {
      state.loop = ReadAs<bool>(entry);
    } else if (entry.key == "next") {
      state.next = ReadStateName(entry);
    } else if (entry.key == "tracks") {
      for (const Node& track : entry.Entries()) {
        state.tracks.push_back(ReadTrack(track, state.length));
      }
    } else if (entry.key != "length") {
      FailUnknown(entry, "a state");
    }
  }
}

AnimatorController::Track AnimatorController::ReadTrack(const Node& node, float length) {
  Track track;
  // A new path gives an index one past the end, which is where it is then added: after `Body` and
  // `Body/LegL`, `Flash` gets 2.
  track.target = static_cast<int>(std::ranges::find(paths, node.key) - paths.begin());
  if (track.target == Count(paths)) paths.push_back(node.key);
  for (const Node& entry : node.Entries()) {
    if (entry.key == "position") {
      track.position = ReadKeys<Vec3>(entry, length);
    } else if (entry.key == "rotation") {
      track.rotation = ReadKeys<Vec3>(entry, length);
    } else if (entry.key == "scale") {
      track.scale = ReadKeys<Vec3>(entry, length);
    } else if (entry.key == "active") {
      track.active = ReadKeys<bool>(entry, length);
    } else if (entry.key == "ease") {
      track.ease = ReadAs<Ease>(entry);
    } else {
      FailUnknown(entry, "a track");
    }
  }
  return track;
}

AnimatorController::Transition AnimatorController::ReadTransition(const Node& node) const {
  Transition transition;
  transition.to = ReadStateName(node.Require("to"));
  for (const Node& entry : node.Entries()) {
    if (entry.key == "from") {
      transition.from = ReadStateName(entry);
    } else if (entry.key == "trigger") {
      transition.trigger = entry.Text();
    } else if (entry.key == "when") {
      transition.when = entry.Text();
    } else if (entry.key == "unless") {
      transition.unless = entry.Text();
    } else if (entry.key != "to") {
      FailUnknown(entry, "a transition");
    }
  }
  return transition;
}

}  // namespace Quarrow
