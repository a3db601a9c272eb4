// Shows a range or an area in the game itself, as an outline or as a flat red shape. Shapes follow
// the forward and right of the object `t`; angles are in degrees, about the vertical.
#pragma once

#include <vector>

#include "engine/graphics/effects/line_renderer.h"
#include "engine/graphics/models/mesh_renderer.h"

namespace Quarrow {

class DrawTool final : public Component {
 public:
  // Outlines go into the line renderer of `t`, which is added when missing.
  static Ref<LineRenderer> GetLineRenderer(Object& t);
  static void DrawLine(Object& t, Vec3 start, Vec3 end);
  static void DrawSector(Object& t, Vec3 center, float angle, float radius);
  static void DrawCircle(Object& t, Vec3 center, float radius);
  static void DrawRectangle(Object& t, Vec3 bottomMiddle, float length, float width);

  // Upright in the plane z = 0, from `distance` away on the side that `t` faces.
  static void DrawRectangle2D(Object& t, float distance, float length, float width);

  // Each replaces the solid shape that this tool showed before.
  void DrawSectorSolid(const Object& t, Vec3 center, float angle, float radius);
  void DrawCircleSolid(const Object& t, Vec3 center, float radius);
  void DrawRectangleSolid(const Object& t, Vec3 bottomMiddle, float length, float width);
  void DrawRectangleSolid2D(const Object& t, float distance, float length, float width);
  Ref<Object> CreateMesh(std::vector<Vec3> vertices);  // A fan from the first vertex.
  void ClearMesh();

 private:
  Ref<Object> go;
  Ref<MeshFilter> mf;
  Ref<MeshRenderer> mr;
  Asset<Shader> shader;
};

}  // namespace Quarrow
