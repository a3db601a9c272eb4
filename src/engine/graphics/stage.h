// Gathers what the 3D renderers show to one view, in any order, and groups it for drawing.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/view.h"

namespace Quarrow {

class Material;
class Mesh;
class Renderer;
class Texture;

struct Vertex {
  Vec3 position;  // In the world.
  Vec2 uv;        // 0 to 1 across the texture, from its bottom left, wherever the host packs it.
  Color32 color;
};

struct MeshInstance {
  Pose pose;
  Color32 color;
  Color32 fill;  // Covers the lit colour, as strongly as its alpha.
};

inline constexpr Color32 kNoFill{0, 0, 0, 0};

// Whether so many of a mesh come to so few vertices that they are better joined with others than
// given a draw call of their own.
bool AreFew(const Mesh& mesh, int instances);

class Stage {
 public:
  struct MeshGroup {
    const Mesh* mesh;
    const Material* material;
    int look;
    bool mirrored;
    std::vector<MeshInstance> instances;
  };

  struct QuadRun {
    int layer, order;
    int look;     // The same for runs that one draw call can serve.
    float depth;  // Ahead of the camera.
    const Texture* texture;
    const Material* material;
    int first, count;
    std::optional<Rect> face;  // Of a label.
  };

  // For renderers, inside Draw.

  const View& GetView() const { return mView; }
  void AddMesh(const Mesh& mesh, const Material* material, const Pose& pose);

  // Quads as DrawList::AddQuads takes them, but sorted by the renderer's layer and order, and
  // hidden by the meshes in front of them unless the material has no depth test.
  void AddQuads(std::span<const Vertex> vertices, const Texture* texture, const Material* material);

  // One quad, with half of its width and half of its height as vectors.
  void AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color, const Texture* texture,
               const Material* material);

  // Says that the quads just added are a label, solid over `face`, in pixels. Labels heap up, and
  // one that those in front of it mostly bury is not drawn.
  void MarkAsLabel(const Rect& face);

  // For the draw list.

  void Begin(const View& view);
  void Add(Renderer& renderer, const Pose& pose, Color32 fill);
  bool IsEmpty() const { return mMeshGroups.empty() && mRuns.empty(); }
  const std::vector<MeshGroup>& SortedMeshGroups();  // Nothing may be added after this.
  const std::vector<QuadRun>& SortedRuns();          // From back to front.
  std::span<const Vertex> VerticesOf(const QuadRun& run) const;

 private:
  void DropBuriedLabels();
  int LookOf(const Texture* texture, const Material* material);

  struct Look {
    const Texture* pixels;  // Null for every drawing, since those share an atlas.
    const Material* material;
  };

  View mView;
  const Renderer* mRenderer = nullptr;
  bool mRunIsOpen = false;
  Color32 mFill;
  std::vector<MeshGroup> mMeshGroups;
  std::unordered_multimap<const Mesh*, int> mGroupsByMesh;
  std::vector<QuadRun> mRuns;
  std::vector<Look> mLooks;
  std::vector<Vertex> mVertices;
};

}  // namespace Quarrow
