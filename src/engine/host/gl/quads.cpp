/*
 * Copies a draw list's quads into one vertex buffer and draws ranges of it as indexed triangles.
 * Uploading first measures how large each drawing appears on the screen, so that a raster of
 * fitting size is chosen, and then maps its coordinates into that raster's region. It has to come
 * before drawing, and also enlarges the index buffer when there are more vertices than before.
 */
#include "engine/host/gl/quads.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/host/gl/attribute.h"

namespace Quarrow::Gl {
namespace {

constexpr int kCornersPerQuad = 6;

// Screen pixels for each of the picture's own, along the side of a quad that is stretched least.
float ScaleOf(const Vertex* quad, Vec2 pictureSize, const View& view) {
  // Depth is held at the near plane or beyond, so that a corner beside or behind the camera cannot
  // give a negative or endless scale.
  const float ahead = glm::dot(quad->position - view.position, view.Forward());
  const float pixelsPerUnit = view.screenSize.y / (2 * view.halfExtent.y) /
                              (view.orthographic ? 1 : std::max(ahead, view.nearPlane));
  float least = std::numeric_limits<float>::infinity();
  // Corners 1 and 3 adjoin corner 0, while 2 is opposite. A side along which the picture does not
  // advance is skipped; if both are, the scale is 0.
  for (const Vertex& other : {quad[1], quad[3]}) {
    const float covered = glm::length((other.uv - quad->uv) * pictureSize);
    if (covered > 0) {
      least = std::min(least, glm::distance(other.position, quad->position) / covered);
    }
  }
  return std::isfinite(least) ? least * pixelsPerUnit : 0;
}

// Only quads that show what the first one does count: a sliced picture's middle is meant to
// stretch.
float ScaleOf(std::span<const Vertex> quads, Vec2 pictureSize, const View& view) {
  float scale = 0;
  for (std::size_t i = 0; i < quads.size(); i += 4) {
    // Quads are compared by their first corner alone.
    if (quads[i].uv != quads.front().uv) continue;
    scale = std::max(scale, ScaleOf(&quads[i], pictureSize, view));
  }
  return scale;
}

}  // namespace

Quads::Quads() {
  glGenVertexArrays(1, &mArray);
  glGenBuffers(1, &mVertexBuffer);
  glGenBuffers(1, &mCornerBuffer);
  glBindVertexArray(mArray);
  glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
  SetAttribute<QuadVertex, Vec3>(0, offsetof(QuadVertex, position));
  SetAttribute<QuadVertex, Vec2>(1, offsetof(QuadVertex, uv));
  SetAttribute<QuadVertex, Vec2>(2, offsetof(QuadVertex, pictureUv));
  SetAttribute<QuadVertex, Color32>(3, offsetof(QuadVertex, color));
}

void Quads::Upload(const DrawList& list, Pictures& pictures) {
  mVertices.clear();
  mPictures.clear();
  for (const DrawList::Command& command : list.Commands()) {
    Region region;
    if (!command.mesh) {
      const auto quads = std::span(list.Vertices()).subspan(command.first, command.count);
      const Texture* texture = command.texture;
      const View& view = list.Passes()[command.pass].view;
      region = pictures.Find(
          texture, texture && texture->IsDrawing() ? ScaleOf(quads, texture->Size(), view) : 1);
      for (const auto& [position, uv, color] : quads) {
        // The quad's own uv is kept beside the mapped one: 0.5 in a region from 0.25 to 0.5
        // becomes 0.375.
        mVertices.push_back({position, uv, region.uv.min + uv * region.uv.Size(), color});
      }
    }
    // Meshes add an empty region, so that the index stays that of the command.
    mPictures.push_back(region);
  }
  // The array remembers its index buffer, so it must be bound before ReserveCorners fills that.
  glBindVertexArray(mArray);
  Fill(GL_ARRAY_BUFFER, mVertexBuffer, mVertices, GL_STREAM_DRAW);
  ReserveCorners(Count(mVertices));
}

void Quads::Draw(int firstVertex, int vertexCount) const {
  // Both numbers must be multiples of 4. Vertex 8 begins at index 12, which is byte 48.
  const std::size_t offset = firstVertex / 4 * kCornersPerQuad * sizeof(GLuint);
  glBindVertexArray(mArray);
  glDrawElements(GL_TRIANGLES, vertexCount / 4 * kCornersPerQuad, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(offset));
}

void Quads::ReserveCorners(int vertexCount) {
  if (vertexCount <= mCapacity) return;
  // Doubled so that slow growth seldom refills the buffer: 100 vertices reserve 200, or 300
  // indices.
  mCapacity = vertexCount * 2;
  std::vector<int> corners;
  for (int v = 0; v < mCapacity; v += 4) {
    corners.insert(corners.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  Fill(GL_ELEMENT_ARRAY_BUFFER, mCornerBuffer, corners, GL_STATIC_DRAW);
}

}  // namespace Quarrow::Gl
