#include "engine/physics/bounce.h"

#include <algorithm>
#include <array>

namespace Quarrow {
namespace {

constexpr int kMostPoints = 8;
constexpr int kPasses = 4;
constexpr float kSlowestBounce = 1;  // Units a second. A softer landing just stops.

// Left in place, so that a solid lying still keeps all its points of contact from step to step.
constexpr float kAllowedDepth = 0.004f;

// Impulses and inertia are per unit of mass, since the other side never moves.
struct Point {
  Vec3 arm;  // From the solid's centre.
  Vec3 normal;
  float reboundSpeed;
  float push;  // The impulse given so far along the normal,
  Vec3 drag;   // and across it.
};

class Solid {
 public:
  // Every solid resists turning like a cube of its size, alike about all axes.
  Solid(const Shape& shape, Motion& motion)
      : mMotion(motion),
        mInverseInertia(4.5f / std::max(glm::dot(shape.halfExtents, shape.halfExtents), 1e-6f)) {}

  Vec3 VelocityAt(Vec3 arm) const { return mMotion.velocity + glm::cross(mMotion.spin, arm); }

  void Settle(Point& point, float friction) {
    const float lack = point.reboundSpeed - glm::dot(VelocityAt(point.arm), point.normal);
    const float push = std::max(point.push + lack / Yield(point.arm, point.normal), 0.f);
    Apply(point.arm, point.normal * (push - point.push));
    point.push = push;

    const Vec3 velocity = VelocityAt(point.arm);
    const Vec3 slide = velocity - point.normal * glm::dot(velocity, point.normal);
    Vec3 drag = point.drag - slide / Yield(point.arm, Normalized(slide));
    if (const float grip = friction * push; glm::dot(drag, drag) > grip * grip) {
      drag = Normalized(drag) * grip;
    }
    Apply(point.arm, drag - point.drag);
    point.drag = drag;
  }

 private:
  // The speed that a unit impulse gives the point where it acts.
  float Yield(Vec3 arm, Vec3 direction) const {
    const Vec3 lever = glm::cross(arm, direction);
    return 1 + glm::dot(lever, lever) * mInverseInertia;
  }

  void Apply(Vec3 arm, Vec3 impulse) {
    mMotion.velocity += impulse;
    mMotion.spin += glm::cross(arm, impulse) * mInverseInertia;
  }

  Motion& mMotion;
  float mInverseInertia;
};

}  // namespace

Vec3 Bounce(const Shape& shape, Surface surface, std::span<const Contact> contacts,
            Motion& motion) {
  Solid solid(shape, motion);
  std::array<Point, kMostPoints> store;
  const auto points = std::span(store).first(std::min(contacts.size(), store.size()));

  Vec3 wayOut(0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Contact& contact = contacts[i];
    const Vec3 arm = contact.point - shape.centre;
    const float approach = -glm::dot(solid.VelocityAt(arm), contact.normal);
    const float rebound = approach > kSlowestBounce ? approach * Clamp01(surface.bounciness) : 0;
    points[i] = {arm, contact.normal, rebound, 0, Vec3(0)};

    const float depth = contact.distance - kAllowedDepth - glm::dot(wayOut, contact.normal);
    wayOut += contact.normal * std::max(depth, 0.f);
  }

  for (int pass = 0; pass < kPasses; ++pass) {
    for (Point& point : points) solid.Settle(point, std::max(surface.friction, 0.f));
  }
  return wayOut;
}

}  // namespace Quarrow
