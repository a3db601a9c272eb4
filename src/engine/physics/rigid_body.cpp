/*
 * Moves a body by one fixed step at a time while it is awake. Setters, enabling and outside moves
 * lead to Wake, which puts the body on the Simulation's list; Step then applies a requested
 * position, flies, collides and decides whether to rest. mAwake says that the body is on that
 * list, and clearing it in Step is what takes it off.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <glm/ext/quaternion_geometric.hpp>
#include <utility>

#include "engine/physics/collider_index.h"
#include "engine/physics/simulation.h"
#include "engine/scene/game_time.h"

namespace Quarrow {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kLightest = 1e-6f;

// The share of its spin that a body keeps through a step on the ground, so that a round one stops.
constexpr float kRollingRetention = 0.96f;

// A body rests once it has touched something, slower than this, for so many steps in a row.
constexpr float kCalmSpeed = 0.1f;
constexpr float kCalmSpin = 0.1f;  // Radians a second; low, or a box could rest on its edge.
constexpr int kCalmStepsToRest = 8;

// Squares overflow, so a finite vector with a component near 2e19 is refused as well.
bool IsFinite(Vec3 v) { return std::isfinite(glm::dot(v, v)); }

}  // namespace

void RigidBody::Describe(Schema<RigidBody>& s) {
  s.Setting("isKinematic", &RigidBody::isKinematic).Tooltip("只按代码的指示移动");
  s.Setting("interpolate", &RigidBody::interpolate).Tooltip("在两个固定步之间平滑地绘制其移动");
  s.Header("动态刚体");
  s.Setting("useGravity", &RigidBody::useGravity);
  s.Setting("mass", &RigidBody::mass);
  s.Setting("collidesWith", &RigidBody::collidesWith).Tooltip("它会从哪些层上弹开");
  s.Setting("bounciness", &RigidBody::bounciness).Range(0, 1);
  s.Setting("friction", &RigidBody::friction).Range(0, 1);
  s.Setting("tumble", &RigidBody::tumble).Tooltip("冲量带来多少旋转");
}

void RigidBody::MovePosition(Vec3 position) {
  if (!IsRunning() || !IsFinite(position)) return;
  mRequestedPosition = position;
  Wake();
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (!IsFinite(velocity)) return;
  mMotion.velocity = velocity;
  Wake();
}

void RigidBody::SetAngularVelocity(Vec3 degreesASecond) {
  if (!IsFinite(degreesASecond)) return;
  mMotion.spin = degreesASecond * kRadiansPerDegree;
  Wake();
}

void RigidBody::AddImpulse(Vec3 impulse) {
  // A mass of zero or less counts as kLightest, so the division stays defined.
  const Vec3 gain = impulse / std::max(mass, kLightest);
  SetVelocity(Velocity() + gain);
  // Only level speed adds spin: a gain of 2 along z gives 2 * 150 = 300 degrees a second about x,
  // while one straight up gives none.
  SetAngularVelocity(AngularVelocity() + glm::cross(kUp, gain) * tumble);
}

void RigidBody::OnEnable() {
  Owner().SetInterpolated(interpolate);
  Wake();
}

// mAwake is left alone, because the body is still listed. The next Step clears it; if the body is
// enabled before that, Wake sees the flag and adds no second entry.
void RigidBody::OnDisable() {
  mRequestedPosition.reset();
  mMotion = {};
  mCalmSteps = 0;
}

void RigidBody::OnMoved() {
  if (!isKinematic) Wake();
}

void RigidBody::Wake() {
  // IsRunning comes first: a flag set without joining the list would block every later Wake.
  if (IsRunning() && !std::exchange(mAwake, true)) Simulation::Current().AddAwake(*this);
}

void RigidBody::Step() {
  // Taken before the kinematic check, so both kinds of body obey a request, and emptied so that it
  // counts once.
  if (const auto position = std::exchange(mRequestedPosition, {})) Owner().SetPosition(*position);
  if (isKinematic || !IsRunning()) {
    mAwake = false;
    return;
  }

  Fly();
  // Collide must stand first, or a body without gravity would skip its collisions. Such a body
  // needs no contact to rest.
  const bool supported = Collide() || !useGravity;
  const bool calm = supported && glm::length(mMotion.velocity) < kCalmSpeed &&
                    glm::length(mMotion.spin) < kCalmSpin;
  mCalmSteps = calm ? mCalmSteps + 1 : 0;
  if (mCalmSteps < kCalmStepsToRest) return;

  mMotion = {};
  mCalmSteps = 0;
  mAwake = false;
  Owner().WorldPose();  // Only a pose that has been read reports its next change.
}

void RigidBody::Fly() {
  constexpr float kStep = Time::kFixedStep;
  if (useGravity) mMotion.velocity += kGravity * kStep;
  const Pose pose = Owner().WorldPose();
  Owner().SetPosition(pose.position + mMotion.velocity * kStep);
  if (mMotion.spin == Vec3(0)) return;
  // For a turn of 0.2 radians this holds (1, 0.1 * axis), which after normalizing turns by about
  // 0.1993. Standing on the left, it turns about the world's axes.
  const Quat turn(1, mMotion.spin * (kStep / 2));
  Owner().SetRotation(glm::normalize(turn * pose.rotation));
}

bool RigidBody::Collide() {
  if (collidesWith.bits == 0) return false;
  // Looked up again only while the reference tests empty.
  if (!mCollider) mCollider = Owner().Get<Collider>();
  if (!mCollider || !mCollider->IsRunning() || mCollider->isTrigger) return false;

  const auto contacts = ColliderIndex::Current().Touch(*mCollider, collidesWith);
  if (contacts.empty()) return false;
  const Vec3 wayOut = Bounce(mCollider->WorldShape(), {bounciness, friction}, contacts, mMotion);
  mMotion.spin *= kRollingRetention;
  Owner().SetPosition(Owner().Position() + wayOut);
  return true;
}

}  // namespace Quarrow
