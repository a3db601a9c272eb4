// Resources are the things that objects share: pictures, meshes, materials, clips, tables. An Asset
// holds one and keeps it alive.
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/scene/ref.h"

namespace Quarrow {

// A kind of resource is read from "<path>.yaml" like any value (see value_type.h), unless it has
//   static constexpr std::array<std::string_view, N> kExtensions;   // such as ".svg"
//   static std::shared_ptr<T> FromFile(const std::string& file);
class Resource {
 public:
  virtual ~Resource() = default;

  std::string resourcePath;  // Empty for one that was made in code or written out in place.
};

// Tests false when empty; using it then raises.
template <class T>
class Asset {
 public:
  using Target = T;

  Asset() = default;
  Asset(std::shared_ptr<T> resource) : mResource(std::move(resource)) {}
  template <std::derived_from<T> Derived>
  Asset(const Asset<Derived>& other) : mResource(other.Shared()) {}

  T* Get() const { return mResource.get(); }
  const std::shared_ptr<T>& Shared() const { return mResource; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!mResource) Detail::RaiseMissing(typeid(T));
    return *mResource;
  }

  explicit operator bool() const { return mResource != nullptr; }
  bool operator==(const Asset&) const = default;

 private:
  std::shared_ptr<T> mResource;
};

template <class T, class... Arguments>
Asset<T> MakeAsset(Arguments&&... arguments) {
  return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace Quarrow
