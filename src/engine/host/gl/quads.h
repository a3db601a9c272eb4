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

  const Region& PictureOf(int command) const { return mPictures[command]; }  // None for a mesh.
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
  std::vector<Region> mPictures;  // By command.
};

}  // namespace Quarrow::Gl
