// A bolt from where its object was made to a target. It gives the line renderer on its object two
// world points: the first is set once, and is then free to be moved; the second follows the target.
// The zigzag between them is the line renderer's `jitter`.
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

class LightningLine final : public Component {
 public:
  static void Describe(Schema<LightningLine>& s);

  Ref<Object> Target() const { return mTarget; }
  void SetTarget(Ref<Object> target);  // Once that is gone, the bolt ends where it last stood.

  void OnCreate() override;
  void OnLateUpdate() override;

  Vec3 offset{0, 0.5f, 0};  // Added to both ends, to lift them off the ground.
  Vec3 reach{0, 2, 0};      // Where a bolt that never had a target ends, local to its object.

 private:
  void PlaceEnd();

  Ref<Object> mTarget;
  bool mHadTarget = false;
};

}  // namespace Quarrow
