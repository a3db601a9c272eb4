/*
 * Breaks arcs and boxes into straight lines and hands each one to the current DebugLines, so
 * everything drawn here passes through Line.
 */
#include "tools/drawing/draw_gizmos.h"

#include <cmath>

#include "engine/graphics/debug_lines.h"

namespace Quarrow::Utils::DrawGizmos {
namespace {

constexpr int kArcSegments = 40;

// The number of segments is fixed, so a full circle turns 9 degrees with each, and a large radius
// shows its corners more.
void Arc(Vec3 centre, float radius, Vec3 secondAxis, Color color, float start, float end) {
  const auto point = [&](int i) {
    const float angle = start + (end - start) * i / kArcSegments;
    return centre + radius * (std::cos(angle) * kRight + std::sin(angle) * secondAxis);
  };
  // The pass for 0 joins the first point to itself; the 40 after it join each point to the one
  // before.
  for (int i = 0; i <= kArcSegments; ++i) Line(point(i > 0 ? i - 1 : 0), point(i), color);
}

}  // namespace

void Line(Vec3 rA, Vec3 rB, Color rColor) { DebugLines::Current().AddLine(rA, rB, rColor); }

void CircleXY(Vec3 rCenter, float rRadius, Color rColor, float rStartAngle, float rEndAngle) {
  Arc(rCenter, rRadius, kUp, rColor, rStartAngle, rEndAngle);
}

void CircleXZ(Vec3 rCenter, float rRadius, Color rColor, float rStartAngle, float rEndAngle) {
  Arc(rCenter, rRadius, kForward, rColor, rStartAngle, rEndAngle);
}

void BoxXY(Vec3 rCenter, float rLength, float rWidth, Color rColor) {
  // Takes the signs of a corner, each standing for half a side from the centre.
  const auto corner = [&](float x, float y) {
    return rCenter + Vec3(x * rLength / 2, y * rWidth / 2, 0);
  };
  Line(corner(-1, -1), corner(-1, 1), rColor);
  Line(corner(-1, 1), corner(1, 1), rColor);
  Line(corner(1, 1), corner(1, -1), rColor);
  Line(corner(1, -1), corner(-1, -1), rColor);
}

}  // namespace Quarrow::Utils::DrawGizmos
