// Draws the current world through OpenGL ES 3. It needs a current context for as long as it is
// used, and leaves what it made there for that context's end to free.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/host/gl/framebuffer.h"
#include "engine/host/gl/meshes.h"
#include "engine/host/gl/pictures.h"
#include "engine/host/gl/programs.h"
#include "engine/host/gl/quads.h"

namespace Quarrow::Gl {

class Painter {
 public:
  Painter();

  void Paint();  // At the size of the world's screen.
  void Anticipate(const Asset<Sprite>& sprite, float scale) { mPictures.Anticipate(sprite, scale); }

  const Framebuffer& Result() const { return mResult; }
  int DrawCalls() const { return mDrawCalls; }

 private:
  static constexpr int kSamples = 4;

  // Commands are named by their index in the list.
  int FirstVisible() const;
  int EndOfSolids(int first) const;
  void Clear() const;
  void DrawAll(int first, int end);
  bool Joins(int command, int next) const;
  bool Prepare(const DrawList::Command& command);
  void DrawTogether(int first, int end);
  void KeepPixelThreadsBusy(int first, int end);

  DrawList mList;
  Programs mPrograms;
  Pictures mPictures;
  Quads mQuads;
  Meshes mMeshes;
  Framebuffer mSampled{kSamples};
  Framebuffer mResult{0};
  bool mInSoftware;
  int mUnflushedVertices = 0;
  int mDrawCalls = 0;
};

}  // namespace Quarrow::Gl
