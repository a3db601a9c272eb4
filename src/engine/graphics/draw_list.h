// One frame's picture as plain data. Renderers and the UI add to it in drawing order; the window
// host turns it into as few draw calls as it can. It points at the textures, meshes and materials
// that it is given, which must last until the frame is drawn.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/light.h"
#include "engine/graphics/stage.h"

namespace Quarrow {

class DrawList {
 public:
  struct Pass {
    View view;
    Lighting lighting;
  };

  // A run of `vertices`, or with a mesh, of `instances`. The material's colour is already in them.
  struct Command {
    int pass = 0;
    std::optional<Rect> clip;
    bool clearsDepth = false;  // Before it is drawn.
    bool testsDepth = false;
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    const Mesh* mesh = nullptr;
    bool mirrored = false;  // The instances' scales turn the mesh inside out.
    int first = 0;
    int count = 0;
  };

  // Blended quads, drawn in the order added. Each has four vertices: bottom left, top left, top
  // right, bottom right. No texture means plain white; no material means the "Sprite" shader.
  // Neighbouring calls with one material merge into one draw call, whichever small pictures they
  // show.
  void AddQuads(std::span<const Vertex> vertices, const Texture* texture, const Material* material);

  // Limits what is added next to a rectangle of the screen, in pixels.
  void SetClip(std::optional<Rect> clip);

  // Adds the 3D renderers (meshes, particles, ...) on one object, not its children, in front of all
  // that came before. Meshes added one after another share a depth buffer. It is how a canvas shows
  // a model or an effect among its pictures.
  void AddRenderersOf(const Object& object);

  // Starts afresh with the current world: what the main camera sees, then the overlays.
  void Capture();

  Color Background() const { return mBackground; }
  const std::vector<Pass>& Passes() const { return mPasses; }
  const std::vector<Command>& Commands() const { return mCommands; }
  const std::vector<Vertex>& Vertices() const { return mVertices; }
  const std::vector<MeshInstance>& Instances() const { return mInstances; }

 private:
  void BeginPass(const View& view, const Lighting& lighting);
  Command& AddCommand(const Material* material);
  Command& AddQuadCommand(std::span<const Vertex> vertices, const Texture* texture,
                          const Material* material);
  void AddMeshCommands(const std::vector<Stage::MeshGroup>& groups, bool opaque);
  void AddDebugLines();
  void FlushStage();

  Color mBackground = kBlack;
  std::vector<Pass> mPasses;
  std::vector<Command> mCommands;
  std::vector<Vertex> mVertices;
  std::vector<MeshInstance> mInstances;
  std::optional<Rect> mClip;
  Stage mStage;
};

}  // namespace Quarrow
