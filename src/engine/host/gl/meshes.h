// The GL side of meshes: each is uploaded once, and drawn for all its instances in one call.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh.h"

namespace Quarrow::Gl {

class Meshes {
 public:
  Meshes() { glGenBuffers(1, &mInstanceBuffer); }

  // Call once a frame. Also lets go of the meshes that have long been unused.
  void Upload(const DrawList& list);

  void Draw(const Mesh& mesh, int firstInstance, int instanceCount);

 private:
  struct Buffers {
    GLuint array = 0, vertices = 0, corners = 0;
    int idleFrames = 0;
  };

  static Buffers MakeBuffers(const MeshData& data);

  GLuint mInstanceBuffer = 0;
  std::unordered_map<std::int64_t, Buffers> mBuffers;
};

}  // namespace Quarrow::Gl
