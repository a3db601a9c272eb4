// The GL side of textures. A drawing is rasterised near each size that it is shown at, so that it
// is always crisp; the small ones share atlas pages, and with those their draw calls.
#pragma once

#include <GLES3/gl3.h>

#include <future>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/graphics/sprite.h"
#include "engine/host/bitmap.h"

namespace Quarrow::Gl {

// Where a picture lies.
struct Region {
  GLuint texture = 0;
  Rect uv{{0, 0}, {1, 1}};
  bool opaque = false;  // Known of drawings only.
};

class Pictures {
 public:
  Pictures();

  // For showing at `scale` times its natural size. No texture is plain white, and so is a drawing
  // that cannot be read, which is logged once.
  Region Find(const Texture* texture, float scale);

  // Begins on another thread the raster that Find will need for that scale.
  void Anticipate(const Asset<Sprite>& sprite, float scale);

  // A GL texture that holds this one alone, for meshes and for a shader's properties.
  GLuint Whole(const Texture* texture);

  // Call once a frame: lets go of the pixel textures that have long been unused.
  void Age();

 private:
  struct Drawing {
    std::map<int, Region> levels;                    // Level n has 2^n times the natural size.
    std::map<int, std::future<Bitmap>> anticipated;  // By level.
    GLuint whole = 0;
    bool broken = false;
  };

  struct Upload {
    GLuint texture = 0;
    int revision = -1;
    int idleFrames = 0;
  };

  Bitmap RasterOf(const Texture& texture, int level);
  GLuint Uploaded(const Texture& texture);
  Region Pack(const Bitmap& bitmap);

  std::unordered_map<std::string, Drawing> mDrawings;  // By file, so that they outlast scenes.
  std::unordered_map<std::int64_t, Upload> mUploads;
  Texture mWhiteTexture;
  Region mWhite;

  // The page being filled, in shelves from the bottom up.
  GLuint mPage = 0;
  int mShelfX = 0, mShelfY = 0, mShelfHeight = 0;
};

}  // namespace Quarrow::Gl
