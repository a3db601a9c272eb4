// A scene object: a named place in the tree with a pose, children and components.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

namespace Quarrow {

class Component;
struct ComponentType;

template <class T>
const ComponentType& ComponentTypeOf();

enum class Inactive { Skip, Include };

class Object final : public Entity {
 public:
  // A new, active, empty object; at the top of the scene when it has no parent.
  static Ref<Object> Create(std::string name, Ref<Object> parent = {});

  // The first active object of that name. Walks the scene.
  static Ref<Object> Find(std::string_view name);

  explicit Object(std::string name);  // Outside any scene; the loader's starting point.
  ~Object() override;

  const std::string& Name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  const std::string& Tag() const { return mTag; }
  void SetTag(std::string tag) { mTag = std::move(tag); }
  Layer GetLayer() const { return mLayer; }
  void SetLayer(Layer layer);

  // Lifetime.

  bool IsActiveSelf() const { return mActiveSelf; }
  bool IsActive() const { return mActive; }  // It and all its ancestors. Never, in a template.
  void SetActive(bool active);

  // Takes effect at the end of the frame in which `delay` seconds of game time have passed.
  void Destroy(float delay = 0);
  void KeepAcrossLoads() { mKept = true; }  // For an object at the top of the scene.

  // The tree.

  Ref<Object> Parent() const { return mParent && !mParent->mIsTop ? mParent : nullptr; }
  void SetParent(Ref<Object> parent);  // Keeps the local pose, and becomes the last child.

  const std::vector<std::unique_ptr<Object>>& Children() const { return mChildren; }
  int ChildCount() const { return static_cast<int>(mChildren.size()); }
  Object& Child(int index) const;                      // Raises when there is none.
  Ref<Object> FindChild(std::string_view path) const;  // "A/B", inactive ones too; "" is itself.
  bool IsWithin(const Object& ancestor) const;         // True for itself.

  std::string Path() const;  // From the top: "Canvas/Guide".
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // Clamped.
  void MakeFirstSibling() { SetSiblingIndex(0); }
  void MakeLastSibling();

  // The pose: local to the parent, or in the world.

  const Pose& LocalPose() const { return mLocal; }
  Vec3 LocalPosition() const { return mLocal.position; }
  Quat LocalRotation() const { return mLocal.rotation; }
  Vec3 LocalScale() const { return mLocal.scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  const Pose& WorldPose() const {
    if (mMoved) RefreshWorldPose();
    return mWorld;
  }
  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  // An interpolated object is drawn part of the way through its latest fixed step's move, so that
  // it glides at any frame rate. Its children follow.
  void SetInterpolated(bool interpolated) { mInterpolated = interpolated; }
  Pose DrawnLocalPose() const;
  Pose DrawnPose() const;

  // Components. A kind may be a base class; the first in order of adding is meant.

  const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

  // On an active object, the new component's creation and enable hooks run before this returns.
  template <class T>
  Ref<T> Add() {
    return static_cast<T&>(Add(ComponentTypeOf<T>()));
  }
  Component& Add(const ComponentType& type);

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : mComponents) {
      if (T* match = Match<T>(*component)) return match;
    }
    return {};
  }

  Ref<Component> Get(const ComponentType& type) const;  // Of exactly that class.

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  // On this object or an ancestor.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !mParent ? found : mParent->GetInParents<T>();
  }

  // On this object or a descendant, depth first. Skipping leaves out the branches below this object
  // that are switched off; whether this object itself is active plays no part.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found;
    Walk(inactive, [&](const Object& object) { found = found ? found : object.Get<T>(); });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Walk(inactive, [&](const Object& object) { object.Collect(found); });
    return found;
  }

  // Visits this object and its descendants, depth first. The visitor must not change the tree.
  template <class Visitor>
  void Walk(Inactive inactive, const Visitor& visit) const {
    visit(const_cast<Object&>(*this));
    for (const auto& child : mChildren) {
      if (child->mActiveSelf || inactive == Inactive::Include) child->Walk(inactive, visit);
    }
  }

  // Calls the operation of that name on each component here that declares one, with `argument` if
  // it takes a Ref<Object>. Nobody need listen.
  void SendMessage(std::string_view operation, Ref<Object> argument = {});

 private:
  friend class Copier;
  friend class Scene;

  template <class T, class Base>
  static T* Match(Base& component) {
    if constexpr (std::is_final_v<T>) {
      return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : mComponents) {
      if (T* match = Match<T>(*component)) found.emplace_back(match);
    }
  }

  Component& Attach(const ComponentType& type);
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  bool IsGoing() const;  // Destroyed with a tree whose hooks have begun to run.
  void MarkMoved();
  void RefreshWorldPose() const;

  // What a walk of the tree reads and what switching it off writes come first, together.
  Object* mParent = nullptr;
  std::vector<std::unique_ptr<Object>> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;
  bool mActiveSelf = true;
  bool mActive = false;
  bool mIsTop = false;  // The unseen parent of a scene's top objects.
  bool mKept = false;
  bool mDoomed = false;
  std::int64_t mActivationStep = 0;  // Its moves place the object, and are not interpolated.
  Vec3 mStepMove{0};

  std::string mName;
  std::string mTag;
  Layer mLayer;

  Pose mLocal;
  mutable Pose mWorld;
  mutable bool mMoved = true;  // mWorld is out of date, here and in every descendant.
  bool mWatchesMoves = false;

  bool mInterpolated = false;
  std::int64_t mMoveStep = 0;  // The fixed step that mStepMove belongs to.
};

// Copies an object, usually a template, with its descendants, components and settings; references
// inside the tree lead to the copy. Creation hooks run before this returns, if the copy is active.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});  // Keeps the local pose.
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation = kUnrotated,
                        Ref<Object> parent = {});  // Placed in the world.

// The same for the object of a component, answering the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Object> parent = {}) {
  return Instantiate(original->Owner(), parent)->template Get<T>();
}

template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Vec3 position, Quat rotation = kUnrotated,
                   Ref<Object> parent = {}) {
  return Instantiate(original->Owner(), position, rotation, parent)->template Get<T>();
}

}  // namespace Quarrow
