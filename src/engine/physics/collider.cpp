/*
 * Turns a collider's settings and its owner's pose into a world shape, and tells the index and the
 * triggers when either may have changed. The index asks for the shape later, when it searches, so
 * a change here only leaves a note.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collider_index.h"
#include "engine/physics/simulation.h"

namespace Quarrow {

void Collider::Describe(Schema<Collider>& s) {
  s.Setting("centre", &Collider::centre);
  s.Setting("ignoresScale", &Collider::ignoresScale).Tooltip("物体放大或缩小时保持原有大小");
  s.Setting("isTrigger", &Collider::isTrigger);
  s.Setting("notices", &Collider::notices).Tooltip("触发器报告与哪些层的重叠");
}

Shape Collider::WorldShape() const {
  Pose pose = Owner().WorldPose();
  // Done before the centre is transformed, so the same scale serves both the offset and the
  // extents.
  if (ignoresScale) pose.scale = Vec3(1);
  return {Kind(), pose.ToOuter(centre), pose.rotation, HalfExtents(glm::abs(pose.scale))};
}

void Collider::ApplySettings() {
  // A stopped collider needs no notice, as OnEnable adds it afresh.
  if (!IsRunning()) return;
  ColliderIndex::Current().NoteChange(*this);
  Simulation::Current().Triggers().Watch(*this);
}

void Collider::OnEnable() {
  ColliderIndex::Current().Add(*this);
  Simulation::Current().Triggers().Admit(*this);
}

void Collider::OnDisable() { ColliderIndex::Current().Remove(*this); }

void Collider::OnMoved() { ColliderIndex::Current().NoteChange(*this); }

void BoxCollider::Describe(Schema<BoxCollider>& s) {
  s.Include<Collider>();
  s.Setting("size", &BoxCollider::size);
}

Vec3 BoxCollider::HalfExtents(Vec3 scale) const { return glm::abs(size) * scale * 0.5f; }

void SphereCollider::Describe(Schema<SphereCollider>& s) {
  s.Include<Collider>();
  s.Setting("radius", &SphereCollider::radius);
}

Vec3 SphereCollider::HalfExtents(Vec3 scale) const {
  return Vec3(radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& s) {
  s.Include<Collider>();
  s.Setting("radius", &CapsuleCollider::radius);
  s.Setting("height", &CapsuleCollider::height).Tooltip("两端顶点之间的长度");
}

Vec3 CapsuleCollider::HalfExtents(Vec3 scale) const {
  const float across = radius * std::max(scale.x, scale.z);
  // Radius 0.5 and height 2 at scale (1, 3, 2) give (1, 3, 1). At scale (4, 1, 1) the half height
  // of 1 is raised to the radius of 2, so the capsule is never shorter than it is wide.
  return {across, std::max(height * scale.y / 2, across), across};
}

}  // namespace Quarrow
