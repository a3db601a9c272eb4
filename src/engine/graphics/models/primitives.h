// The plain shapes that models are made of, centred on the origin, without colours or UVs.
#pragma once

#include "engine/graphics/models/mesh.h"

namespace Quarrow::Primitives {

struct Form {
  Vec3 size{1};
  Vec2 taper{1};  // The top's x and z as shares of the bottom's.
  float bevel = 0;
  int sides = 12;
  bool flat = false;
  std::vector<Vec2> points;  // Round a plate, each in a straight line's sight of the origin.
};

// The form with `margin` more on every side.
Form Swollen(Form form, float margin);

MeshData Box(const Form& form);
MeshData Sphere(const Form& form);
MeshData Cylinder(const Form& form);
MeshData Cone(const Form& form);
MeshData Quad(const Form& form);
MeshData Ring(const Form& form);
MeshData Disc(const Form& form);
MeshData Panel(const Form& form);
MeshData Plate(const Form& form);

}  // namespace Quarrow::Primitives
