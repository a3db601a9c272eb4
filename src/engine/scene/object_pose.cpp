// An object's pose. The world pose is worked out when it is read, not when something moves.

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Quarrow {

void Object::SetLayer(Layer layer) {
  WorldPose();  // A move that is still unread would keep this change from being told.
  mLayer = layer;
  MarkMoved();
}

void Object::SetLocalPosition(Vec3 position) {
  if (mInterpolated && mActive) {
    const FrameTime& time = World::Current().time;
    if (time.inFixedStep && time.step != mActivationStep) {
      // The first move in a step starts the sum afresh and later ones add to it: moves of 1 and 2
      // in one step make 3.
      if (std::exchange(mMoveStep, time.step) != time.step) mStepMove = Vec3(0);
      mStepMove += position - mLocal.position;
    }
  }
  mLocal.position = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  mLocal.rotation = rotation;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  mLocal.scale = scale;
  MarkMoved();
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(mParent && !mParent->mIsTop ? mParent->WorldPose().ToInner(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(mParent ? Inverse(mParent->Rotation()) * rotation : rotation);
}

void Object::MarkMoved() {
  // A marked object has marked descendants already, so the branch can be skipped. It also means
  // that OnMoved is not repeated until the world pose has been read again.
  if (mMoved) return;
  mMoved = true;
  if (mWatchesMoves) {
    for (const auto& component : mComponents) {
      if (component->mRunning && component->mType->hasMoved) component->OnMoved();
    }
  }
  for (const auto& child : mChildren) child->MarkMoved();
}

void Object::RefreshWorldPose() const {
  // Reading the parent's world pose brings the ancestors up to date first, so no object is
  // unmarked below a marked one; MarkMoved's early return depends on that.
  mWorld = mParent && !mParent->mIsTop ? mParent->WorldPose().ToOuter(mLocal) : mLocal;
  mMoved = false;
}

Pose Object::DrawnLocalPose() const {
  Pose pose = mLocal;
  if (mInterpolated) {
    const FrameTime& time = World::Current().time;
    // With a step move of 4 and a step fraction of 0.25, the object is drawn 3 short of its place.
    // Without a move in the current step it is drawn where it is.
    if (mMoveStep == time.step) pose.position -= mStepMove * (1 - time.StepFraction());
  }
  return pose;
}

Pose Object::DrawnPose() const {
  return mParent && !mParent->mIsTop ? mParent->DrawnPose().ToOuter(DrawnLocalPose())
                                     : DrawnLocalPose();
}

}  // namespace Quarrow
