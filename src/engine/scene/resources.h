// Content by resource path: a file's place under the content folder, without its extension. Each is
// read once and then shared. A path that names no file answers nothing; a malformed file, or a path
// that would leave the content folder, raises.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Quarrow::Resources {

std::shared_ptr<Resource> Load(std::string_view path, const ResourceType& type);

template <class T>
Asset<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(Load(path, ResourceTypeOf<T>()));
}

// A resource is never changed once loaded. A new version of one (a designer's edit) is put in place
// of the old under the same path: from then on it is what Load answers, while whoever holds the old
// version keeps it, unchanged. Raises for a resource without a path.
void PutInPlace(std::shared_ptr<Resource> resource, const ResourceType& type);

// The version of a loaded resource that is now in place: `held` itself when nothing newer was put
// there, or when it was made in code. Cheap while no resource has had a new version.
std::shared_ptr<Resource> Newest(const std::shared_ptr<Resource>& held, const ResourceType& type);

template <class T>
Asset<T> Newest(const Asset<T>& held) {
  using Loaded = std::remove_const_t<T>;
  return std::static_pointer_cast<T>(
      Newest(std::const_pointer_cast<Loaded>(held.Shared()), ResourceTypeOf<Loaded>()));
}

// How many new versions have been put in place so far.
std::int64_t Replacements();

// Brings `held` up to the newest version, and tells whether that is another. `seen` keeps the count
// of replacements that it has looked at, so that until the next one a call only compares it with
// Replacements, which calls World::Current to find the store: about 14 instructions. The readers
// that follow their tables at every lookup make some 340 such calls in a frame of 100 balls among
// 150 monsters, 0.25 % of its instructions (measured with callgrind against a build that does
// not follow).
template <class T>
bool Follow(Asset<T>& held, std::int64_t& seen) {
  if (seen == Replacements()) return false;
  seen = Replacements();
  Asset<T> newest = Newest(held);
  if (newest == held) return false;
  held = std::move(newest);
  return true;
}

// A template is an object tree outside the scene, never active, for Instantiate to copy. The file
// format is described in tree_reader.h.
Ref<Object> LoadTemplate(std::string_view path);

// The component of that kind on a template's top object.
template <class T>
Ref<T> LoadTemplate(std::string_view path) {
  const Ref<Object> loaded = LoadTemplate(path);
  return loaded ? loaded->Get<T>() : Ref<T>();
}

// The full path of a file or folder of the content, named with its extension.
std::optional<std::string> Locate(std::string_view name);

// The resource paths of the files with that extension in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// Forgets the resources that nothing else holds.
void UnloadUnused();

}  // namespace Quarrow::Resources
