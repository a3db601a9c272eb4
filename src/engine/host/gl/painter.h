// Draws the current world through OpenGL ES 3. It needs a current context for as long as it is
// used, and leaves what it made there for that context's end to free.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/host/gl/meshes.h"
#include "engine/host/gl/pictures.h"
#include "engine/host/gl/programs.h"
#include "engine/host/gl/quads.h"

namespace Quarrow::Gl {

inline constexpr int kSamples = 4;  // For each pixel of a framebuffer, to smooth edges.

class Painter {
 public:
  // Into the bound framebuffer, which has the size of the world's screen and a depth buffer.
  // Answers the number of draw calls.
  int Paint();

 private:
  void Clear() const;
  int FirstVisible() const;
  void Draw(int first, int end);
  bool Joins(int command, int next) const;
  bool Prepare(const DrawList::Command& command);

  DrawList mList;
  Programs mPrograms;
  Pictures mPictures;
  Quads mQuads;
  Meshes mMeshes;
};

}  // namespace Quarrow::Gl
