// One frame's picture as plain data. Renderers and the UI add to it in drawing order; the window
// host turns it into as few draw calls as it can.
#pragma once

#include <optional>
#include <span>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace Quarrow {

class Material;
class Object;
class Texture;

struct Vertex {
  Vec3 position;  // In the world.
  Vec2 uv;        // 0 to 1 across the texture, from its bottom left, wherever the host packs it.
  Color32 color;
};

class DrawList {
 public:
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
};

}  // namespace Quarrow
