/*
 * Answers ray, overlap and sweep questions by asking the current ColliderIndex and turning its
 * contacts into hits or collider references. Rays and overlaps take one search and keep the
 * index's order. A sweep first finds all that its whole path touches, then searches again for each
 * collider to learn how far the sphere gets.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/collider_index.h"

namespace Quarrow::Physics {
namespace {

Hit ToHit(const Contact& contact) {
  return {contact.collider, contact.point, contact.normal, contact.distance};
}

Shape Sphere(Vec3 centre, float radius) {
  return {Shape::Kind::Sphere, centre, kUnrotated, Vec3(radius)};
}

std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask mask) {
  std::vector<Ref<Collider>> found;
  for (const Contact& contact : ColliderIndex::Current().Overlap(shape, mask)) {
    found.emplace_back(contact.collider);
  }
  return found;
}

// A sphere on its way, which covers a capsule.
struct Sweep {
  Shape Covered(float length) const {
    // Without length there may be no direction to turn a capsule to, so a plain sphere stands in.
    if (!(length > 0)) return Sphere(centre, radius);
    // Half extents include the round ends: radius 0.5 and length 2 give a half height of 1.5,
    // centred 1 along the way.
    return {Shape::Kind::Capsule, centre + way * (length / 2), FromToRotation(kUp, way),
            Vec3(radius, radius + length / 2, radius)};
  }

  std::optional<Contact> Meets(const Collider& collider, float length) const {
    const LayerMask mask = LayerMask::Of(collider.Owner().GetLayer());
    for (const Contact& contact : ColliderIndex::Current().Overlap(Covered(length), mask)) {
      if (contact.collider == &collider) return contact;
    }
    return {};
  }

  // ODE has no sweeps: the shortest capsule that still touches the collider is found by halving.
  Hit FirstTouch(Contact touch, float length) const {
    constexpr float kPrecision = 1e-4f;
    constexpr int kMostHalvings = 40;
    float clear = 0;
    float reach = length;
    for (int i = 0; i < kMostHalvings && reach - clear > kPrecision; ++i) {
      const float middle = i == 0 ? 0 : (clear + reach) / 2;
      const std::optional<Contact> contact = Meets(*touch.collider, middle);
      (contact ? reach : clear) = middle;
      touch = contact.value_or(touch);
    }
    // Until here the distance held the depth of the overlap.
    touch.distance = reach;
    return ToHit(touch);
  }

  Vec3 centre;
  float radius;
  Vec3 way;
};

}  // namespace

std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
  const auto contacts = ColliderIndex::Current().CastRay(origin, direction, length, mask);
  if (contacts.empty()) return {};
  return ToHit(contacts.front());
}

std::vector<Hit> CastRayAll(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
  std::vector<Hit> hits;
  for (const Contact& contact : ColliderIndex::Current().CastRay(origin, direction, length, mask)) {
    hits.push_back(ToHit(contact));
  }
  return hits;
}

std::vector<Hit> SweepSphere(Vec3 centre, float radius, Vec3 direction, float length,
                             LayerMask mask) {
  const Sweep sweep{centre, radius, Normalized(direction)};
  const bool moves = length > 0 && sweep.way != Vec3(0);
  // An infinite length would put the capsule's centre out of reach, and it would meet nothing.
  length = moves ? std::min(length, Geometry::kFarthest) : 0;

  const auto found = ColliderIndex::Current().Overlap(sweep.Covered(length), mask);
  std::vector<Hit> hits;
  // Copied, since FirstTouch queries the index again while this loop runs.
  for (const Contact& touch : std::vector(found.begin(), found.end())) {
    hits.push_back(sweep.FirstTouch(touch, length));
  }
  std::ranges::stable_sort(hits, {}, &Hit::distance);
  return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask) {
  return Overlap(Sphere(centre, radius), mask);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 halfExtents, LayerMask mask) {
  return Overlap({Shape::Kind::Box, centre, kUnrotated, halfExtents}, mask);
}

}  // namespace Quarrow::Physics
