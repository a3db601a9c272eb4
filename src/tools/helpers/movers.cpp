/*
 * Moves or turns an object by a speed per second times the game time of the frame, so the pace
 * doesn't hang on the frame rate. AutoMove keeps a flag for the point it is heading to and flips
 * it on arrival. AutoRotate keeps no state but the rotation itself.
 */
#include "tools/helpers/movers.h"

#include "engine/scene/game_time.h"

namespace Quarrow {
namespace {

constexpr float kTurningDistance = 0.1f;

}  // namespace

void AutoMove::Describe(Schema<AutoMove>& s) {
  s.Setting("oriPos", &AutoMove::oriPos);
  s.Setting("desPos", &AutoMove::desPos);
  s.Setting("moveSpeed", &AutoMove::moveSpeed).Tooltip("每秒移动的距离");
}

void AutoMove::OnFirstFrame() {
  mTarget = Owner().Child(0);
  mDir = Normalized(desPos - oriPos);
}

void AutoMove::OnUpdate() {
  const Vec3 heading = mMoveToDes ? mDir : -mDir;
  mTarget->SetPosition(mTarget->Position() + heading * moveSpeed * Time::Delta());

  // A long step may carry it over the point without ever coming near.
  const Vec3 remaining = (mMoveToDes ? desPos : oriPos) - mTarget->Position();
  // With the point at 10 and a step from 9.5 to 10.5, what remains is -0.5 along the heading.
  const bool passed = glm::dot(remaining, heading) < 0;
  if (passed || glm::length(remaining) < kTurningDistance) mMoveToDes = !mMoveToDes;
}

void AutoRotate::Describe(Schema<AutoRotate>& s) {
  s.Setting("rotateSpeed", &AutoRotate::rotateSpeed).Tooltip("每秒旋转的角度");
  s.Setting("axis", &AutoRotate::axis);
}

void AutoRotate::OnUpdate() {
  switch (axis) {
    case ERotateAxis::Up:
      return TurnAbout(Owner().Up());
    case ERotateAxis::Right:
      return TurnAbout(Owner().Right());
    case ERotateAxis::Forward:
      return TurnAbout(Owner().Forward());
  }
}

void AutoRotate::TurnAbout(Vec3 direction) {
  const Quat turn = AngleAxis(-rotateSpeed * Time::Delta(), direction);
  // Normalising each time keeps rounding errors from building up over many frames.
  Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
}

}  // namespace Quarrow
