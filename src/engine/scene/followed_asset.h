// A loaded resource held by a reader that always wants its newest version. A designer's edit may
// put a new version in place while the game runs (Resources::PutInPlace); the holder takes it the
// next time that it is read through Newest or Follow, and never in between. Each such read costs
// what Resources::Follow costs.
#pragma once

#include <cstdint>

#include "engine/scene/resources.h"

namespace Quarrow {

template <class T>
class FollowedAsset {
 public:
  FollowedAsset() = default;
  template <class Other>
  FollowedAsset(const Asset<Other>& asset) : mAsset(asset) {}

  // Brings the held version up to date first. A getter may call it although it is const: the
  // version that it answers with is the one in place, whichever it held before.
  const Asset<T>& Newest() const {
    Follow();
    return mAsset;
  }

  // Brings the held version up to date, and tells whether that is another.
  bool Follow() const { return Resources::Follow(mAsset, mSeenReplacements); }

  // As a setting, it reads and writes as the asset itself.
  void ReadFrom(const Node& node, const Place& place) { mAsset = ReadAs<Asset<T>>(node, place); }
  Node ToNode(const Place& place) const { return Quarrow::ToNode(mAsset, place); }

 private:
  mutable Asset<T> mAsset;
  mutable std::int64_t mSeenReplacements = 0;
};

}  // namespace Quarrow
