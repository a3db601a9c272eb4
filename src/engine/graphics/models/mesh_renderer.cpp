/*
 * Hands a mesh to the stage with its renderer's material and pose; without a mesh, nothing is
 * drawn.
 */
#include "engine/graphics/models/mesh_renderer.h"

#include "engine/graphics/stage.h"

namespace Quarrow {

void MeshRenderer::Draw(Stage& stage, const Pose& pose) {
  // Looked up when drawing and then kept, so a filter that is added later is still found.
  if (!mFilter) mFilter = Owner().Get<MeshFilter>();
  if (mFilter && mFilter->mesh) stage.AddMesh(*mFilter->mesh, material.Get(), pose);
}

void SkinnedMeshRenderer::Describe(Schema<SkinnedMeshRenderer>& s) {
  s.Setting("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
  s.Include<Renderer>();
}

void SkinnedMeshRenderer::Draw(Stage& stage, const Pose& pose) {
  if (sharedMesh) stage.AddMesh(*sharedMesh, material.Get(), pose);
}

}  // namespace Quarrow
