// Two simple ways to keep something in a scene moving.
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

// Moves its first child to and fro between two points of the world. The child sets off from
// wherever it stands.
class AutoMove final : public Component {
 public:
  static void Describe(Schema<AutoMove>& s);

  void OnFirstFrame() override;
  void OnUpdate() override;

  Vec3 oriPos{0};
  Vec3 desPos{0};
  float moveSpeed = 1;

 private:
  bool mMoveToDes = true;
  Ref<Object> mTarget;
  Vec3 mDir{0};
};

enum class ERotateAxis { Up, Right, Forward };

// Turns its object backwards about an axis. The axis is one of the object's directions in the
// world, but is applied in the object's own frame: an object that is tilted already will tumble.
class AutoRotate final : public Component {
 public:
  static void Describe(Schema<AutoRotate>& s);

  void OnUpdate() override;

  float rotateSpeed = 1;
  ERotateAxis axis = ERotateAxis::Forward;

 private:
  void TurnAbout(Vec3 direction);
};

}  // namespace Quarrow
