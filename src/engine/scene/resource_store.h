// What a world has read from its content folders so far. Game code goes through resources.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"

namespace Quarrow {

class ResourceStore {
 public:
  explicit ResourceStore(std::vector<std::string> folders) : mFolders(std::move(folders)) {}

  std::shared_ptr<Resource> Load(std::string_view path, const ResourceType& type);
  void PutInPlace(std::shared_ptr<Resource> resource, const ResourceType& type);
  std::int64_t Replacements() const { return mReplacements; }
  Ref<Object> LoadTemplate(std::string_view path);
  std::optional<std::string> PathOfTemplate(const Object& top) const;

  std::optional<std::string> Locate(std::string_view name) const;
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
  void UnloadUnused();

 private:
  template <class Reader>
  auto ReadOnce(const std::string& file, const Reader& read);

  template <class T>
  using ByPath = std::map<std::string, T, std::less<>>;

  std::vector<std::string> mFolders;
  std::map<std::type_index, ByPath<std::shared_ptr<Resource>>> mResources;
  ByPath<std::unique_ptr<Object>> mTemplates;
  std::vector<std::string> mFilesBeingRead;
  std::int64_t mReplacements = 0;
};

// Runs `action`, and gives an error that does not yet name a file and line those of `node`.
template <class Action>
auto Citing(const Node& node, const Action& action) {
  try {
    return action();
  } catch (const ContentError&) {
    throw;
  } catch (const Error& failure) {
    node.Fail(failure.what());
  }
}

// The template whose path `node` holds; raises a ContentError when there is none.
Object& RequireTemplate(const Node& node);

}  // namespace Quarrow
