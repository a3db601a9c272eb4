/*
 * Lists the templates that can be shown, and sets one up on a fresh stage. A template with a
 * RectTransform at its root counts as flat: it goes under the stage's Canvas and the floor is
 * hidden. Any other goes under the stage itself, and the camera is moved to suit its size.
 */
#include "workbench/template_stage.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/models/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/rect_transform.h"
#include "ui_effects/shader_rounded_image.h"

namespace Quarrow::Workbench {
namespace {

using UI::Scripts::UIItem::ShaderRoundedImage;

constexpr char kStage[] = "Workbench/Stage";
constexpr const char* kTemplateFolders[] = {"AssetBundles", "Eff", "Prefabs"};

// The stage's camera is placed for something that reaches so far from the origin.
constexpr float kUsualReach = 1.5f;

// The distance from the world's origin to the farthest mesh vertex, but at least kUsualReach, so a
// small model never draws the camera closer.
float ReachOf(const Object& tree) {
  float reach = kUsualReach;
  for (const Ref<MeshFilter>& filter : tree.GetAllInChildren<MeshFilter>()) {
    if (!filter->mesh) continue;
    for (const Vec3& vertex : filter->mesh->Vertices()) {
      reach = std::max(reach, glm::length(filter->Owner().WorldPose().ToOuter(vertex)));
    }
  }
  return reach;
}

}  // namespace

std::vector<std::string> TemplatePaths() {
  std::vector<std::string> paths;
  for (const char* folder : kTemplateFolders) {
    std::ranges::move(Resources::List(folder, ".yaml"), std::back_inserter(paths));
  }
  return paths;
}

Ref<Object> ShowTemplate(const std::string& path) {
  const Ref<Object> stage = Instantiate(Resources::LoadTemplate(kStage));
  const Ref<Object> original = Resources::LoadTemplate(path);
  const bool isFlat = static_cast<bool>(original->Get<RectTransform>());
  stage->FindChild("Floor")->SetActive(!isFlat);

  const Ref<Object> copy = Instantiate(original, isFlat ? stage->FindChild("Canvas") : stage);
  copy->SetActive(true);
  if (!isFlat) {
    Object& camera = Camera::Main()->Owner();
    // Scaling the position keeps the camera's direction from the origin: a reach of 3 doubles its
    // distance, and one of 1.5 leaves it alone.
    camera.SetPosition(camera.Position() * ReachOf(*copy) / kUsualReach);
  }

  // By themselves, they round their images only in a playing game.
  for (const auto& rounded : copy->GetAllInChildren<ShaderRoundedImage>(Inactive::Include)) {
    rounded->ApplyRoundedEffect();
  }
  return copy;
}

}  // namespace Quarrow::Workbench
