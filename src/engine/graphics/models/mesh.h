// Triangles, built in code or from a model file, which is a list of coloured shapes:
//
//   palette: Models/Palette     # The default: a texture of named colours (see texture.h).
//   seenFrom: [0, 1, -1]        # For a model that is only ever seen from within 20 degrees of one
//                               # direction: leaves out its far side, which makes it cheaper.
//   shapes:
//     - {box: [0.6, 0.5, 0.4], at: [0, 0.25, 0], color: leaf, bevel: 0.05}
//     - {sphere: 0.12, at: [0.15, 0.35, 0.2], color: cream, mirror: true}
//     - {cone: [0.1, 0.2, 0.1], at: [0, 0.6, -0.1], color: gold, repeat: 3, step: [0, 0, 0.1]}
//     - {model: Models/Scenery/Tree, at: [6, 0, 2], turn: [0, 30, 0], scale: 1.2}
//
// A shape is centred on `at`, and its first key gives its kind and its full size, [x, y, z] or one
// number: box, sphere, cylinder and cone (upright), ring (a level torus; y is the tube's
// thickness), quad and disc (level, facing up; y is ignored), panel (upright, facing +z; z is
// ignored) and plate (upright, cut out along `points`; its size is its thickness). `model` brings
// in another file, and `group` a list of shapes. The other keys:
//
//   color    a name in the palette, for a group's shapes too; white when left out
//   turn     Euler angles        scale   a factor, or one for each axis
//   mirror   true adds a twin across x = 0, of all the repeats
//   repeat   so many in all; each is moved by `step`, and turned by `spin` (Euler angles) about the
//            origin, from the one before
//   taper    a box's, panel's or cylinder's top as a share of its bottom, one number or [x, z]
//   bevel    cuts a box's edges by so much; it then has 44 triangles in place of 12. Also a
//            panel's corners
//   sides    around a round shape: 12         flat    true shows its facets
//   glow     true shows the colour as it is, unlit
//   points   [x, y] round a plate, each in a straight line's sight of its centre
//   outline  the width of an ink line round a solid shape, or round each of a group's; it doubles
//            their triangles
//
// Every vertex carries its colour, and its UV points at that colour in the palette.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/scene/asset.h"

namespace Quarrow {

struct Node;
struct Place;

struct MeshData {
  void Append(const MeshData& part, const Pose& pose, Color32 tint = {});
  void Clear();  // Keeps its memory.

  std::vector<Vec3> vertices;
  std::vector<int> triangles;  // Three vertices each, clockwise as seen from the front.

  // By vertex. A mesh fills what is missing with white and zeros; a zero normal is not lit.
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color32> colors;
};

// Never changes once it is made.
class Mesh final : public Resource {
 public:
  Mesh() : Mesh(MeshData{}) {}
  explicit Mesh(MeshData data);  // Raises for a triangle that names a missing vertex.

  const MeshData& Data() const { return mData; }
  const std::vector<Vec3>& Vertices() const { return mData.vertices; }
  const std::vector<Vec2>& UVs() const { return mData.uvs; }
  const std::vector<int>& Triangles() const { return mData.triangles; }

  // A sphere around every vertex.
  Vec3 Centre() const { return mCentre; }
  float Radius() const { return mRadius; }

  std::int64_t Id() const { return mId; }  // Never reused.

  void ReadFrom(const Node& node, const Place& place);
  Node ToNode(const Place& place) const;

 private:
  void SetData(MeshData data);

  MeshData mData;
  Vec3 mCentre{0};
  float mRadius = 0;
  std::int64_t mId = 0;
  std::shared_ptr<const Node> mSource;
};

}  // namespace Quarrow
