// The states of an animator, with their keyframes and the ways between them:
//
//   states:                       # The first is where an animator begins.
//     Idle:
//     Walk:
//       length: 0.6               # Seconds.
//       loop: true
//       tracks:                   # By path from the animator's object; one that is missing is
//         Body/LegL:              # skipped, so that models can share a controller.
//           rotation: [[30, 0, 0], [-30, 0, 0], [30, 0, 0]]   # A list is spread over the length.
//         Body:
//           position: {0: 0, 0.15: [0, 0.1, 0], 0.3: 0}       # A map gives each key its time.
//           ease: OutQuad         # From key to key; InOutSine when left out.
//     Attack: {length: 0.3, next: Idle, tracks: {Flash: {active: {0: true, 0.2: false}}}}
//   transitions:                  # The first that applies is taken. No `from` means any state.
//     - {to: Attack, trigger: Attack}
//     - {from: Idle, to: Walk, when: Run}
//     - {from: Walk, to: Idle, unless: Run}
//
// Keys are relative to an object's own pose: `position` is added, `rotation` (Euler angles) turns
// it further and `scale` multiplies. A state that ends without a `next` holds its last keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/asset.h"
#include "engine/tween/ease.h"

namespace Quarrow {

struct Node;
struct Place;

class AnimatorController final : public Resource {
 public:
  template <class Value>
  struct Key {
    float time;
    Value value;
  };

  struct Track {
    Pose OffsetAt(float time) const;
    std::optional<bool> ActiveAt(float time) const;

    int target = 0;  // Among `paths`.
    Ease ease = Ease::InOutSine;
    std::vector<Key<Vec3>> position, rotation, scale;
    std::vector<Key<bool>> active;
  };

  struct State {
    std::string name;
    float length = 1;
    bool loop = false;
    std::optional<int> next;
    std::vector<Track> tracks;
  };

  struct Transition {
    std::optional<int> from;
    int to = 0;
    std::string trigger, when, unless;
  };

  std::optional<int> FindState(std::string_view name) const;

  void ReadFrom(const Node& node, const Place& place);
  Node ToNode(const Place& place) const;

  std::vector<State> states;
  std::vector<Transition> transitions;
  std::vector<std::string> paths;  // Of everything that some track moves.

 private:
  int ReadStateName(const Node& node) const;
  void ReadState(const Node& node, State& state);
  Track ReadTrack(const Node& node, float length);
  Transition ReadTransition(const Node& node) const;

  std::shared_ptr<const Node> mSource;
};

}  // namespace Quarrow
