// The live objects of a world: which are active, whose hooks are due, and which are to be
// destroyed. Game code needs only the queries at the end of this file.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/world.h"

namespace Quarrow {

class Scene {
 public:
  explicit Scene(World& world);

  // The unseen parent of the scene's top objects.
  Object& Top() const { return *mTop; }

  // Takes in a tree that was built outside the scene.
  Object& Add(std::unique_ptr<Object> tree, Ref<Object> parent);
  void AddChildrenOf(std::unique_ptr<Object> holder);

  // Brings the active flags and hooks of a tree, or of one component, in line with their switches.
  void Refresh(Object& tree);
  void Refresh(Component& component);

  void RunFirstFrames();
  void RunFixedStep() { Run(mFixedSteppers, &Component::OnFixedStep); }
  void RunUpdates() { Run(mUpdaters, &Component::OnUpdate); }
  void RunLateUpdates() { Run(mLateUpdaters, &Component::OnLateUpdate); }
  void RunQuitHooks();

  void Doom(Object& object, float delay);
  // Whatever is destroyed is struck as its hooks end, but an object that a hook moves into or out
  // of a doomed tree, or makes in one, was struck or not by where it stood then.
  void NoteReparented(Object& tree);
  void NoteGrown();  // Something was added to a doomed tree.
  void DestroyDoomed();
  void DestroyAll(bool evenKept);

  // What was destroyed is gone from the scene and its handles are stale at the end of its frame,
  // but its memory is freed a share at a time over the frames after it, so that the frame that
  // ends a crowded scene does not also pay for freeing it. Freeing runs no hook.
  void FreeSomeDestroyed();
  void FreeAllDestroyed();  // Before the world's services go, or when memory must be had back.

  // Per class, the components that have ever been active and still exist, in creation order.
  using ComponentList = Quarrow::ComponentList;
  const std::vector<ComponentList>& ComponentsByType() const { return mByType; }

 private:
  struct Doomed {
    std::int64_t id;  // Its place in creation order, read once, when it is doomed.
    Ref<Object> object;
  };
  struct Sentence {
    Doomed doomed;
    double due;
  };
  // Each that is doomed, with the parent that lets go of it, noted as it is struck: so that the
  // parents close up without reading what goes once more, all over memory, when it is many.
  struct Leaver {
    std::int64_t parentId;
    Object* parent;
    Object* object;
  };

  void UpdateActiveFlags(Object& object);
  void Enrol(Component& component);
  void RunLifeHooksFrom(std::size_t first);
  void RunLifeHooks(Component& component);
  void RunFirstFrame(Component& component);
  void Run(HookList& list, void (Component::*hook)());
  void Join(Component& component);
  void Leave(Component& component);
  void SettleLists();
  void WarmUp(std::size_t first, std::size_t end);  // Of mDoomed.
  void RunDestroyHooks(Object& tree);
  void Strike(Object& tree);
  void ForgetStruck();
  void NoteLeaving(Object& object);
  void LetGoOfDoomed();
  void CloseUp(Object& parent, std::span<const Leaver> leavers);
  void FreeShare(int most);

  World& mWorld;
  std::unique_ptr<Object> mTop;
  std::vector<ComponentList> mByType;
  HookList mAwaitingFirstFrame, mFixedSteppers, mUpdaters, mLateUpdaters;
  ComponentList mLeaving;
  ComponentList mSwitching;  // A stack: hooks may activate objects in their turn.
  // Enrolled ones, to be taken off mByType before they are freed.
  struct Struck {
    int type;
    std::uint64_t enrolment;
    Component* component;
  };
  std::vector<Struck> mStruck;
  // A class that loses one in this many of its list, or more, is closed up in one look at each
  // member, and needs no note of which ones went.
  static constexpr int kShareLookedAtWhole = 8;
  struct Losses {
    int struck = 0;
    int noted = 0;  // Of those, how many are in mStruck.
  };
  std::vector<Losses> mStruckOfClass;
  std::vector<std::uint32_t> mStruckSlots;  // Objects and components alike, to be made stale.
  ComponentList mStruckOfType;
  std::uint64_t mEnrolments = 0;
  std::vector<Doomed> mDoomed;
  std::vector<Doomed> mDoomedSorting;  // Room for sorting mDoomed by creation.
  // Few enough that what a walk reads of their trees stays in the processor's caches.
  static constexpr std::size_t kWarmedTogether = 32;
  std::vector<const Object*> mWarming, mWarmingNext;
  bool mStriking = false;  // While the hooks of the doomed run.
  bool mReshapedWhileDooming = false;
  std::vector<Leaver> mLeavers, mLeaversSorting;
  // Each detached from the scene, with its children, if it has any left, and its components.
  std::vector<std::unique_ptr<Object>> mToFree;  // A stack, of what earlier frames let go.
  std::vector<std::unique_ptr<Object>> mLetGo;   // In this frame, to join mToFree at its end.
  std::vector<Sentence> mDoomedLater;
};

// Visits every component of a kind whose object is active, class by class, without walking the
// scene. The visitor must not create components.
template <class T, class Visitor>
void ForEachActive(const Visitor& visit) {
  for (const Scene::ComponentList& list : World::Current().GetScene().ComponentsByType()) {
    if (list.empty() || !dynamic_cast<T*>(list.front())) continue;
    for (Component* component : list) {
      if (component->Owner().IsActive()) visit(static_cast<T&>(*component));
    }
  }
}

// In creation order.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> found;
  ForEachActive<T>([&](T& component) { found.emplace_back(component); });
  std::ranges::sort(found, {}, [](const Ref<T>& component) { return component->Id(); });
  return found;
}

template <class T>
Ref<T> FindFirst() {
  T* first = nullptr;
  ForEachActive<T>([&](T& component) {
    if (!first || component.Id() < first->Id()) first = &component;
  });
  return first;
}

Ref<Component> FindFirst(const ComponentType& type);  // Of exactly that class.

}  // namespace Quarrow
