// The one texture that all text is drawn from. It holds each glyph as a distance field, made when
// the glyph is first drawn, so that edges stay crisp at any size and an outline costs no pixels.
#pragma once

#include <unordered_map>

#include "engine/graphics/text/font.h"
#include "engine/graphics/texture.h"

namespace Quarrow {

// A texel's red is one half on the glyph's edge, 1 at kReach inside it and 0 at kReach outside.
// Its green is the same over kFineReach, whose smaller steps keep large letters smooth.
class FontAtlas {
 public:
  // Shaders/Text.glsl repeats kWidth and the two reaches.
  static constexpr int kWidth = 1024;
  static constexpr int kReach = 12;  // In texels.
  static constexpr int kFineReach = 4;
  static constexpr float kTexelsPerEm = 56;

  FontAtlas();

  const Asset<Texture>& GetTexture() const { return mTexture; }

  // Where the pen stands for that glyph, in texels, which stay put while the texture grows.
  Vec2 OriginOf(const Glyph& glyph);

 private:
  glm::ivec2 Reserve(glm::ivec2 size);

  Asset<Texture> mTexture;
  std::unordered_map<const Glyph*, Vec2> mOrigins;
  glm::ivec2 mFree{0};  // The next cell's corner: cells stand side by side on shelves.
  int mShelfHeight = 0;
};

}  // namespace Quarrow
