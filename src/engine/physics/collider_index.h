// Finds the running colliders by layer and place. A collider that moves is only noted; it is put in
// its new place when its layer is next searched, so a layer that nobody searches costs next to
// nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/world.h"

namespace Quarrow {

class ColliderIndex final : public Service {
 public:
  static ColliderIndex& Current() { return World::Current().Get<ColliderIndex>(); }

  void Add(Collider& collider);
  void NoteChange(Collider& collider);
  void Remove(Collider& collider);

  // What these answer is good until the next search.
  std::span<const Contact> CastRay(Vec3 origin, Vec3 direction, float length,
                                   LayerMask mask);                      // Nearest first.
  std::span<const Contact> Overlap(const Shape& shape, LayerMask mask);  // In creation order.

  // Where a body's collider touches others that are no triggers, with several points for each.
  std::span<const Contact> Touch(const Collider& own, LayerMask mask);

 private:
  struct Entry {
    Collider* collider = nullptr;
    int layer = 0;
    std::uint32_t staleIn = 0;  // The layers whose list of stale entries holds this one.
  };

  template <class SearchLayer>
  void Search(LayerMask mask, const SearchLayer& search);
  void PlaceStale(int layer);
  void FindOverlaps(const Shape& shape, LayerMask mask, int pointsEach);

  Geometry mGeometry;
  std::vector<Entry> mEntries;
  std::vector<int> mFreeEntries;
  std::array<std::vector<int>, Geometry::kGroups> mStale;
  std::uint32_t mUsedLayers = 0;
  std::vector<Contact> mFound;
};

}  // namespace Quarrow
