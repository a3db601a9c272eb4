#include "engine/graphics/text/font_atlas.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Quarrow {
namespace {

constexpr int kFirstHeight = 256;
constexpr int kGreatestHeight = 4096;
constexpr Color32 kFarOutside{0, 0, 0, 255};
constexpr float kLongestEdge = 2;  // In texels.

using Texel = glm::ivec2;

// The signed distance from each texel of a cell to an outline. Texel (x, y) is the point (x, y),
// and the outline keeps a margin of kReach from the cell's sides.
class DistanceField {
 public:
  DistanceField(Texel size, const std::vector<Edge>& outline)
      : mSize(size), mWindings(size.x * size.y), mSquares(size.x * size.y, kReach * kReach) {
    for (const Edge& edge : outline) MarkCrossings(edge);
    // Each row's crossings cancel out, so one running sum serves all rows.
    std::partial_sum(mWindings.begin(), mWindings.end(), mWindings.begin());
    for (const Edge& edge : outline) {
      if (!IsBuried(edge)) Approach(edge);
    }
  }

  Color32 ColorAt(Texel texel) const {
    const float distance = std::sqrt(mSquares[IndexOf(texel)]) * (IsInside(texel) ? 1.f : -1.f);
    return ToBytes({(1 + distance / kReach) / 2, (1 + distance / FontAtlas::kFineReach) / 2, 0, 1});
  }

 private:
  static constexpr float kReach = FontAtlas::kReach;

  int IndexOf(Texel texel) const { return texel.y * mSize.x + texel.x; }
  bool IsInside(Texel texel) const { return mWindings[IndexOf(texel)] != 0; }

  void MarkCrossings(const Edge& edge) {
    const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
    for (float y = std::ceil(low); y < high; ++y) {
      const float x = Lerp(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
      mWindings[IndexOf(Texel(std::ceil(x), y))] += edge.to.y > edge.from.y ? 1 : -1;
    }
  }

  // Where strokes overlap, an edge of one runs inside the other, and must not show as a seam.
  bool IsBuried(const Edge& edge) const {
    const Texel corner(glm::floor((edge.from + edge.to) * 0.5f));
    return IsInside(corner) && IsInside(corner + Texel(1, 0)) && IsInside(corner + Texel(0, 1)) &&
           IsInside(corner + 1);
  }

  void Approach(const Edge& edge) {
    const Texel first = glm::max(Texel(glm::min(edge.from, edge.to) - kReach), Texel(0));
    const Texel last = glm::min(Texel(glm::max(edge.from, edge.to) + kReach), mSize - 1);
    const Vec2 along = edge.to - edge.from;
    const Vec2 projector = along / std::max(glm::dot(along, along), 1e-6f);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        const Vec2 offset = Vec2(x, y) - edge.from;
        const Vec2 gap = offset - along * Clamp01(glm::dot(offset, projector));
        float& square = mSquares[IndexOf({x, y})];
        square = std::min(square, glm::dot(gap, gap));
      }
    }
  }

  Texel mSize;
  std::vector<int> mWindings;
  std::vector<float> mSquares;  // Of the distance to the nearest edge.
};

}  // namespace

FontAtlas::FontAtlas() : mTexture(MakeAsset<Texture>(kWidth, kFirstHeight, kFarOutside)) {}

Vec2 FontAtlas::OriginOf(const Glyph& glyph) {
  if (const auto known = mOrigins.find(&glyph); known != mOrigins.end()) return known->second;

  const Vec2 pen = Vec2(kReach) - glyph.ink.min * kTexelsPerEm;
  std::vector<Edge> outline = Font::Current().OutlineOf(glyph, kLongestEdge / kTexelsPerEm);
  for (Edge& edge : outline) edge = {pen + edge.from * kTexelsPerEm, pen + edge.to * kTexelsPerEm};
  const Texel size = Texel(glm::ceil(glyph.ink.Size() * kTexelsPerEm)) + 2 * kReach + 1;
  const DistanceField field(size, outline);

  const Texel corner = Reserve(size);
  const std::span<Color32> pixels = mTexture->EditPixels();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      pixels[(corner.y + y) * kWidth + corner.x + x] = field.ColorAt({x, y});
    }
  }
  constexpr float kTexelMiddle = 0.5f;
  return mOrigins[&glyph] = Vec2(corner) + pen + kTexelMiddle;
}

Texel FontAtlas::Reserve(Texel size) {
  if (mFree.x + size.x > kWidth) mFree = {0, mFree.y + std::exchange(mShelfHeight, 0)};
  if (mFree.y + size.y > kGreatestHeight) {
    // Full: the glyphs still in use are made again as they are next drawn.
    mOrigins.clear();
    mFree = Texel(0);
    mShelfHeight = 0;
  }
  while (mFree.y + size.y > mTexture->Height()) {
    mTexture->Resize(kWidth, 2 * mTexture->Height(), kFarOutside);
  }
  mShelfHeight = std::max(mShelfHeight, size.y);
  return std::exchange(mFree, {mFree.x + size.x, mFree.y});
}

}  // namespace Quarrow
