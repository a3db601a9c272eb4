/*
 * Gives each texture a place in GL and remembers it. Pixel textures are uploaded whole, and again
 * when their revision changes; drawings are rasterised at a power of two of their natural size and
 * kept by file and level, the small ones on a shared page. Lookups may bind textures on the active
 * unit, so a caller must select the unit first.
 */
#include "engine/host/gl/pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace Quarrow::Gl {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestPacked = 400;
constexpr float kSmallestRaster = 24;
constexpr float kLargestRaster = 2560;
constexpr float kMostStretch = 1.15f;  // Of a raster, before the next larger one is made.
constexpr int kNearlyOpaque = 250;     // The rasteriser rounds alpha down a little.
constexpr int kMostIdleFrames = 3600;

// Given a texture, it replaces the storage under the same name. The result stays bound, which
// Whole relies on. The minifying filter must be set, since GL's default expects mipmaps.
GLuint MakeTexture(int width, int height, const Color32* pixels, GLuint texture = 0) {
  if (!texture) glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

GLuint MakeTexture(const Bitmap& bitmap) {
  return MakeTexture(bitmap.width, bitmap.height, bitmap.pixels.data());
}

// With its edge repeated once all round, so that smoothing never reaches a neighbour on the page.
Bitmap Bordered(const Bitmap& bitmap) {
  Bitmap bordered{bitmap.width + 2, bitmap.height + 2};
  // Rows -1 and height repeat the first and last, so a 1 by 1 bitmap becomes 3 by 3. There must be
  // at least one pixel to repeat.
  for (int y = -1; y <= bitmap.height; ++y) {
    const Color32* row = &bitmap.pixels[std::clamp(y, 0, bitmap.height - 1) * bitmap.width];
    bordered.pixels.push_back(row[0]);
    bordered.pixels.insert(bordered.pixels.end(), row, row + bitmap.width);
    bordered.pixels.push_back(row[bitmap.width - 1]);
  }
  return bordered;
}

Bitmap WhiteBitmap() { return {1, 1, {Color32()}}; }

int LevelFor(const Texture& drawing, float scale) {
  const float side = std::max(drawing.Width(), drawing.Height());
  // A side of 100 at scale 1 wants 0.87 and gets level 0; at scale 1.2 it wants 1.04 and gets
  // level 1, 200 pixels. The lower bound also keeps a scale of 0 out of the logarithm.
  const float wanted = std::max(kSmallestRaster / side, scale / kMostStretch);
  return std::min(-FloorToInt(-std::log2(std::min(wanted, kLargestRaster))),
                  FloorToInt(std::log2(kLargestRaster / side)));
}

Bitmap RasteriseLevel(const Texture& drawing, int level) {
  return Rasterise(drawing, std::ldexp(1.f, level));
}

}  // namespace

// White lies on the page too, so that untextured quads can share a texture with small drawings.
Pictures::Pictures() { mWhite = Pack(WhiteBitmap()); }

Region Pictures::Find(const Texture* texture, float scale) {
  if (!texture) return mWhite;
  if (!texture->IsDrawing()) return {Uploaded(*texture)};

  const int level = LevelFor(*texture, scale);
  const auto [entry, isNew] = mDrawings[texture->File()].levels.try_emplace(level);
  if (isNew) {
    const Bitmap bitmap = RasterOf(*texture, level);
    const bool small = std::max(bitmap.width, bitmap.height) <= kLargestPacked;
    entry->second = small ? Pack(bitmap) : Region{MakeTexture(bitmap)};
    entry->second.opaque =
        std::ranges::all_of(bitmap.pixels, [](Color32 pixel) { return pixel.a >= kNearlyOpaque; });
  }
  return entry->second;
}

void Pictures::Anticipate(const Asset<Sprite>& sprite, float scale) {
  const Texture& drawing = sprite->GetTexture();
  const int level = LevelFor(drawing, scale);
  // The worker makes only the bitmap; the upload is left to Find. Replacing a pending future from
  // std::async waits for its task.
  mDrawings[drawing.File()].anticipated[level] = std::async(
      std::launch::async, [sprite, level] { return RasteriseLevel(sprite->GetTexture(), level); });
}

GLuint Pictures::Whole(const Texture* texture) {
  if (!texture || !texture->IsDrawing()) return Uploaded(texture ? *texture : mWhiteTexture);
  GLuint& whole = mDrawings[texture->File()].whole;
  if (!whole) {
    whole = MakeTexture(RasterOf(*texture, 0));
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  return whole;
}

void Pictures::Age() {
  for (auto& [id, upload] : mUploads) {
    if (++upload.idleFrames > kMostIdleFrames) glDeleteTextures(1, &upload.texture);
  }
  // This must be the same test as in the loop above, which has already deleted these textures.
  std::erase_if(mUploads,
                [](const auto& entry) { return entry.second.idleFrames > kMostIdleFrames; });
}

// Plain white for a drawing that cannot be read.
Bitmap Pictures::RasterOf(const Texture& texture, int level) {
  Drawing& drawing = mDrawings[texture.File()];
  try {
    // Taken out of the map because a future yields its result once. get() waits for an unfinished
    // worker and rethrows its error here.
    auto begun = drawing.anticipated.extract(level);
    return begun ? begun.mapped().get() : RasteriseLevel(texture, level);
  } catch (const Error& failure) {
    if (!std::exchange(drawing.broken, true)) Log::Error(failure.what());
    return WhiteBitmap();
  }
}

GLuint Pictures::Uploaded(const Texture& texture) {
  Upload& upload = mUploads[texture.Id()];
  upload.idleFrames = 0;
  // A new entry has revision -1 and texture 0, so its first use makes the texture; later revisions
  // refill it.
  if (std::exchange(upload.revision, texture.Revision()) != texture.Revision()) {
    upload.texture =
        MakeTexture(texture.Width(), texture.Height(), texture.Pixels().data(), upload.texture);
  }
  return upload.texture;
}

Region Pictures::Pack(const Bitmap& bitmap) {
  const Bitmap cell = Bordered(bitmap);
  if (mShelfX + cell.width > kPageSize) {
    mShelfY += std::exchange(mShelfHeight, 0);
    mShelfX = 0;
  }
  // Tested after the change of shelf, which may have raised mShelfY. A full page is not deleted,
  // since earlier regions still name it.
  if (!mPage || mShelfY + cell.height > kPageSize) {
    mPage = MakeTexture(kPageSize, kPageSize, nullptr);
    mShelfX = mShelfY = mShelfHeight = 0;
  }
  glBindTexture(GL_TEXTURE_2D, mPage);
  glTexSubImage2D(GL_TEXTURE_2D, 0, mShelfX, mShelfY, cell.width, cell.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, cell.pixels.data());

  // Steps over the border: white, packed first, spans 1/2048 to 2/2048 each way.
  const Vec2 corner(mShelfX + 1, mShelfY + 1);
  mShelfX += cell.width;
  mShelfHeight = std::max(mShelfHeight, cell.height);
  const float pixel = 1.f / kPageSize;
  return {mPage, {corner * pixel, (corner + Vec2(bitmap.width, bitmap.height)) * pixel}};
}

}  // namespace Quarrow::Gl
