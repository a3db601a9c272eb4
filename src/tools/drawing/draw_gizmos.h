// Shapes made of debug lines: they last for one frame, and show only in the workbench.
#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace Quarrow::Utils::DrawGizmos {

void Line(Vec3 rA, Vec3 rB, Color rColor);

// Arcs. Their angles are in radians, from +x towards the plane's other axis.
void CircleXY(Vec3 rCenter, float rRadius, Color rColor, float rStartAngle, float rEndAngle);
void CircleXZ(Vec3 rCenter, float rRadius, Color rColor, float rStartAngle, float rEndAngle);

void BoxXY(Vec3 rCenter, float rLength, float rWidth, Color rColor);  // The length lies along x.

}  // namespace Quarrow::Utils::DrawGizmos
