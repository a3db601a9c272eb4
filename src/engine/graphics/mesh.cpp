/*
 * SetData checks and evens out mesh data, so that normals, uvs and colours can be indexed by any
 * vertex. ReadFrom keeps its node for ToNode to give back.
 */
#include "engine/graphics/mesh.h"

#include "engine/graphics/model_reader.h"

namespace Quarrow {
namespace {

std::int64_t gNextId = 1;

}  // namespace

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

void Mesh::ReadFrom(const Node& node, const Place&) {
  SetData(ReadModel(node));
  mSource = std::make_shared<Node>(node);
}

Node Mesh::ToNode(const Place&) const { return mSource ? *mSource : Node(); }

void Mesh::SetData(MeshData data) {
  const std::size_t count = data.vertices.size();
  for (const int corner : data.triangles) {
    if (!HasIndex(data.vertices, corner)) RaiseOutOfRange(corner, count);
  }
  // Drops an unfinished triangle: 8 corners become 6.
  data.triangles.resize(data.triangles.size() / 3 * 3);
  data.normals.resize(count);
  data.uvs.resize(count);
  data.colors.resize(count);
  mData = std::move(data);
  // New data means a new id, even within the same mesh.
  mId = gNextId++;
  if (count == 0) return;

  Vec3 min = Vertices().front(), max = min;
  for (const Vec3& vertex : Vertices()) {
    min = glm::min(min, vertex);
    max = glm::max(max, vertex);
  }
  mCentre = (min + max) * 0.5f;
  // Half the box's diagonal, which reaches every vertex: a box of 2 by 2 by 1 gives 1.5.
  mRadius = glm::distance(min, max) * 0.5f;
}

}  // namespace Quarrow
