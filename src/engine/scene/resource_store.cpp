/*
 * Finds content files by name in a list of folders, reads them, and keeps the results: resources
 * by type and path, templates by path. A path that is not yet kept goes through Locate, which
 * refuses names that leave the folders, and then through ReadOnce, which guards against circular
 * references. The functions in Resources pass their work to the current world's store. A count of
 * replacements lets holders of a resource skip the search for a newer one while nothing has been
 * replaced.
 */
#include "engine/scene/resource_store.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/tree_reader.h"
#include "engine/scene/world.h"

namespace Quarrow {
namespace {

namespace fs = std::filesystem;

void RefuseEscape(std::string_view name) {
  // Only whole steps count: "a..b" passes, while "a/../b" is refused even though it would stay
  // inside. A leading slash matters because joining an absolute path to a folder drops the folder.
  const bool climbs = Holds(Split(name, '/'), "..");
  if (climbs || name.starts_with('/') || name.find('\0') != name.npos) {
    throw Error(Format("The resource path '{0}' leaves the content folder", name));
  }
}

ResourceStore& Store() { return World::Current().Store(); }

}  // namespace

// Files may refer to one another, but not in a circle.
template <class Reader>
auto ResourceStore::ReadOnce(const std::string& file, const Reader& read) {
  if (Holds(mFilesBeingRead, file)) throw Error(file + " leads back to itself");
  // The destructor takes the file off the list even when the reader throws; otherwise every later
  // attempt to read it would be reported as a circle. Reads nest, so the last entry is this one.
  struct Reading {
    ~Reading() { files.pop_back(); }
    std::vector<std::string>& files;
  };
  mFilesBeingRead.push_back(file);
  const Reading reading{mFilesBeingRead};
  return read(file);
}

std::shared_ptr<Resource> ResourceStore::Load(std::string_view path, const ResourceType& type) {
  auto& loaded = mResources[type.type];
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  // An extension is tried in all folders before the next one, so the order of extensions outweighs
  // the order of folders.
  for (const std::string_view extension : type.extensions) {
    const std::optional<std::string> file = Locate(std::string(path).append(extension));
    if (!file) continue;
    const std::shared_ptr<Resource> resource = ReadOnce(*file, type.fromFile);
    if (resource) resource->resourcePath = path;
    // An empty result from the reader is kept too, so the file is not read again on the next call.
    // A path with no file leaves no entry and is looked for afresh.
    return loaded[std::string(path)] = resource;
  }
  return nullptr;
}

void ResourceStore::PutInPlace(std::shared_ptr<Resource> resource, const ResourceType& type) {
  if (!resource || resource->resourcePath.empty()) {
    throw Error("Only a resource loaded by its path can have a newer version");
  }
  RefuseEscape(resource->resourcePath);
  const std::string path = resource->resourcePath;
  mResources[type.type][path] = std::move(resource);
  // Those who hold the older version keep it; the raised count is what makes Newest look here
  // again.
  ++mReplacements;
}

Ref<Object> ResourceStore::LoadTemplate(std::string_view path) {
  if (const auto found = mTemplates.find(path); found != mTemplates.end()) {
    return found->second.get();
  }

  const std::optional<std::string> located = Locate(std::string(path) + ".yaml");
  if (!located) return {};
  std::unique_ptr<Object> tree = ReadOnce(*located, [](const std::string& file) {
    return ReadTree(Node::FromFile(file), fs::path(file).stem());
  });
  // Stored only after a complete read, so a failed one leaves no entry behind.
  return mTemplates.emplace(path, std::move(tree)).first->second.get();
}

std::optional<std::string> ResourceStore::PathOfTemplate(const Object& top) const {
  for (const auto& [path, tree] : mTemplates) {
    // Compares addresses, so an object further down in a template, or a copy of one, has no path.
    if (tree.get() == &top) return path;
  }
  return std::nullopt;
}

std::optional<std::string> ResourceStore::Locate(std::string_view name) const {
  RefuseEscape(name);
  // The first folder that has the name wins, which lets an earlier folder override a later one.
  for (const std::string& folder : mFolders) {
    const fs::path path = fs::path(folder) / name;
    if (std::error_code absent; fs::exists(path, absent)) return path;
  }
  return std::nullopt;
}

std::vector<std::string> ResourceStore::List(std::string_view folder,
                                             std::string_view extension) const {
  RefuseEscape(folder);
  // The set sorts the paths and merges a name found in several folders.
  std::set<std::string> paths;
  for (const std::string& root : mFolders) {
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, absent)) {
      if (entry.path().extension() != extension) continue;
      // Under the root "content", "content/ui/Button.yaml" becomes "ui/Button", the form that Load
      // takes.
      paths.insert(entry.path().lexically_relative(root).replace_extension());
    }
  }
  return {paths.begin(), paths.end()};
}

void ResourceStore::UnloadUnused() {
  for (auto& [type, loaded] : mResources) {
    // A count of 1 is the store's own hold. Empty results count 0 and go too, so their files can
    // be read again.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() <= 1; });
  }
}

Object& RequireTemplate(const Node& node) {
  const Ref<Object> loaded = Citing(node, [&] { return Store().LoadTemplate(node.Text()); });
  if (!loaded) node.Fail(Format("there is no template at '{0}'", node.text));
  return *loaded;
}

namespace Resources {

std::shared_ptr<Resource> Load(std::string_view path, const ResourceType& type) {
  return Store().Load(path, type);
}
void PutInPlace(std::shared_ptr<Resource> resource, const ResourceType& type) {
  Store().PutInPlace(std::move(resource), type);
}
std::int64_t Replacements() { return Store().Replacements(); }
std::shared_ptr<Resource> Newest(const std::shared_ptr<Resource>& held, const ResourceType& type) {
  // Without any replacement the held one is returned with no lookup.
  if (!held || held->resourcePath.empty() || Store().Replacements() == 0) return held;
  std::shared_ptr<Resource> newest = Store().Load(held->resourcePath, type);
  return newest ? newest : held;
}
Ref<Object> LoadTemplate(std::string_view path) { return Store().LoadTemplate(path); }
std::optional<std::string> Locate(std::string_view name) { return Store().Locate(name); }
std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  return Store().List(folder, extension);
}
// What the destroyed still hold is in use no more.
void UnloadUnused() {
  World::Current().GetScene().FreeAllDestroyed();
  Store().UnloadUnused();
}

}  // namespace Resources
}  // namespace Quarrow
