/*
 * Joins pieces of geometry and prepares the data that a mesh keeps. Append places a part in a
 * larger whole, while SetData, which both the constructor and ReadFrom go through, checks,
 * completes and measures the geometry.
 */
#include "engine/graphics/models/mesh.h"

#include <algorithm>

#include "engine/graphics/models/model_reader.h"

namespace Quarrow {
namespace {

std::int64_t gNextId = 1;

}  // namespace

// `part` must be another object, since its lists are read while these grow.
void MeshData::Append(const MeshData& part, const Pose& pose, Color32 tint) {
  const int first = Count(vertices);
  const Vec3 right = pose.rotation * kRight, up = pose.rotation * kUp;
  const Vec3 forward = pose.rotation * kForward;
  const auto turned = [&](Vec3 v) { return right * v.x + up * v.y + forward * v.z; };
  const Vec3& scale = pose.scale;
  for (const Vec3& vertex : part.vertices) {
    vertices.push_back(pose.position + turned(vertex * scale));
  }

  // Normals stretch the opposite way to points. This form of that needs no division.
  const bool insideOut = scale.x * scale.y * scale.z < 0;
  // For a scale of (2, 1, 1) this is in proportion to (1, 2, 2), as dividing by the scale would
  // be. Mirroring by (-1, 1, 1) first gives (1, -1, -1), which the sign turns into (-1, 1, 1).
  const Vec3 normalScale =
      Normalized(Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y)) *
      (insideOut ? -1.f : 1.f);
  for (const Vec3& normal : part.normals) normals.push_back(turned(normal * normalScale));

  uvs.insert(uvs.end(), part.uvs.begin(), part.uvs.end());
  if (tint == Color32()) {
    colors.insert(colors.end(), part.colors.begin(), part.colors.end());
  } else {
    for (const Color32 color : part.colors) {
      colors.push_back(ToBytes(ToFloats(color) * ToFloats(tint)));
    }
  }

  for (const int corner : part.triangles) triangles.push_back(first + corner);
  // Mirroring flips the winding. Listing the new corners backwards, 0 1 2 as 2 1 0, flips it back.
  if (insideOut) std::reverse(triangles.end() - Count(part.triangles), triangles.end());
}

void MeshData::Clear() {
  vertices.clear();
  triangles.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
}

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

void Mesh::ReadFrom(const Node& node, const Place&) {
  SetData(ReadModel(node));
  mSource = std::make_shared<Node>(node);
}

Node Mesh::ToNode(const Place&) const { return mSource ? *mSource : Node(); }

void Mesh::SetData(MeshData data) {
  const std::size_t count = data.vertices.size();
  // Checked before any member changes, so a failure leaves the mesh as it was.
  for (const int corner : data.triangles) {
    if (!HasIndex(data.vertices, corner)) RaiseOutOfRange(corner, count);
  }
  // Drops corners that make no whole triangle: seven become six.
  data.triangles.resize(data.triangles.size() / 3 * 3);
  data.normals.resize(count);
  for (Vec3& normal : data.normals) normal = Normalized(normal);
  data.uvs.resize(count);
  data.colors.resize(count);
  mData = std::move(data);
  mId = gNextId++;
  if (count == 0) return;

  Vec3 min = Vertices().front(), max = min;
  for (const Vec3& vertex : Vertices()) {
    min = glm::min(min, vertex);
    max = glm::max(max, vertex);
  }
  mCentre = (min + max) * 0.5f;
  // Half the diagonal of the box round the vertices reaches each of them, though a smaller sphere
  // might too.
  mRadius = glm::distance(min, max) * 0.5f;
}

}  // namespace Quarrow
