// Shows line renderers as rows of evenly spaced dots that breathe. It also runs while editing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Quarrow {

class Camera;
class LineRenderer;
class Material;
class Sprite;
class SpriteRenderer;

class LineDotsPainter final : public Component {
 public:
  static void Describe(Schema<LineDotsPainter>& s);

  void RefreshLinesActiveOnly();
  void RebuildAll();
  void CleanOrphanDotsContainers();

  void OnEnable() override;
  void OnLateUpdate() override;  // Late, so that the dots never trail a line drawn in an update.

  Ref<Object> linesRoot;
  bool autoFindOnEnable = true;
  std::vector<Ref<LineRenderer>> lines;
  bool followLineRendererEnabled = true;

  Asset<Sprite> dotSprite;
  Asset<Material> dotMaterialOverride;
  std::string sortingLayerName;
  int sortingOrder = 0;
  Color dotColor;

  float spacing = 0.4f;
  float extraEdgePadding = 0;
  Vec2 dotDiameterRange{0.12f, 0.24f};
  float breathSpeed = 2;
  bool inverseNeighbors = true;
  float perLinePhaseOffset = 0.5f;

  bool rebuildEveryFrame = true;
  bool billboardToCamera = true;
  bool autoRefetchActiveLines = true;

 private:
  using Dots = std::vector<Ref<SpriteRenderer>>;

  // So many dots, `step` apart along the line.
  struct Row {
    int count;
    float first, step;
  };

  void Paint(const LineRenderer& lr);
  Row LayOut(float length) const;
  float GetLinePhase(const LineRenderer& lr) const;
  float Diameter(float linePhase, int index) const;

  Ref<Object> EnsureContainerFor(const LineRenderer& lr, bool visible);
  Dots& GetPool(const LineRenderer& lr, int needCount);
  Ref<SpriteRenderer> CreateDot(Object& parent) const;
  void UpdateDot(Ref<SpriteRenderer> sr, Vec3 worldPos, float diameter) const;

  Ref<Camera> _cam;

  // Both by the line's Id.
  std::map<std::int64_t, Dots> _pool;
  std::map<std::int64_t, Ref<Object>> _containers;
};

}  // namespace Quarrow
