/*
 * Keeps the object tree and its components in order. A parent owns its children through
 * unique_ptr, while a child points back with a plain mParent; Adopt and Detach change both sides
 * together, and SetParent is built from the two. Changes to activity, place or components are
 * passed to the current scene, whose Refresh is called once the object's own fields are up to
 * date. Lookups walk the tree or the component list in order, so the first match wins.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/guard.h"
#include "engine/scene/scene.h"

namespace Quarrow {
namespace {

Scene& CurrentScene() { return World::Current().GetScene(); }

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  return CurrentScene().Add(std::make_unique<Object>(std::move(name)), parent);
}

Ref<Object> Object::Find(std::string_view name) {
  Ref<Object> found;
  CurrentScene().Top().Walk(Inactive::Skip, [&](Object& object) {
    // The walk does not stop at a match, so `!found` is what keeps the first one. An object whose
    // handle is already retired gives an empty Ref, and the search goes on past it.
    if (!found && !object.mIsTop && object.mName == name) found = object;
  });
  return found;
}

Object::Object(std::string name) : mName(std::move(name)) {}
Object::~Object() = default;

void Object::SetActive(bool active) {
  if (active == mActiveSelf) return;
  mActiveSelf = active;
  // Below an inactive parent the object stays inactive either way, so only its own flag is
  // recorded.
  if (mParent && mParent->mActive) CurrentScene().Refresh(*this);
}

void Object::Destroy(float delay) {
  if (!IsWithin(CurrentScene().Top())) {
    throw Error("The template '" + mName + "' cannot be destroyed");
  }
  CurrentScene().Doom(*this, delay);
}

void Object::SetParent(Ref<Object> parent) {
  Object& adopter = parent ? *parent : CurrentScene().Top();
  // Detach needs a parent, which neither the scene's top nor the root of a template has. The
  // second test prevents a circle, and covers an object put under itself.
  if (!mParent || adopter.IsWithin(*this)) {
    throw Error("'" + mName + "' cannot go under '" + adopter.mName + "'");
  }
  adopter.Adopt(Detach());
  CurrentScene().NoteReparented(*this);
  for (const Ref<Component>& component : GetAll<Component>()) {
    Guard(component.Get(), [&] { component->OnReparented(); });
  }
  CurrentScene().Refresh(*this);
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->mParent = this;
  child->MarkMoved();
  return *mChildren.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = mParent->mChildren.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  // The parent pointer is cleared before the erase, which removes only the emptied unique_ptr; the
  // object itself now belongs to `self`.
  std::exchange(mParent, nullptr)->mChildren.erase(place);
  return self;
}

Object& Object::Child(int index) const { return *At(mChildren, index); }

Ref<Object> Object::FindChild(std::string_view path) const {
  if (path.empty()) return const_cast<Object*>(this);
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (const auto& child : mChildren) {
    if (child->mName == name) {
      // "A/B" looks for "A" here, then asks that child for "B", which ends with "" and returns
      // itself. Only the first child of a matching name is followed.
      return child->FindChild(slash == path.npos ? "" : path.substr(slash + 1));
    }
  }
  return {};
}

bool Object::IsGoing() const { return mDoomed || (mParent && mParent->IsGoing()); }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

std::string Object::Path() const { return Parent() ? mParent->Path() + "/" + mName : mName; }

// The search has no lower bound: it relies on the parent's list holding this object whenever
// mParent is set.
int Object::SiblingIndex() const {
  if (!mParent) return 0;
  // From the back, where the short-lived objects are.
  int index = mParent->ChildCount() - 1;
  while (mParent->mChildren[index].get() != this) --index;
  return index;
}

void Object::SetSiblingIndex(int index) {
  if (!mParent) return;
  const auto from = mParent->mChildren.begin() + SiblingIndex();
  const auto to = mParent->mChildren.begin() + std::clamp(index, 0, mParent->ChildCount() - 1);
  // With children A B C D, moving B to 3 rotates the range from B to D left and gives A C D B;
  // moving D to 1 rotates it right and gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Object::MakeLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Component& Object::Attach(const ComponentType& type) {
  Component& component = *mComponents.emplace_back(type.make());
  component.mOwner = this;
  component.mType = &type;
  mWatchesMoves |= type.hasMoved;
  return component;
}

Component& Object::Add(const ComponentType& type) {
  Component& component = Attach(type);
  if (!mActive && IsGoing()) CurrentScene().NoteGrown();
  if (mActive) CurrentScene().Refresh(component);
  return component;
}

Ref<Component> Object::Get(const ComponentType& type) const {
  for (const auto& component : mComponents) {
    if (component->mType == &type) return *component;
  }
  return {};
}

void Object::SendMessage(std::string_view operation, Ref<Object> argument) {
  for (const Ref<Component>& component : GetAll<Component>()) {
    const Operation* found =
        component->Type().description.FindOperation(operation, &ValueTypeOf<Ref<Object>>());
    if (!found) continue;
    Guard(component.Get(), [&] { found->call(WholeOf(*component), &argument); });
  }
}

}  // namespace Quarrow
