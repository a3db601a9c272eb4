// Maths in the plane of the ground, whose vectors take a position's x and z, and the facing of a
// figure that is seen from the side.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Quarrow::MathTool {

inline constexpr float piDivide180 = kRadiansPerDegree;

bool IsFacingRight(const Object& t);  // Any local turn about y counts as facing left.
void FacingRight(Object& t);
void FacingLeft(Object& t);

Vec2 GetVector2(Vec3 a);
float GetDistance(const Object& a, const Object& b);
Vec2 GetDirection(const Object& a, const Object& b);  // Not normalised.
Vec2 RotateVector2(Vec2 v, float degrees);            // Anticlockwise.

// A fan centred on a direction. Up to six are 36 degrees apart, and listed clockwise; more share a
// half circle, and are listed anticlockwise.
std::vector<Vec2> SplitVector2(Vec2 rOriDir, int rSplitAmount);

}  // namespace Quarrow::MathTool
