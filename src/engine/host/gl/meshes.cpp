#include "engine/host/gl/meshes.h"

#include "engine/host/gl/attribute.h"

namespace Quarrow::Gl {
namespace {

constexpr int kMostIdleFrames = 600;

struct MeshVertex {
  Vec3 position, normal;
  Vec2 uv;
  Color32 color;
};

// The stage reads a rotation as x, y, z, w.
static_assert(offsetof(Quat, x) == 0);

}  // namespace

void Meshes::Upload(const DrawList& list) {
  Fill(GL_ARRAY_BUFFER, mInstanceBuffer, list.Instances(), GL_STREAM_DRAW);
  for (auto entry = mBuffers.begin(); entry != mBuffers.end();) {
    Buffers& buffers = entry->second;
    if (++buffers.idleFrames <= kMostIdleFrames) {
      ++entry;
      continue;
    }
    glDeleteVertexArrays(1, &buffers.array);
    glDeleteBuffers(1, &buffers.vertices);
    glDeleteBuffers(1, &buffers.corners);
    entry = mBuffers.erase(entry);
  }
}

void Meshes::Draw(const Mesh& mesh, int firstInstance, int instanceCount) {
  Buffers& buffers = mBuffers[mesh.Id()];
  if (!buffers.array) buffers = MakeBuffers(mesh.Data());
  buffers.idleFrames = 0;

  const std::size_t start = firstInstance * sizeof(MeshInstance);
  glBindVertexArray(buffers.array);
  glBindBuffer(GL_ARRAY_BUFFER, mInstanceBuffer);
  SetAttribute<MeshInstance, Vec3>(4, start + offsetof(MeshInstance, pose.position), 1);
  SetAttribute<MeshInstance, Quat>(5, start + offsetof(MeshInstance, pose.rotation), 1);
  SetAttribute<MeshInstance, Vec3>(6, start + offsetof(MeshInstance, pose.scale), 1);
  SetAttribute<MeshInstance, Color32>(7, start + offsetof(MeshInstance, color), 1);
  SetAttribute<MeshInstance, Color32>(8, start + offsetof(MeshInstance, fill), 1);
  glDrawElementsInstanced(GL_TRIANGLES, Count(mesh.Triangles()), GL_UNSIGNED_INT, nullptr,
                          instanceCount);
}

Meshes::Buffers Meshes::MakeBuffers(const MeshData& data) {
  std::vector<MeshVertex> vertices;
  for (std::size_t i = 0; i < data.vertices.size(); ++i) {
    vertices.push_back({data.vertices[i], data.normals[i], data.uvs[i], data.colors[i]});
  }
  Buffers buffers;
  glGenVertexArrays(1, &buffers.array);
  glGenBuffers(1, &buffers.vertices);
  glGenBuffers(1, &buffers.corners);
  glBindVertexArray(buffers.array);
  Fill(GL_ARRAY_BUFFER, buffers.vertices, vertices, GL_STATIC_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, buffers.corners, data.triangles, GL_STATIC_DRAW);
  SetAttribute<MeshVertex, Vec3>(0, offsetof(MeshVertex, position));
  SetAttribute<MeshVertex, Vec3>(1, offsetof(MeshVertex, normal));
  SetAttribute<MeshVertex, Vec2>(2, offsetof(MeshVertex, uv));
  SetAttribute<MeshVertex, Color32>(3, offsetof(MeshVertex, color));
  return buffers;
}

}  // namespace Quarrow::Gl
