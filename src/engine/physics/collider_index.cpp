/*
 * Gives each running collider a numbered entry, and keeps for each layer a list of entries whose
 * geometry is out of date. A search walks the layers in its mask, places what is stale there, and
 * gathers contacts in mFound. That one buffer serves all the searches, and the answers are views
 * of it.
 */
#include "engine/physics/collider_index.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/error.h"
#include "engine/physics/collider.h"

namespace Quarrow {

void ColliderIndex::Add(Collider& collider) {
  if (mFreeEntries.empty()) {
    mFreeEntries.push_back(Count(mEntries));
    mEntries.emplace_back();
  }
  collider.mIndexEntry = mFreeEntries.back();
  mFreeEntries.pop_back();
  At(mEntries, collider.mIndexEntry).collider = &collider;
  NoteChange(collider);
}

void ColliderIndex::NoteChange(Collider& collider) {
  if (collider.mIndexEntry < 0) return;
  Entry& entry = At(mEntries, collider.mIndexEntry);
  const Layer layer = collider.Owner().GetLayer();
  // The old layer's geometry goes at once, because PlaceStale skips an entry that has since
  // changed layer.
  if (std::exchange(entry.layer, layer.index) != layer.index) {
    mGeometry.Remove(collider.mIndexEntry);
  }

  const std::uint32_t bit = LayerMask::Of(layer).bits;
  // Already listed, so many moves between two searches cost one placing. The bit outlasts Remove,
  // so a reused entry is not listed twice either.
  if (entry.staleIn & bit) return;
  entry.staleIn |= bit;
  mUsedLayers |= bit;
  At(mStale, layer.index).push_back(collider.mIndexEntry);
}

void ColliderIndex::Remove(Collider& collider) {
  // Setting the number to -1 makes a second Remove, or a late NoteChange, do nothing.
  const int number = std::exchange(collider.mIndexEntry, -1);
  if (number < 0) return;
  mGeometry.Remove(number);
  At(mEntries, number).collider = nullptr;
  mFreeEntries.push_back(number);
}

void ColliderIndex::PlaceStale(int layer) {
  std::vector<int>& stale = At(mStale, layer);
  for (const int number : stale) {
    Entry& entry = At(mEntries, number);
    entry.staleIn &= ~LayerMask::Of({layer}).bits;
    // Since it was listed, the entry may have been emptied or moved to another layer, whose own
    // list then holds it.
    if (entry.collider && entry.layer == layer) {
      mGeometry.Place(number, layer, entry.collider->WorldShape(), *entry.collider);
    }
  }
  stale.clear();
}

template <class SearchLayer>
void ColliderIndex::Search(LayerMask mask, const SearchLayer& search) {
  mFound.clear();
  // Each turn clears the lowest bit set: 0b1010 visits layer 1, then layer 3. Layers that never
  // held a collider are left out.
  for (std::uint32_t layers = mask.bits & mUsedLayers; layers != 0; layers &= layers - 1) {
    const int layer = std::countr_zero(layers);
    PlaceStale(layer);
    search(layer);
  }
}

std::span<const Contact> ColliderIndex::CastRay(Vec3 origin, Vec3 direction, float length,
                                                LayerMask mask) {
  const Vec3 way = Normalized(direction);
  // Refuses a direction that has no usable length, such as one with NaN in it.
  if (!std::isnormal(glm::dot(way, way))) return {};
  Search(mask, [&](int layer) { mGeometry.CastRay(origin, way, length, layer, mFound); });
  // Equal distances are settled by id, so the order does not hang on how the geometry was walked.
  std::ranges::sort(mFound, {},
                    [](const Contact& c) { return std::pair(c.distance, c.collider->Id()); });
  return mFound;
}

std::span<const Contact> ColliderIndex::Overlap(const Shape& shape, LayerMask mask) {
  FindOverlaps(shape, mask, 1);
  return mFound;
}

std::span<const Contact> ColliderIndex::Touch(const Collider& own, LayerMask mask) {
  FindOverlaps(own.WorldShape(), mask, Geometry::kMostPoints);
  // The collider is itself in the index and may find itself, so everything on its own object is
  // dropped along with the triggers.
  std::erase_if(mFound, [&](const Contact& contact) {
    return contact.collider->isTrigger || &contact.collider->Owner() == &own.Owner();
  });
  return mFound;
}

void ColliderIndex::FindOverlaps(const Shape& shape, LayerMask mask, int pointsEach) {
  Search(mask, [&](int layer) { mGeometry.Overlap(shape, layer, pointsEach, mFound); });
  std::ranges::sort(mFound, {}, [](const Contact& c) { return c.collider->Id(); });
}

}  // namespace Quarrow
