/*
 * Lists the settings that renderers share and gives a renderer a private material on demand.
 */
#include "engine/graphics/renderer.h"

namespace Quarrow {

void Renderer::Describe(Schema<Renderer>& s) {
  s.RunsWhileEditing();
  s.Setting("material", &Renderer::material);
  s.Setting("sortingLayerName", &Renderer::sortingLayerName)
      .Tooltip("\"Background\" 最先绘制，\"Foreground\" 最后绘制");
  s.Setting("sortingOrder", &Renderer::sortingOrder);
}

Asset<Material> Renderer::OwnMaterial() {
  // A material assigned since the last call differs from mOwnMaterial and is copied afresh.
  if (!material || material != mOwnMaterial) {
    material = material ? material->Copy() : MakeAsset<Material>();
    mOwnMaterial = material;
  }
  return material;
}

}  // namespace Quarrow
