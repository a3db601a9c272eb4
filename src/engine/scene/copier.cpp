/*
 * Copies object trees outside the scene and hands them over to it. CopyTree builds the copy and
 * leaves in each original a pointer to its counterpart; Copy then remaps the references of the
 * copied components while those pointers stand, and clears them last. Instantiate runs the
 * settings hooks on the finished copy before the scene receives it.
 */
#include "engine/scene/copier.h"

#include "engine/scene/guard.h"
#include "engine/scene/scene.h"

namespace Quarrow {
namespace {

template <class Visitor>
void ForEachComponent(Object& tree, const Visitor& visit) {
  tree.Walk(Inactive::Include, [&](Object& object) {
    for (const auto& component : object.Components()) visit(*component);
  });
}

std::unique_ptr<Object> LoadedCopy(Object& original) {
  std::unique_ptr<Object> copy = Copier::Copy(original);
  AnnounceSettingsLoaded(*copy);
  return copy;
}

}  // namespace

std::unique_ptr<Object> Copier::Copy(Object& original) {
  std::unique_ptr<Object> copy = CopyTree(original);
  // Waits for the whole tree, since a component may refer to an object that is copied after it.
  ForEachComponent(*copy, [](Component& component) {
    Detail::RemapRecord(WholeOf(component), component.Type().description);
  });
  // A pointer left here could mislead a later copy that takes in just a part of this tree.
  original.Walk(Inactive::Include, [](Object& object) {
    object.mCopy = nullptr;
    for (const auto& component : object.mComponents) component->mCopy = nullptr;
  });
  return copy;
}

std::unique_ptr<Object> Copier::CopyTree(Object& original) {
  auto copy = std::make_unique<Object>(original.mName);
  original.mCopy = copy.get();
  copy->mTag = original.mTag;
  copy->mLayer = original.mLayer;
  copy->mLocal = original.mLocal;
  copy->mInterpolated = original.mInterpolated;
  copy->mActiveSelf = original.mActiveSelf;

  copy->mComponents.reserve(original.mComponents.size());
  for (const auto& component : original.mComponents) CopyComponent(*component, *copy);
  copy->mChildren.reserve(original.mChildren.size());
  for (const auto& child : original.mChildren) copy->Adopt(CopyTree(*child));
  return copy;
}

void Copier::CopyComponent(Component& original, Object& owner) {
  Component& copy = owner.Attach(original.Type());
  original.mCopy = &copy;
  copy.mEnabled = original.mEnabled;
  for (const Setting& setting : original.Type().description.settings) {
    setting.type->copy(setting.In(WholeOf(copy)), setting.In(WholeOf(original)));
  }
}

void AnnounceSettingsLoaded(Object& tree) {
  // Guarded one by one, so that a hook that throws does not keep the others from running.
  ForEachComponent(
      tree, [](Component& component) { Guard(&component, [&] { component.OnSettingsLoaded(); }); });
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
  return World::Current().GetScene().Add(LoadedCopy(*original), parent);
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent) {
  std::unique_ptr<Object> copy = LoadedCopy(*original);
  // Position and rotation come in world terms and are turned into the parent's: with the parent
  // turned 90 degrees about an axis and the same rotation asked for, the local one is none.
  copy->SetLocalPosition(parent ? parent->WorldPose().ToInner(position) : position);
  copy->SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
  return World::Current().GetScene().Add(std::move(copy), parent);
}

}  // namespace Quarrow
