// Plays a controller's keyframes on the objects below its own (see animator_controller.h).
//
// In the 3D world it changes only how they are drawn: their real poses stay as they are, so an
// animation never sways a battle, and `active` can only hide what is active. Inside an overlay it
// moves and switches the objects themselves.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/models/animator_controller.h"
#include "engine/scene/component.h"

namespace Quarrow {

class Animator final : public Component {
 public:
  // How the current keys change one object.
  struct Change {
    const Object* object;
    Pose offset;
    bool hidden;
  };

  static void Describe(Schema<Animator>& s);

  // `local` with a change's offset applied.
  static Pose Offset(const Pose& local, const Pose& offset) {
    return {local.position + offset.position, local.rotation * offset.rotation,
            local.scale * offset.scale};
  }

  // From its start. A state that the controller lacks is warned of; without a controller, nothing.
  void Play(std::string_view state);
  std::string_view StateName() const;  // Empty without a controller.

  // Transitions are taken in the next update. A trigger stays set until one uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  void AddChanges(std::vector<Change>& changes);

  void OnUpdate() override;
  void OnDisable() override;  // Goes back to the first state.

  Asset<AnimatorController> controller;
  float speed = 1;
  bool realTime = false;  // Ignores the time scale.

 private:
  struct Target {
    struct Rest {
      Pose pose;
      bool active;
    };

    void Apply(const Pose& offset, std::optional<bool> active);

    Ref<Object> object;
    std::optional<Rest> rest;  // Kept while a track moves it.
    Vec3 shift{0};
    bool switched = false;
  };

  void Enter(int state);
  void TakeTransition();
  void FindTargets();
  void MoveTargets();
  const AnimatorController::State* CurrentState() const;

  int mState = 0;
  float mTime = 0;
  std::optional<bool> mMovesObjects;
  std::vector<std::string> mSetParameters;
  std::vector<Target> mTargets;  // By the controller's paths; found when first needed.
  Asset<AnimatorController> mTargetsOf;
};

}  // namespace Quarrow
