/*
 * Holds mesh data in GL buffers and draws it in one of two ways. Upload sends the frame's
 * instances and must come before Draw, whose commands index into them. A lone command draws its
 * mesh from lasting buffers, once per instance; several commands have their vertices merged into
 * one temporary mesh. Both ways feed the same shader inputs, from buffers or as constants.
 */
#include "engine/host/gl/meshes.h"

#include "engine/host/gl/attribute.h"

namespace Quarrow::Gl {
namespace {

constexpr int kMostIdleFrames = 600;

// The inputs of Shaders/Stages/Mesh.vert.
enum Input : GLuint { kPosition, kNormal, kUv, kColor, kPlace, kRotation, kScale, kTint, kFill };

struct MeshVertex {
  Vec3 position, normal;
  Vec2 uv;
  Color32 color;
};

// The rotation is passed as four raw floats, so their order in memory matters.
static_assert(offsetof(Quat, x) == 0, "The stage reads a rotation as x, y, z, w.");

}  // namespace

Meshes::Meshes() {
  glGenBuffers(1, &mInstanceBuffer);
  glGenBuffers(1, &mFillBuffer);
  mJoinedBuffers.Create();
  // Create leaves the joined mesh's vertex array bound, so the fill input is recorded there.
  glBindBuffer(GL_ARRAY_BUFFER, mFillBuffer);
  SetAttribute<Color32, Color32>(kFill, 0);
}

void Meshes::Upload(const DrawList& list) {
  Fill(GL_ARRAY_BUFFER, mInstanceBuffer, list.Instances(), GL_STREAM_DRAW);
  for (auto entry = mBuffers.begin(); entry != mBuffers.end();) {
    Buffers& buffers = entry->second;
    // Counts uploads since the last draw, which sets it back to 0. At 600 a mesh is still kept; at
    // 601 its buffers go.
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

void Meshes::Draw(std::span<const DrawList::Command> commands, const DrawList& list) {
  commands.size() == 1 ? DrawInstanced(commands.front()) : DrawJoined(commands, list);
}

void Meshes::DrawInstanced(const DrawList::Command& command) {
  // A mesh not met before gets an empty entry, whose array of 0 tells that nothing is uploaded.
  // Later draws reuse the buffers, so data under the same id must not change.
  Buffers& buffers = mBuffers[command.mesh->Id()];
  if (!buffers.array) {
    buffers.Create();
    buffers.Load(command.mesh->Data(), GL_STATIC_DRAW);
  }
  buffers.idleFrames = 0;

  // OpenGL ES 3.0 has no first-instance argument, so the inputs are pointed at the command's first
  // record instead, anew for each draw.
  const std::size_t start = command.first * sizeof(MeshInstance);
  glBindVertexArray(buffers.array);
  glBindBuffer(GL_ARRAY_BUFFER, mInstanceBuffer);
  SetAttribute<MeshInstance, Vec3>(kPlace, start + offsetof(MeshInstance, pose.position), 1);
  SetAttribute<MeshInstance, Quat>(kRotation, start + offsetof(MeshInstance, pose.rotation), 1);
  SetAttribute<MeshInstance, Vec3>(kScale, start + offsetof(MeshInstance, pose.scale), 1);
  SetAttribute<MeshInstance, Color32>(kTint, start + offsetof(MeshInstance, color), 1);
  SetAttribute<MeshInstance, Color32>(kFill, start + offsetof(MeshInstance, fill), 1);
  glFrontFace(command.mirrored ? GL_CCW : GL_CW);
  glDrawElementsInstanced(GL_TRIANGLES, Count(command.mesh->Triangles()), GL_UNSIGNED_INT, nullptr,
                          command.count);
}

void Meshes::DrawJoined(std::span<const DrawList::Command> commands, const DrawList& list) {
  mJoined.Clear();
  mFills.clear();
  for (const DrawList::Command& command : commands) {
    for (const auto& [pose, tint, fill] :
         std::span(list.Instances()).subspan(command.first, command.count)) {
      mJoined.Append(command.mesh->Data(), pose, tint);
      // Only the vertices just appended take this fill: after two instances of 4 vertices, entries
      // 0 to 3 hold the first fill and 4 to 7 the second.
      mFills.resize(mJoined.vertices.size(), fill);
    }
  }
  mJoinedBuffers.Load(mJoined, GL_STREAM_DRAW);
  Fill(GL_ARRAY_BUFFER, mFillBuffer, mFills, GL_STREAM_DRAW);
  // The joined array has these inputs disabled, so the stage reads constants. They change nothing,
  // as pose and tint were already passed to Append.
  glVertexAttrib3f(kPlace, 0, 0, 0);
  glVertexAttrib4f(kRotation, 0, 0, 0, 1);
  glVertexAttrib3f(kScale, 1, 1, 1);
  glVertexAttrib4f(kTint, 1, 1, 1, 1);
  glFrontFace(GL_CW);
  glDrawElements(GL_TRIANGLES, Count(mJoined.triangles), GL_UNSIGNED_INT, nullptr);
}

void Meshes::Buffers::Create() {
  glGenVertexArrays(1, &array);
  glGenBuffers(1, &vertices);
  glGenBuffers(1, &corners);
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  SetAttribute<MeshVertex, Vec3>(kPosition, offsetof(MeshVertex, position));
  SetAttribute<MeshVertex, Vec3>(kNormal, offsetof(MeshVertex, normal));
  SetAttribute<MeshVertex, Vec2>(kUv, offsetof(MeshVertex, uv));
  SetAttribute<MeshVertex, Color32>(kColor, offsetof(MeshVertex, color));
}

void Meshes::Buffers::Load(const MeshData& data, GLenum usage) const {
  std::vector<MeshVertex> records;
  records.reserve(data.vertices.size());
  for (std::size_t i = 0; i < data.vertices.size(); ++i) {
    records.push_back({data.vertices[i], data.normals[i], data.uvs[i], data.colors[i]});
  }
  // Comes first because the index buffer's binding is stored in the bound vertex array.
  glBindVertexArray(array);
  Fill(GL_ARRAY_BUFFER, vertices, records, usage);
  Fill(GL_ELEMENT_ARRAY_BUFFER, corners, data.triangles, usage);
}

}  // namespace Quarrow::Gl
