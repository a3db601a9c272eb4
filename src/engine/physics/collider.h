// Colliders give an object a shape that queries, triggers and rigid bodies can meet. They follow
// the object's pose, scale and layer.
#pragma once

#include <cstdint>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace Quarrow {

class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& s);

  Shape WorldShape() const;

  // Call after changing a setting from code, while the collider is running.
  void ApplySettings();

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnEdited() override { ApplySettings(); }

  Vec3 centre{0};
  bool ignoresScale = false;  // Keeps its full size while the object grows or shrinks.

  // A trigger stops no body. It tells of the colliders on the layers it notices: see
  // TriggerListener.
  bool isTrigger = false;
  LayerMask notices = LayerMask::All();

 private:
  friend class ColliderIndex;
  friend class TriggerContacts;

  virtual Shape::Kind Kind() const = 0;
  virtual Vec3 HalfExtents(Vec3 scale) const = 0;  // No part of `scale` is negative.

  int mIndexEntry = -1;
  std::int64_t mActivation = 0;  // Different each time the collider starts running.
  bool mWatched = false;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& s);

  Vec3 size{1};

 private:
  Shape::Kind Kind() const override { return Shape::Kind::Box; }
  Vec3 HalfExtents(Vec3 scale) const override;
};

// Stays round: the largest axis of the scale counts.
class SphereCollider final : public Collider {
 public:
  static void Describe(Schema<SphereCollider>& s);

  float radius = 0.5f;

 private:
  Shape::Kind Kind() const override { return Shape::Kind::Sphere; }
  Vec3 HalfExtents(Vec3 scale) const override;
};

// Stands along the object's y axis.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(Schema<CapsuleCollider>& s);

  float radius = 0.5f;
  float height = 2;  // From tip to tip.

 private:
  Shape::Kind Kind() const override { return Shape::Kind::Capsule; }
  Vec3 HalfExtents(Vec3 scale) const override;
};

// A running component that implements this is told when a collider on its own object begins to
// overlap another, one of them being a trigger that notices the other's layer. That comes at the
// end of a fixed step, in the colliders' creation order. A collider that is switched off and on
// again meets everything anew.
class TriggerListener {
 public:
  virtual void OnTriggerContact(Collider& other) = 0;

 protected:
  ~TriggerListener() = default;
};

}  // namespace Quarrow
