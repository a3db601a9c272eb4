// The debris of a dying monster: pooled cubes that tumble for a second.
#pragma once

#include <vector>

#include "game/battle/visuals/pool.h"
#include "game/services/singleton_mono.h"

namespace Quarrow {

class Material;
class RigidBody;

class FragmentCube final : public Component {
 public:
  // Throws the cube from where it stands. The upward part of `rDir` is replaced by 1.
  void Init(Color rColor, Vec3 rDir);

  RigidBody& Body();

  void OnFixedStep() override;

 private:
  float mCountTime = 0;
  Asset<Material> mMat;
  Ref<RigidBody> mRigidBody;
};

class FragmentMgr final : public Singleton_Mono<FragmentMgr> {
 public:
  static void Describe(Schema<FragmentMgr>& s);

  Ref<FragmentCube> GetInstance() { return mPoolInstanceQueue.Take(cubePrefab, Owner()); }
  void AddToRecycle(Ref<FragmentCube> rObj) { mRecycleList.push_back(rObj); }  // After the updates.
  void RecoveryInstance(Ref<FragmentCube> rObj) { mPoolInstanceQueue.Return(rObj); }

  void OnLateUpdate() override;

  Ref<FragmentCube> cubePrefab;

 private:
  Pool<FragmentCube> mPoolInstanceQueue;
  std::vector<Ref<FragmentCube>> mRecycleList;
};

}  // namespace Quarrow
