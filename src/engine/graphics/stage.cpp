/*
 * Collects meshes and quads for one view and sorts them so that neighbours can share draw calls.
 * Begin empties everything, Add lets one renderer draw into the stage, and the Sorted methods then
 * order the result. Meshes are grouped by mesh, mirroring and material; quads go into one vertex
 * list, of which each run is a stretch. Both carry a look, an index that is equal where texture
 * and material allow joint drawing.
 */
#include "engine/graphics/stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/graphics/coverage.h"
#include "engine/graphics/models/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/guard.h"

namespace Quarrow {
namespace {

constexpr std::size_t kFewVertices = 2000;
constexpr float kLeastLabelShowing = 0.45f;

// Quads added outside any renderer count as foreground.
int LayerOf(const Renderer* renderer) {
  if (!renderer || renderer->sortingLayerName == "Foreground") return 1;
  return renderer->sortingLayerName == "Background" ? -1 : 0;
}

}  // namespace

bool AreFew(const Mesh& mesh, int instances) {
  // A mesh of 24 vertices is few up to 83 instances, which make 1992 vertices.
  return mesh.Vertices().size() * instances <= kFewVertices;
}

void Stage::AddMesh(const Mesh& mesh, const Material* material, const Pose& pose) {
  const Vec3 scale = glm::abs(pose.scale);
  // The largest axis is taken, so that the sphere encloses the mesh under uneven scaling too.
  const float radius = mesh.Radius() * std::max({scale.x, scale.y, scale.z});
  if (mesh.Triangles().empty() || !mView.Sees(pose.ToOuter(mesh.Centre()), radius)) return;

  // An odd number of negative axes reverses the winding of the triangles, so such instances need a
  // group apart; two negative axes cancel out.
  const bool mirrored = pose.scale.x * pose.scale.y * pose.scale.z < 0;
  const auto [first, last] = mGroupsByMesh.equal_range(&mesh);
  auto entry = std::find_if(first, last, [&](const auto& candidate) {
    const MeshGroup& group = mMeshGroups[candidate.second];
    return group.mirrored == mirrored && BatchTogether(group.material, material);
  });
  if (entry == last) {
    entry = mGroupsByMesh.emplace(&mesh, Count(mMeshGroups));
    mMeshGroups.push_back({&mesh, material, LookOf(nullptr, material), mirrored});
  }
  mMeshGroups[entry->second].instances.push_back(
      {pose, material ? ToBytes(material->GetColor()) : Color32(), mFill});
}

void Stage::AddQuads(std::span<const Vertex> vertices, const Texture* texture,
                     const Material* material) {
  if (vertices.empty()) return;
  if (!mRunIsOpen || mRuns.back().texture != texture || mRuns.back().material != material) {
    const float depth = glm::dot(vertices.front().position - mView.position, mView.Forward());
    // The first vertex sets the depth for the whole run. A NaN depth becomes 0, since it would
    // break the ordering that the sort relies on.
    mRuns.push_back({LayerOf(mRenderer), mRenderer ? mRenderer->sortingOrder : 0,
                     LookOf(texture, material), std::isnan(depth) ? 0 : depth, texture, material,
                     Count(mVertices), 0});
    mRunIsOpen = true;
  }
  mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
  mRuns.back().count += Count(vertices);
}

void Stage::AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color, const Texture* texture,
                    const Material* material) {
  const Color32 bytes = ToBytes(color);
  if (bytes.a == 0) return;
  AddQuads(std::array{Vertex{centre - right - up, {0, 0}, bytes},
                      Vertex{centre - right + up, {0, 1}, bytes},
                      Vertex{centre + right + up, {1, 1}, bytes},
                      Vertex{centre + right - up, {1, 0}, bytes}},
           texture, material);
}

void Stage::MarkAsLabel(const Rect& face) {
  // Closing the run keeps later quads from joining the label.
  if (std::exchange(mRunIsOpen, false)) mRuns.back().face = face;
}

void Stage::Begin(const View& view) {
  mView = view;
  mRunIsOpen = false;
  mMeshGroups.clear();
  mGroupsByMesh.clear();
  mRuns.clear();
  mLooks.clear();
  mVertices.clear();
}

void Stage::Add(Renderer& renderer, const Pose& pose, Color32 fill) {
  mRenderer = &renderer;
  mFill = fill;
  Guard(&renderer, [&] { renderer.Draw(*this, pose); });
  mRenderer = nullptr;
  // A run never spans two renderers, whose layers and orders may differ.
  mRunIsOpen = false;
}

// The small come first: they mostly stand in front of the large, whose hidden pixels then cost
// less.
const std::vector<Stage::MeshGroup>& Stage::SortedMeshGroups() {
  // The map holds indices into mMeshGroups, which sorting makes stale.
  mGroupsByMesh.clear();
  std::ranges::stable_sort(mMeshGroups, {}, [](const MeshGroup& group) {
    return std::tuple(group.look, !AreFew(*group.mesh, Count(group.instances)),
                      group.mesh->Radius());
  });
  return mMeshGroups;
}

// Within one order, sharing a draw call counts for more than the exact sequence in depth.
const std::vector<Stage::QuadRun>& Stage::SortedRuns() {
  mRunIsOpen = false;
  // Negating the depth puts the farthest first. The first vertex's index differs for each run, so
  // it settles ties in the order of adding, though this sort is not stable.
  std::ranges::sort(mRuns, {}, [](const QuadRun& run) {
    return std::tuple(run.layer, run.order, run.look, -run.depth, run.first);
  });
  DropBuriedLabels();
  return mRuns;
}

std::span<const Vertex> Stage::VerticesOf(const QuadRun& run) const {
  return std::span(mVertices).subspan(run.first, run.count);
}

void Stage::DropBuriedLabels() {
  Coverage coverage(mView.screenSize);
  // Goes from front to back, so it relies on mRuns being sorted already. Each label is measured
  // against the kept ones in front of it; a dropped label hides nothing, and its run stays in the
  // list with no vertices.
  for (auto run = mRuns.rbegin(); run != mRuns.rend(); ++run) {
    if (!run->face) continue;
    if (coverage.ShareShowing(*run->face) < kLeastLabelShowing) {
      run->count = 0;
    } else {
      coverage.Hide(*run->face);
    }
  }
}

int Stage::LookOf(const Texture* texture, const Material* material) {
  // Drawings and quads without a texture both come out as null here, so the material alone decides
  // whether they share a look.
  const Texture* pixels = texture && !texture->IsDrawing() ? texture : nullptr;
  for (int i = 0; i < Count(mLooks); ++i) {
    if (mLooks[i].pixels == pixels && BatchTogether(mLooks[i].material, material)) return i;
  }
  mLooks.push_back({pixels, material});
  return Count(mLooks) - 1;
}

}  // namespace Quarrow
