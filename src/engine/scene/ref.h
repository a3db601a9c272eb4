// Safe handles to objects and components.
//
// Nothing is destroyed before the end of a frame, so a plain reference is good for the rest of the
// frame that obtained it. Whatever is kept longer (a field, a capture, a routine's local) is a Ref.
// Handles go stale when the scene lets go of their target, which may be some frames before its
// memory is freed.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Quarrow {

class Entity;

namespace Detail {

// Slot 0 is never given out: it is what an empty handle points at.
struct Slot {
  Entity* entity = nullptr;
  std::uint32_t generation = 0;
};
extern std::vector<Slot> gSlots;

// Makes the handles of the slot's entity stale and gives the slot up, ahead of the entity's
// destructor. Nothing for a slot that is given up already.
void Retire(std::uint32_t slot);
// How many slots there are, given out or free.
std::size_t SlotCount();
// Retires each of these, leaving the list empty. Where the free list has no room for them, the
// list's memory becomes the free list's.
void RetireAll(std::vector<std::uint32_t>& slots);

[[noreturn]] void RaiseMissing(const std::type_info& type);

}  // namespace Detail

// What a handle can point at: an object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  // Never reused within a run, and rising in order of creation.
  std::int64_t Id() const { return mId; }

 protected:
  Entity();

 private:
  friend class AnyRef;
  friend class Copier;
  friend class Scene;

  std::int64_t mId;
  std::uint32_t mSlot;      // Another's, or none, once retired.
  Entity* mCopy = nullptr;  // Set only while the tree that holds this is being copied.
};

// The part of a handle that does not depend on what it points at.
class AnyRef {
 public:
  AnyRef() = default;
  explicit AnyRef(const Entity* entity)
      : mSlot(SlotOf(entity)), mGeneration(Detail::gSlots[mSlot].generation) {}

  Entity* GetEntity() const {
    const Detail::Slot& slot = Detail::gSlots[mSlot];
    return slot.generation == mGeneration ? slot.entity : nullptr;
  }

  explicit operator bool() const { return GetEntity() != nullptr; }

  // All stale and empty handles are equal.
  friend bool operator==(const AnyRef& a, const AnyRef& b) {
    return a.GetEntity() == b.GetEntity();
  }

  // While a tree is being copied, turns a handle into that tree into one into the copy.
  void RemapReferences() {
    if (const Entity* entity = GetEntity(); entity && entity->mCopy) *this = AnyRef(entity->mCopy);
  }

 private:
  // A handle made from one that is retired is empty.
  static std::uint32_t SlotOf(const Entity* entity) {
    return entity && Detail::gSlots[entity->mSlot].entity == entity ? entity->mSlot : 0;
  }

  std::uint32_t mSlot = 0;
  std::uint32_t mGeneration = 0;
};

// Tests false when empty or once its target is destroyed; using it then raises. T may also be an
// interface that a component implements.
template <class T>
class Ref : public AnyRef {
 public:
  using Target = T;

  Ref() = default;
  Ref(T* target) : AnyRef(dynamic_cast<const Entity*>(target)) {}
  Ref(T& target) : Ref(&target) {}
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : AnyRef(other) {}

  T* Get() const {
    if constexpr (std::derived_from<T, Entity>) {
      return static_cast<T*>(GetEntity());
    } else {
      return dynamic_cast<T*>(GetEntity());
    }
  }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) Detail::RaiseMissing(typeid(T));
    return *target;
  }

  // Empty when the target is of another kind.
  template <class Other>
  Ref<Other> As() const {
    return dynamic_cast<Other*>(Get());
  }
};

}  // namespace Quarrow
