// One frame's quads in a GL buffer, each with the place of its picture.
#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/host/gl/pictures.h"

namespace Quarrow::Gl {

class Quads {
 public:
  Quads();

  void Upload(const DrawList& list, Pictures& pictures);

  GLuint TextureOf(int command) const { return mTextures[command]; }
  void Draw(int firstVertex, int vertexCount) const;

 private:
  struct QuadVertex {
    Vec3 position;
    Vec2 uv, pictureUv;
    Color32 color;
  };

  void ReserveCorners(int vertexCount);

  GLuint mArray = 0, mVertexBuffer = 0, mCornerBuffer = 0;
  int mCapacity = 0;  // The vertices that the corner buffer joins into quads.
  std::vector<QuadVertex> mVertices;
  std::vector<GLuint> mTextures;  // By command.
};

}  // namespace Quarrow::Gl
