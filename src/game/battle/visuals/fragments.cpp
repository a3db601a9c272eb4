/*
 * Throws pooled cubes as debris, each counting its own time and then queueing itself for the
 * manager to take back in the late update.
 */
#include "game/battle/visuals/fragments.h"

#include "engine/graphics/models/mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/flow/step_timer.h"

namespace Quarrow {
namespace {

constexpr float kFragmentSeconds = 1;

}  // namespace

void FragmentCube::Init(Color rColor, Vec3 rDir) {
  mCountTime = 0;
  if (!mMat) mMat = Owner().Get<MeshRenderer>()->OwnMaterial();
  mMat->SetColor(rColor);
  // A reused cube may still be moving from its last throw, and the impulse would add to that.
  Body().SetVelocity(Vec3(0));
  Body().AddImpulse({rDir.x, 1, rDir.z});
}

RigidBody& FragmentCube::Body() {
  if (!mRigidBody) mRigidBody = Owner().Get<RigidBody>();
  return *mRigidBody;
}

void FragmentCube::OnFixedStep() {
  // The cube is only queued here, so it is not returned to the pool in the middle of its own step.
  if (TimerFires(mCountTime, kFragmentSeconds)) FragmentMgr::Instance()->AddToRecycle(this);
}

void FragmentMgr::Describe(Schema<FragmentMgr>& s) {
  s.Include<Singleton_Mono>();
  s.Setting("cubePrefab", &FragmentMgr::cubePrefab).Required();
}

void FragmentMgr::OnLateUpdate() {
  for (const Ref<FragmentCube> cube : mRecycleList) RecoveryInstance(cube);
  mRecycleList.clear();
}

}  // namespace Quarrow
