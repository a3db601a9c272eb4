// The GL side of meshes. Each is uploaded once, and drawn for all its instances in one call; those
// that come to only a few vertices are instead joined into one anew in each frame.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/models/mesh.h"

namespace Quarrow::Gl {

class Meshes {
 public:
  Meshes();

  // Call once a frame. Also lets go of the meshes that have long been unused.
  void Upload(const DrawList& list);

  // In one draw call.
  void Draw(std::span<const DrawList::Command> commands, const DrawList& list);

 private:
  struct Buffers {
    void Create();
    void Load(const MeshData& data, GLenum usage) const;

    GLuint array = 0, vertices = 0, corners = 0;
    int idleFrames = 0;
  };

  void DrawInstanced(const DrawList::Command& command);
  void DrawJoined(std::span<const DrawList::Command> commands, const DrawList& list);

  GLuint mInstanceBuffer = 0, mFillBuffer = 0;
  std::unordered_map<std::int64_t, Buffers> mBuffers;
  Buffers mJoinedBuffers;
  MeshData mJoined;
  std::vector<Color32> mFills;  // By vertex of mJoined.
};

}  // namespace Quarrow::Gl
