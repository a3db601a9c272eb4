#include "engine/scene/scene.h"

#include <iterator>
#include <limits>
#include <memory>
#include <span>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/sorting.h"
#include "engine/scene/guard.h"
#include "engine/scene/routine_runner.h"

namespace Quarrow {
namespace {

void RunHook(Component& component, void (Component::*hook)()) {
  Guard(&component, [&] { (component.*hook)(); });
}

// Asks for the lines that hold the start of an object or component, where all that a walk reads
// of it lies.
void Prefetch(const void* entity) {
  constexpr std::uintptr_t kLine = 64, kRead = 128;
  const auto first = reinterpret_cast<std::uintptr_t>(entity);
  for (std::uintptr_t line = first & ~(kLine - 1); line < first + kRead; line += kLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

// For a look through a long list of objects or components, which lie far apart once a crowded
// scene has run a while: asks for the one a little ahead while this one is looked at.
template <class List, class Entity>
void AskAhead(const List& list, std::size_t i, bool Entity::*field) {
  constexpr std::size_t kAhead = 16;
  if (i + kAhead < list.size()) __builtin_prefetch(&(std::to_address(list[i + kAhead])->*field));
}

// Once a crowded scene has run a while, its objects lie all over memory, and a walk of a tree
// waits on each object in turn: its children are known only once it has been read. Reading the
// trees a level at a time, all of a handful at once, lets those waits overlap. Of a huge tree, only
// as much as the processor's caches hold is read ahead.
void PrefetchTrees(std::vector<const Object*>& level, std::vector<const Object*>& next) {
  constexpr std::size_t kMostObjects = 4096;
  for (std::size_t read = 0; !level.empty() && read < kMostObjects; read += level.size()) {
    for (const Object* object : level) {
      __builtin_prefetch(object->Children().data());
      __builtin_prefetch(object->Components().data());
    }
    next.clear();
    for (const Object* object : level) {
      for (const auto& component : object->Components()) Prefetch(component.get());
      for (const auto& child : object->Children()) {
        Prefetch(child.get());
        next.push_back(child.get());
      }
    }
    std::swap(level, next);
  }
}

// As a vector grows, to hold at least `count`.
template <class T>
void MakeRoom(std::vector<T>& list, std::size_t count) {
  if (list.capacity() < count) list.reserve(std::max(count, 2 * list.capacity()));
}

// Moves the children that `leaves` picks, by their place, to `letGo`, and closes up the rest.
template <class Leaves>
void TakeOut(std::vector<std::unique_ptr<Object>>& children,
             std::vector<std::unique_ptr<Object>>& letGo, const Leaves& leaves) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (leaves(i)) {
      letGo.push_back(std::move(children[i]));
    } else if (kept++ != i) {
      children[kept - 1] = std::move(children[i]);
    }
  }
  children.resize(kept);
}

}  // namespace

Scene::Scene(World& world) : mWorld(world), mTop(std::make_unique<Object>("")) {
  mTop->mIsTop = true;
  mTop->mActive = true;
}

Object& Scene::Add(std::unique_ptr<Object> tree, Ref<Object> parent) {
  Object& added = (parent ? *parent : *mTop).Adopt(std::move(tree));
  if (added.IsGoing()) NoteGrown();
  Refresh(added);
  return added;
}

void Scene::AddChildrenOf(std::unique_ptr<Object> holder) {
  // All become active before any hook runs, so that a hook can find what stands after it.
  const std::size_t first = mSwitching.size();
  for (auto& child : std::exchange(holder->mChildren, {})) {
    UpdateActiveFlags(mTop->Adopt(std::move(child)));
  }
  RunLifeHooksFrom(first);
}

void Scene::Refresh(Object& tree) {
  const std::size_t first = mSwitching.size();
  UpdateActiveFlags(tree);
  RunLifeHooksFrom(first);
}

void Scene::Refresh(Component& component) {
  Enrol(component);
  RunLifeHooks(component);
}

void Scene::UpdateActiveFlags(Object& object) {
  const bool active = object.mActiveSelf && !object.mDoomed && object.mParent->mActive;
  if (active == object.mActive) return;

  object.mActive = active;
  object.mActivationStep = mWorld.time.step;
  object.mStepMove = Vec3(0);
  for (const auto& component : object.mComponents) {
    if (active) {
      Enrol(*component);
    } else {
      component->StopAllRoutines();
    }
    mSwitching.push_back(component.get());
  }
  for (const auto& child : object.mChildren) UpdateActiveFlags(*child);
}

void Scene::Enrol(Component& component) {
  if (std::exchange(component.mEnrolled, true)) return;
  component.mEnrolment = ++mEnrolments;
  const ComponentType& type = component.Type();
  if (!HasIndex(mByType, type.index)) mByType.resize(type.index + 1);
  mByType[type.index].push_back(&component);
  component.mHadFirstFrame = !type.hasFirstFrame;
}

void Scene::Join(Component& component) {
  const ComponentType& type = component.Type();
  if (!type.hasFirstFrame && !type.hasFixedStep && !type.hasUpdate && !type.hasLateUpdate) return;
  if (std::exchange(component.mListed, true)) return;  // It stopped, and the lists are not settled.

  if (type.hasFirstFrame && !component.mHadFirstFrame) mAwaitingFirstFrame.Join(component);
  if (type.hasFixedStep) mFixedSteppers.Join(component);
  if (type.hasUpdate) mUpdaters.Join(component);
  if (type.hasLateUpdate) mLateUpdaters.Join(component);
}

void Scene::Leave(Component& component) {
  if (component.mListed && !std::exchange(component.mLeaving, true)) {
    mLeaving.push_back(&component);
  }
}

// Once a frame, when no pass is under way: a component that has stopped since the last time, and
// not started again, leaves the lists, and one that has started takes its place on them. Those
// destroyed in the frame are among the first, since an object stops before it is struck.
void Scene::SettleLists() {
  std::erase_if(mLeaving, [](Component* leaver) {
    leaver->mLeaving = false;
    leaver->mListed = leaver->mRunning;
    return leaver->mListed;
  });
  std::ranges::sort(mLeaving, {}, &Component::mEnrolment);
  for (HookList* list : {&mAwaitingFirstFrame, &mFixedSteppers, &mUpdaters, &mLateUpdaters}) {
    list->Settle(mLeaving);
  }
  mLeaving.clear();
}

void Scene::RunLifeHooksFrom(std::size_t first) {
  for (std::size_t i = first; i < mSwitching.size(); ++i) RunLifeHooks(*mSwitching[i]);
  mSwitching.resize(first);
}

// Any hook may switch things on or off, so each step looks at the state afresh.
void Scene::RunLifeHooks(Component& component) {
  if (mWorld.Setup().editing && !component.Type().description.runsWhileEditing) return;

  const Object& owner = component.Owner();
  if (owner.mActive && !std::exchange(component.mCreated, true)) {
    RunHook(component, &Component::OnCreate);
  }

  const bool running = owner.mActive && component.mEnabled;
  if (std::exchange(component.mRunning, running) != running) {
    running ? Join(component) : Leave(component);
    RunHook(component, running ? &Component::OnEnable : &Component::OnDisable);
  }
}

void Scene::RunFirstFrame(Component& component) {
  if (component.mRunning && !std::exchange(component.mHadFirstFrame, true)) {
    RunHook(component, &Component::OnFirstFrame);
  }
}

// Unlike the other passes, this one takes in what its hooks create.
void Scene::RunFirstFrames() {
  mAwaitingFirstFrame.Pass(std::numeric_limits<std::uint64_t>::max(),
                           [this](Component& component) { RunFirstFrame(component); });
  mAwaitingFirstFrame.EraseIf([](const Component* component) { return component->mHadFirstFrame; });
}

// What a hook creates joins in from the next pass.
void Scene::Run(HookList& list, void (Component::*hook)()) {
  list.Pass(mEnrolments, [&](Component& component) {
    RunFirstFrame(component);
    if (component.mRunning) RunHook(component, hook);
  });
}

void Scene::RunQuitHooks() {
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (component->mCreated) RunHook(*component, &Component::OnQuit);
  }
}

void Scene::Doom(Object& object, float delay) {
  const Doomed doomed{object.Id(), object};
  if (delay > 0) {
    mDoomedLater.push_back({doomed, mWorld.time.now + delay});
  } else {
    mDoomed.push_back(doomed);
  }
}

void Scene::DestroyDoomed() {
  std::erase_if(mDoomedLater, [this](const Sentence& sentence) {
    const bool due = sentence.due <= mWorld.time.now;
    if (due) mDoomed.push_back(sentence.doomed);
    return due;
  });
  if (mDoomed.empty()) {
    SettleLists();
    return;
  }

  // Room for every slot there is, so that the list of a crowded scene that goes is not copied each
  // time it grows, and has room to become the free list. The system gives memory only as it is
  // first touched, so the room that is not needed costs nothing. Room for as many leavers as there
  // are doomed, for the same reason.
  MakeRoom(mStruckSlots, Detail::SlotCount());
  MakeRoom(mLeavers, mDoomed.size());

  // Every hook runs before anything is freed, and may doom more, who go in a round of their own.
  // Each round goes in creation order, as every other pass does, whatever order its objects were
  // doomed in: so the hooks of many that go together meet their objects, colliders and memory in
  // the order those were made, not all over it.
  mStriking = true;
  for (std::size_t first = 0; first < mDoomed.size();) {
    const std::size_t end = mDoomed.size();
    SortBy(std::span(mDoomed).subspan(first), &Doomed::id, mDoomedSorting);
    for (std::size_t i = first; i < end; ++i) {
      if ((i - first) % kWarmedTogether == 0) WarmUp(i, std::min(end, i + kWarmedTogether));
      const Ref<Object> object = mDoomed[i].object;
      if (object && !std::exchange(object->mDoomed, true)) {
        Refresh(*object);
        RunDestroyHooks(*object);
        Strike(*object);  // While the tree is still in the processor's caches.
        NoteLeaving(*object);
      }
    }
    first = end;
  }
  mWorld.Routines().ReleaseEnded();
  mStriking = false;

  // A hook that moved an object into or out of a doomed tree spoilt what was struck as it went.
  if (std::exchange(mReshapedWhileDooming, false)) {
    mStruck.clear();
    mStruckSlots.clear();
    std::ranges::fill(mStruckOfClass, Losses{});
    mLeavers.clear();
    for (const Doomed& doomed : mDoomed) {
      if (const Ref<Object> object = doomed.object) {
        Strike(*object);
        NoteLeaving(*object);
      }
    }
  }
  ForgetStruck();
  LetGoOfDoomed();
  mDoomed.clear();
}

void Scene::WarmUp(std::size_t first, std::size_t end) {
  mWarming.clear();
  for (std::size_t i = first; i < end; ++i) {
    if (const Ref<Object> object = mDoomed[i].object) {
      Prefetch(object.Get());
      mWarming.push_back(object.Get());
    }
  }
  PrefetchTrees(mWarming, mWarmingNext);
}

void Scene::NoteLeaving(Object& object) {
  mLeavers.push_back({object.mParent->Id(), object.mParent, &object});
}

// Each parent closes up once, however many of its children go: taken out one by one, the children
// of a crowded parent would each move all those after them. The parents go in creation order.
void Scene::LetGoOfDoomed() {
  SortBy(std::span(mLeavers), &Leaver::parentId, mLeaversSorting);
  for (std::size_t first = 0, last = 0; first < mLeavers.size(); first = last) {
    Object& parent = *mLeavers[first].parent;
    while (last < mLeavers.size() && mLeavers[last].parent == &parent) ++last;
    // One that goes takes its children with it, and is no longer there to be closed up.
    if (!parent.IsGoing()) CloseUp(parent, std::span(mLeavers).subspan(first, last - first));
  }
  mLeavers.clear();

  // From here on nothing can reach them but memory that is yet to be freed.
  Detail::RetireAll(mStruckSlots);
}

// Those that go together stand among the children in the order they were struck, as a crowd made
// together does, and are found so without being read. Any that stand otherwise are found by a look
// at each child that is left. What is let go keeps its pointer to the parent, which nothing reads
// again, until it is freed.
void Scene::CloseUp(Object& parent, std::span<const Leaver> leavers) {
  auto& children = parent.mChildren;
  std::size_t found = 0;
  TakeOut(children, mLetGo, [&](std::size_t i) {
    const bool leaves = found < leavers.size() && children[i].get() == leavers[found].object;
    found += leaves;
    return leaves;
  });
  if (found == leavers.size()) return;
  TakeOut(children, mLetGo, [&](std::size_t i) {
    AskAhead(children, i, &Object::mDoomed);
    return children[i]->mDoomed;
  });
}

// Counted in objects, each with its components; a monster of the battle is a couple of dozen.
void Scene::FreeSomeDestroyed() {
  constexpr int kMostFreedEachFrame = 20'000;
  if (!mToFree.empty()) FreeShare(kMostFreedEachFrame);
  std::ranges::move(mLetGo, std::back_inserter(mToFree));
  mLetGo.clear();
}

void Scene::FreeShare(int most) {
  for (int freed = 0; freed < most && !mToFree.empty(); ++freed) {
    std::unique_ptr<Object> object = std::move(mToFree.back());
    mToFree.pop_back();
    object->mParent = nullptr;
    // Its children wait their turn, next on the stack, so that a big tree is freed in shares too.
    auto& children = object->mChildren;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      (*child)->mParent = nullptr;
      mToFree.push_back(std::move(*child));
    }
    children.clear();
  }
#ifdef __GLIBC__
  // The C library keeps small freed blocks aside and merges them all at once, the next time a large
  // one is freed: after a crowded scene that is a stall of many milliseconds, some frames on.
  // Merged here, each frame pays for its own share, and what is whole goes back to the system.
  malloc_trim(0);
#endif
}

void Scene::FreeAllDestroyed() {
  mToFree.clear();
  mLetGo.clear();
}

void Scene::DestroyAll(bool evenKept) {
  // Hooks may make objects as theirs go, and those belong to the scene that is ending.
  constexpr int kMostRounds = 8;
  for (int round = 0; round < kMostRounds; ++round) {
    for (const auto& object : mTop->mChildren) {
      if (evenKept || !object->mKept) Doom(*object, 0);
    }
    DestroyDoomed();
  }
}

void Scene::RunDestroyHooks(Object& tree) {
  for (std::size_t i = 0; i < tree.mComponents.size(); ++i) {
    Component& component = *tree.mComponents[i];
    if (std::exchange(component.mCreated, false)) RunHook(component, &Component::OnDestroy);
  }
  for (std::size_t i = 0; i < tree.mChildren.size(); ++i) RunDestroyHooks(*tree.mChildren[i]);
}

void Scene::NoteGrown() { mReshapedWhileDooming |= mStriking; }

void Scene::NoteReparented(Object& tree) {
  if (!mStriking) return;
  mReshapedWhileDooming = true;
  tree.Walk(Inactive::Include, [](const Object& object) {
    for (const auto& component : object.mComponents) component->mDestroyed = false;
  });
}

void Scene::Strike(Object& tree) {
  tree.Walk(Inactive::Include, [this](const Object& object) {
    mStruckSlots.push_back(object.mSlot);
    for (const auto& component : object.mComponents) {
      mStruckSlots.push_back(component->mSlot);
      component->mDestroyed = true;
      if (!component->mEnrolled) continue;
      const int type = component->Type().index;
      if (type >= Count(mStruckOfClass)) mStruckOfClass.resize(type + 1);
      Losses& losses = mStruckOfClass[type];
      // Past its share, a class will be looked at whole: noting the rest would only take memory,
      // fresh from the system and slow to touch when a crowded scene goes.
      if (losses.struck++ * kShareLookedAtWhole < Count(mByType[type])) {
        ++losses.noted;
        mStruck.push_back({type, component->mEnrolment, component.get()});
      }
    }
  });
}

// A class that loses a good share of its list closes it up in one look at each member. One that
// loses few finds them by bisection and looks at no others, so that a pool of idle objects costs
// nothing here: those are sorted by class, and by enrolment within each. A class whose list grew
// while its members went may fall below its share, but not all its losses are noted then.
void Scene::ForgetStruck() {
  for (int type = 0; type < Count(mStruckOfClass); ++type) {
    Losses& losses = mStruckOfClass[type];
    ComponentList& list = mByType[type];
    if (losses.struck == 0 ||
        (losses.noted == losses.struck && losses.struck * kShareLookedAtWhole < Count(list))) {
      continue;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      AskAhead(list, i, &Component::mDestroyed);
      if (!list[i]->mDestroyed) list[kept++] = list[i];
    }
    list.resize(kept);
    losses = {};
  }
  std::erase_if(mStruck,
                [this](const Struck& struck) { return mStruckOfClass[struck.type].struck == 0; });

  std::ranges::sort(mStruck, {},
                    [](const Struck& struck) { return std::pair(struck.type, struck.enrolment); });
  for (std::size_t first = 0; first < mStruck.size();) {
    const int type = mStruck[first].type;
    std::size_t last = first;
    for (; last < mStruck.size() && mStruck[last].type == type; ++last) {
      mStruckOfType.push_back(mStruck[last].component);
    }
    TakeOff(mByType[type], mStruckOfType);
    mStruckOfType.clear();
    first = last;
  }
  SettleLists();
  mStruck.clear();
  std::ranges::fill(mStruckOfClass, Losses{});
}

Ref<Component> FindFirst(const ComponentType& type) {
  const auto& byType = World::Current().GetScene().ComponentsByType();
  if (!HasIndex(byType, type.index)) return {};
  for (Component* component : byType[type.index]) {
    if (component->Owner().IsActive()) return component;
  }
  return {};
}

}  // namespace Quarrow
