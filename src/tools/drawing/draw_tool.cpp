/*
 * Draws attack-range shapes as outlines or as solid areas. Small functions compute the corner
 * points from an object's position and facing, and both ways of drawing use them. An outline goes
 * to a LineRenderer on the object itself, while a solid shape goes through CreateMesh to a single
 * mesh object that all solid shapes share. Drawing therefore replaces the object's last outline,
 * or the last solid shape of this tool.
 */
#include "tools/drawing/draw_tool.h"

#include "tools/helpers/math_tool.h"

namespace Quarrow {
namespace {

using Points = std::vector<Vec3>;

constexpr float kLineWidth = 0.1f;
constexpr int kCircleSteps = 100;
constexpr int kOutlineRimPoints = 98;  // With the centre at both ends, 100 points.
constexpr int kSolidRimPoints = 30;
constexpr Vec3 kMeshPosition{0, 0.1f, 0};  // Clear of the ground.
constexpr Color kMeshColor{1, 0, 0, 1};

// An angle of 0 lies straight ahead of the object, whatever way it faces.
Vec3 OnRim(const Object& t, Vec3 center, float radius, float degrees) {
  return center + radius * (AngleAxis(degrees, kUp) * t.Forward());
}

// The centre and `rimPoints` points on the rim, spread from half the angle to the left of
// forward to half of it to the right, so that outline and solid shape cover the same sector.
Points Sector(const Object& t, Vec3 center, float angle, float radius, int rimPoints) {
  Points points{center};
  for (int i = 0; i < rimPoints; ++i) {
    points.push_back(OnRim(t, center, radius, angle / (rimPoints - 1) * i - angle / 2));
  }
  return points;
}

Points Circle(const Object& t, Vec3 center, float radius) {
  Points points;
  // The last of the 101 points, at 360 degrees, falls on the first, so the outline closes without
  // Closed.
  for (int i = 0; i <= kCircleSteps; ++i) {
    points.push_back(OnRim(t, center, radius, 360.f / kCircleSteps * i));
  }
  return points;
}

Points Rectangle(const Object& t, Vec3 bottomMiddle, float length, float width) {
  const Vec3 left = bottomMiddle - width / 2 * t.Right();
  const Vec3 right = bottomMiddle + width / 2 * t.Right();
  const Vec3 ahead = length * t.Forward();
  // The corners run around the edge, as both the outline and the triangle fan need neighbours in
  // sequence.
  return {left, left + ahead, right + ahead, right};
}

Points Rectangle2D(const Object& t, float distance, float length, float width) {
  // An object at x = 2 that faces left, with distance 1 and length 3, gets a near edge at 1 and a
  // far edge at -2.
  const float side = MathTool::IsFacingRight(t) ? 1 : -1;
  const float near = t.Position().x + side * distance;
  const float far = near + side * length;
  const float top = t.Position().y + width / 2;
  const float bottom = t.Position().y - width / 2;
  return {{near, top, 0}, {far, top, 0}, {far, bottom, 0}, {near, bottom, 0}};
}

Points Closed(Points points) {
  points.push_back(points.front());
  return points;
}

}  // namespace

Ref<LineRenderer> DrawTool::GetLineRenderer(Object& t) {
  const Ref<LineRenderer> line = t.GetOrAdd<LineRenderer>();
  line->SetWidth(kLineWidth);
  return line;
}

void DrawTool::DrawLine(Object& t, Vec3 start, Vec3 end) {
  GetLineRenderer(t)->points = {start, end};
}

void DrawTool::DrawSector(Object& t, Vec3 center, float angle, float radius) {
  GetLineRenderer(t)->points = Closed(Sector(t, center, angle, radius, kOutlineRimPoints));
}

void DrawTool::DrawCircle(Object& t, Vec3 center, float radius) {
  GetLineRenderer(t)->points = Circle(t, center, radius);
}

void DrawTool::DrawRectangle(Object& t, Vec3 bottomMiddle, float length, float width) {
  GetLineRenderer(t)->points = Closed(Rectangle(t, bottomMiddle, length, width));
}

void DrawTool::DrawRectangle2D(Object& t, float distance, float length, float width) {
  GetLineRenderer(t)->points = Closed(Rectangle2D(t, distance, length, width));
}

void DrawTool::DrawSectorSolid(const Object& t, Vec3 center, float angle, float radius) {
  CreateMesh(Sector(t, center, angle, radius, kSolidRimPoints));
}

void DrawTool::DrawCircleSolid(const Object& t, Vec3 center, float radius) {
  CreateMesh(Circle(t, center, radius));
}

void DrawTool::DrawRectangleSolid(const Object& t, Vec3 bottomMiddle, float length, float width) {
  CreateMesh(Rectangle(t, bottomMiddle, length, width));
}

void DrawTool::DrawRectangleSolid2D(const Object& t, float distance, float length, float width) {
  CreateMesh(Rectangle2D(t, distance, length, width));
}

Ref<Object> DrawTool::CreateMesh(std::vector<Vec3> vertices) {
  MeshData fan{.vertices = std::move(vertices)};
  // Every triangle starts from the first point, so four corners give 0, 1, 2 and 0, 2, 3. Each
  // point must be in plain view of the first across the shape, as in a convex outline or in a
  // sector seen from its centre.
  for (int corner = 2; corner < Count(fan.vertices); ++corner) {
    fan.triangles.insert(fan.triangles.end(), {0, corner - 1, corner});
  }

  // The object and its parts are made once and kept for later shapes.
  if (!go) {
    go = Object::Create("mesh");
    // The vertices are already world points, so this position does no more than lift them.
    go->SetPosition(kMeshPosition);
    mf = go->Add<MeshFilter>();
    mr = go->Add<MeshRenderer>();
    shader = Shader::Find("Unlit/Color");
  }
  // ClearMesh may have hidden the object since the last shape.
  go->SetActive(true);

  mf->mesh = MakeAsset<Mesh>(std::move(fan));
  const Asset<Material> material = mr->OwnMaterial();
  material->SetShader(shader);
  material->SetColor(kMeshColor);
  material->twoSided = true;  // An upright rectangle that faces left is wound the other way.
  return go;
}

// Hides the shape but keeps its object for the next one. Before the first solid shape there is
// nothing to hide.
void DrawTool::ClearMesh() {
  if (go) go->SetActive(false);
}

}  // namespace Quarrow
