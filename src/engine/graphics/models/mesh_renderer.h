// Shows a mesh:
//
//   MeshFilter: {mesh: Models/Cube}
//   MeshRenderer: {material: Materials/Ice}   # Or {} for the mesh's own colours, lit.
#pragma once

#include "engine/graphics/models/mesh.h"
#include "engine/graphics/renderer.h"

namespace Quarrow {

class MeshFilter final : public Component {
 public:
  static void Describe(Schema<MeshFilter>& s) { s.Setting("mesh", &MeshFilter::mesh); }

  Asset<Mesh> mesh;
};

// Draws the mesh of the filter on its object.
class MeshRenderer final : public Renderer {
 public:
  void Draw(Stage& stage, const Pose& pose) override;

 private:
  Ref<MeshFilter> mFilter;
};

// Holds its mesh itself, and draws it as it was modelled: there are no bones.
class SkinnedMeshRenderer final : public Renderer {
 public:
  static void Describe(Schema<SkinnedMeshRenderer>& s);

  void Draw(Stage& stage, const Pose& pose) override;

  Asset<Mesh> sharedMesh;
};

}  // namespace Quarrow
