/*
 * Gathers a frame into flat arrays, where commands mark out runs of vertices or instances by
 * `first` and `count`. Renderers fill mStage, and FlushStage turns its contents into commands. A
 * command takes the newest pass and the present clip when it is made, so staged work must be
 * flushed before either changes or before quads are added directly. Capture does this for the
 * scene, then for each overlay.
 */
#include "engine/graphics/draw_list.h"

#include <array>

#include "engine/graphics/debug_lines.h"
#include "engine/graphics/effects/band.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/scene_walk.h"
#include "engine/scene/guard.h"

namespace Quarrow {
namespace {

constexpr float kDebugLinePixels = 2;

// From over the viewer's left shoulder, since an overlay's models are seen from the front.
constexpr Lighting kOverlayLighting{.direction = {0.4f, -0.55f, 0.73f},
                                    .sun = {0.44f, 0.41f, 0.35f, 1},
                                    .sky = {0.78f, 0.79f, 0.84f, 1},
                                    .ground = {0.56f, 0.52f, 0.68f, 1}};

// Asked of meshes only: for them Blend::Usual means solid, and so does having no material.
bool IsOpaque(const Material* material) {
  return !material || material->blend == Blend::Usual || material->blend == Blend::Opaque;
}

bool TestsDepth(const Material* material) { return !material || material->depthTest; }

}  // namespace

void DrawList::AddQuads(std::span<const Vertex> vertices, const Texture* texture,
                        const Material* material) {
  if (vertices.empty()) return;
  // What is already staged must become commands first, or it would be drawn over these quads.
  FlushStage();
  AddQuadCommand(vertices, texture, material);
}

void DrawList::SetClip(std::optional<Rect> clip) {
  // An unchanged clip returns before the flush, so meshes staged on both sides of the call stay
  // together and share a depth buffer.
  if (clip == mClip) return;
  FlushStage();
  mClip = clip;
}

void DrawList::AddRenderersOf(const Object& object) {
  for (const auto& component : object.Components()) {
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    // Only staged here; it becomes commands at the next flush, which AddQuads, a changed clip or
    // Capture brings about.
    if (renderer && renderer->IsEnabled()) mStage.Add(*renderer, object.DrawnPose(), kNoFill);
  }
}

void DrawList::Capture() {
  mPasses.clear();
  mCommands.clear();
  mVertices.clear();
  mInstances.clear();

  const Ref<Camera> camera = Camera::Main();
  mBackground = camera ? camera->background : kBlack;
  // Begun even without a camera, because WalkScene needs a stage to fill and also finds the
  // overlays. What it stages is then never flushed.
  BeginPass(camera ? camera->GetView() : View(), Light::OfScene());
  const std::vector<Ref<Overlay>> overlays = WalkScene(mStage);
  if (camera) {
    AddDebugLines();
    FlushStage();
  }

  for (const Ref<Overlay>& overlay : overlays) {
    Guard(overlay.Get(), [&] {
      BeginPass(overlay->GetView(), kOverlayLighting);
      overlay->Draw(*this);
      FlushStage();
    });
  }
}

// Does not flush: the stage begins anew, so anything still wanted from the last pass must be
// flushed beforehand.
void DrawList::BeginPass(const View& view, const Lighting& lighting) {
  mPasses.push_back({view, lighting});
  mClip.reset();
  mStage.Begin(view);
}

// Needs a pass to have begun. The reference holds only until the next command is added, as the
// vector may move.
DrawList::Command& DrawList::AddCommand(const Material* material) {
  return mCommands.emplace_back(
      Command{.pass = Count(mPasses) - 1, .clip = mClip, .material = material});
}

DrawList::Command& DrawList::AddQuadCommand(std::span<const Vertex> vertices,
                                            const Texture* texture, const Material* material) {
  Command& command = AddCommand(material);
  command.texture = texture;
  command.first = Count(mVertices);
  // Whole quads only: 10 vertices give 8.
  command.count = Count(vertices) / 4 * 4;
  mVertices.insert(mVertices.end(), vertices.begin(), vertices.begin() + command.count);
  if (material && material->GetColor() != kWhite) {
    // Tints the copies just appended, which run from `first` to the end, and leaves the caller's
    // vertices as they were.
    for (Vertex& vertex : std::span(mVertices).subspan(command.first)) {
      vertex.color = ToBytes(ToFloats(vertex.color) * material->GetColor());
    }
  }
  return command;
}

// Takes either the solid groups or the others, so that FlushStage can put the background quads
// between them. With 5 instances already stored, a group of 3 gets `first` 5 and `count` 3.
void DrawList::AddMeshCommands(const std::vector<Stage::MeshGroup>& groups, bool opaque) {
  for (const Stage::MeshGroup& group : groups) {
    if (IsOpaque(group.material) != opaque) continue;
    Command& command = AddCommand(group.material);
    command.testsDepth = TestsDepth(group.material);
    command.mesh = group.mesh;
    command.mirrored = group.mirrored;
    command.first = Count(mInstances);
    command.count = Count(group.instances);
    mInstances.insert(mInstances.end(), group.instances.begin(), group.instances.end());
  }
}

void DrawList::AddDebugLines() {
  const DebugLines& debug = DebugLines::Current();
  if (!debug.visible) return;
  // Static because commands keep its address, which must hold until the frame is drawn.
  static const Material kSeenThroughAll = [] {
    Material material;
    material.depthTest = false;
    return material;
  }();
  const View& view = mStage.GetView();
  // Keeps lines equally thick on the screen. With a half extent of 0.5 and 1000 pixels of height,
  // a pixel is 0.001 at distance 1, so at distance 20 a line is 2 * 0.001 * 20 = 0.04 wide.
  const auto widthAt = [&](Vec3 point) {
    const float pixel = 2 * view.halfExtent.y / view.screenSize.y;
    return kDebugLinePixels * pixel * (view.orthographic ? 1 : view.ToScreen(point).z);
  };
  for (const auto& [from, to, color] : debug.Lines()) {
    Band{widthAt(from), widthAt(to), color, color, nullptr, &kSeenThroughAll}.Draw(
        mStage, std::array{from, to});
  }
}

// Solid meshes, then what lies on the ground, then the meshes and quads that can be seen through.
void DrawList::FlushStage() {
  if (mStage.IsEmpty()) return;
  const std::size_t firstCommand = mCommands.size();
  const std::vector<Stage::MeshGroup>& groups = mStage.SortedMeshGroups();
  const bool hasMeshes = !groups.empty();
  const std::vector<Stage::QuadRun>& runs = mStage.SortedRuns();
  const auto addQuads = [&](bool background) {
    for (const Stage::QuadRun& run : runs) {
      if ((run.layer < 0) != background) continue;
      // Without meshes in this flush the depth buffer is not cleared for it, so testing could hide
      // quads behind something drawn earlier.
      AddQuadCommand(mStage.VerticesOf(run), run.texture, run.material).testsDepth =
          hasMeshes && TestsDepth(run.material);
    }
  };
  AddMeshCommands(groups, true);
  addQuads(true);
  AddMeshCommands(groups, false);
  addQuads(false);
  // Clearing before the first new command puts these meshes in front of all that came before; the
  // frame's very first command has nothing before it.
  mCommands[firstCommand].clearsDepth = hasMeshes && firstCommand > 0;
  // Empties the stage but keeps the view, so that the same pass can go on.
  mStage.Begin(mStage.GetView());
}

}  // namespace Quarrow
