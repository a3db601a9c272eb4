// The base of everything that gives an object behaviour or looks.
#pragma once

#include <cstdint>

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"

namespace Quarrow {

// A constructor only sets defaults, since templates hold components too; work begins in OnCreate.
// An error that leaves a hook is logged with the object's name, and the frame goes on.
class Component : public Entity {
 public:
  Object& Owner() const { return *mOwner; }
  const ComponentType& Type() const { return *mType; }

  bool IsEnabled() const { return mEnabled; }  // `enabled` in content.
  void SetEnabled(bool enabled);
  bool IsRunning() const { return mRunning; }  // Between OnEnable and OnDisable.

  // Runs the first step at once. A routine ends when its object is deactivated or destroyed; on an
  // object that is inactive already, it does not start.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);  // Nothing for one that has ended.
  void StopAllRoutines();

  // Hooks, in the order of a component's life. It costs nothing to leave one alone.
  virtual void OnSettingsLoaded() {}  // After loading, copying or editing; in templates too.
  virtual void OnCreate() {}          // When the object is first active, enabled or not.
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}  // Once, before its first fixed step or update.
  virtual void OnFixedStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}  // After every update, tween and routine of the frame.
  virtual void OnQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // Only if OnCreate has run. Handles are still good in here.

  // The object's world pose or layer changed, for the first time since the pose was last read.
  // Comes only while running, in the middle of the change: take note, and change nothing.
  virtual void OnMoved() {}
  virtual void OnReparented() {}  // After the object itself was given another parent.

  // In the workbench.
  virtual void OnBeforeSave() {}  // Before the settings are written out.
  virtual void OnEdited() {}      // A designer changed a setting.
  virtual void OnSelected() {}    // Every frame while the object is selected: draw gizmos here.

 private:
  friend class Copier;
  friend class HookList;
  friend void TakeOff(std::vector<Component*>& list, const std::vector<Component*>& leaving);
  friend class Object;
  friend class RoutineRunner;
  friend class Scene;

  Object* mOwner = nullptr;
  const ComponentType* mType = nullptr;
  // Counts up with each enrolment: the scene's lists keep that order.
  std::uint64_t mEnrolment = 0;
  int mRoutineCount = 0;
  bool mEnabled = true;
  bool mEnrolled = false;
  bool mListed = false;   // On the hook lists of its class: from its start until the lists settle.
  bool mLeaving = false;  // Stopped, and so to be taken off when the lists settle.
  bool mCreated = false;
  bool mRunning = false;
  bool mHadFirstFrame = false;
  bool mDestroyed = false;
};

// What the layer knows of one class of component.
struct ComponentType {
  const Description& description;
  std::unique_ptr<Component> (*make)();

  // Which of the frequent hooks the class overrides.
  bool hasFirstFrame, hasFixedStep, hasUpdate, hasLateUpdate, hasMoved;

  int index;  // Small and distinct.
};

namespace Detail {

int NextComponentIndex();

template <class Hook>
concept IsBaseHook = std::same_as<Hook, void (Component::*)()>;

}  // namespace Detail

template <class T>
const ComponentType& ComponentTypeOf() {
  // A hook that cannot be named from here is private to T, and so overridden as well.
  // clang-format off
  static const ComponentType kType{
      DescriptionOf<T>(),
      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      !requires { { &T::OnFirstFrame } -> Detail::IsBaseHook; },
      !requires { { &T::OnFixedStep } -> Detail::IsBaseHook; },
      !requires { { &T::OnUpdate } -> Detail::IsBaseHook; },
      !requires { { &T::OnLateUpdate } -> Detail::IsBaseHook; },
      !requires { { &T::OnMoved } -> Detail::IsBaseHook; },
      Detail::NextComponentIndex()};
// clang-format on
return kType;
}

// The address that a component's settings and operations take as their owner.
inline void* WholeOf(Component& component) { return dynamic_cast<void*>(&component); }

// Content files name a component by its class, once that is registered. Registering twice is
// harmless.
void RegisterComponentType(const ComponentType& type);
const ComponentType* FindComponentType(std::string_view name);
const std::vector<const ComponentType*>& RegisteredComponentTypes();

template <class... T>
void RegisterComponents() {
  (RegisterComponentType(ComponentTypeOf<T>()), ...);
}

}  // namespace Quarrow
