/*
 * Walks the active objects depth first, carries the drawn pose and the fill down from parent to
 * child, and hands enabled renderers to the Stage. At each object the components are read first,
 * then the pose is worked out, then its renderers draw, and then its children are visited.
 * Animator changes gather in one list shared by the whole walk, which is cut back on leaving each
 * object. An overlay ends the descent and, if enabled, is collected for the caller.
 */
#include "engine/graphics/scene_walk.h"

#include "engine/graphics/models/animator.h"
#include "engine/graphics/models/outlinable.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"

namespace Quarrow {
namespace {

enum class Role { Unknown, None, Renderer, Animator, Outlinable, Overlay };

// Remembered by class, since asking every component of a busy scene would be slow.
Role RoleOf(const Component& component) {
  static std::vector<Role> roles;
  const int index = component.Type().index;
  // Indices skipped by the resize stay Unknown until a component of that class turns up.
  if (!HasIndex(roles, index)) roles.resize(index + 1, Role::Unknown);
  if (roles[index] == Role::Unknown) {
    roles[index] = dynamic_cast<const Renderer*>(&component)     ? Role::Renderer
                   : dynamic_cast<const Animator*>(&component)   ? Role::Animator
                   : dynamic_cast<const Outlinable*>(&component) ? Role::Outlinable
                   : dynamic_cast<const Overlay*>(&component)    ? Role::Overlay
                                                                 : Role::None;
  }
  return roles[index];
}

class SceneWalk {
 public:
  explicit SceneWalk(Stage& stage) : mStage(stage) {}

  void VisitChildren(const Object& object, const Pose& pose, Color32 fill) {
    for (const auto& child : object.Children()) {
      if (child->IsActiveSelf()) Visit(*child, pose, fill);
    }
  }

  std::vector<Ref<Overlay>> overlays;

 private:
  void Visit(const Object& object, const Pose& parentPose, Color32 fill) {
    const std::size_t outerChanges = mChanges.size();
    if (ReadComponents(object, fill)) {
      if (const std::optional<Pose> local = AnimatedPose(object)) {
        const Pose pose = parentPose.ToOuter(*local);
        for (const auto& component : object.Components()) {
          if (component->IsEnabled() && RoleOf(*component) == Role::Renderer) {
            mStage.Add(static_cast<Renderer&>(*component), pose, fill);
          }
        }
        VisitChildren(object, pose, fill);
      }
    }
    // Siblings must not see what this subtree's animators added: with 2 changes on entry and 3
    // added here, the list goes from 5 back to 2.
    mChanges.resize(outerChanges);
  }

  // Takes in what the object's components do to its tree. False when that tree is an overlay's.
  bool ReadComponents(const Object& object, Color32& fill) {
    for (const auto& component : object.Components()) {
      const Role role = RoleOf(*component);
      if (role == Role::Overlay) {
        // A disabled overlay is not listed, yet its tree is still kept out of the 3D scene.
        if (component->IsEnabled()) overlays.emplace_back(static_cast<Overlay&>(*component));
        return false;
      }
      if (!component->IsEnabled()) continue;
      if (role == Role::Animator) static_cast<Animator&>(*component).AddChanges(mChanges);
      // Replaces the fill inherited from above, for this object and those below it; the last
      // enabled one wins.
      if (role == Role::Outlinable) fill = ToBytes(static_cast<Outlinable&>(*component).Wash());
    }
    return true;
  }

  // Nothing when an animator hides it.
  std::optional<Pose> AnimatedPose(const Object& object) const {
    Pose local = object.DrawnLocalPose();
    for (const Animator::Change& change : mChanges) {
      if (change.object != &object) continue;
      if (change.hidden) return {};
      // Offsets for the same object build on each other, those of outer animators first.
      local = Animator::Offset(local, change.offset);
    }
    return local;
  }

  Stage& mStage;
  std::vector<Animator::Change> mChanges;  // Of the animators above the object being visited.
};

}  // namespace

std::vector<Ref<Overlay>> WalkScene(Stage& stage) {
  SceneWalk walk(stage);
  walk.VisitChildren(World::Current().GetScene().Top(), {}, kNoFill);
  return std::move(walk.overlays);
}

}  // namespace Quarrow
