#include "engine/graphics/components.h"

#include "engine/graphics/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/lightning_line.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outlinable.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/graphics/world_text.h"

namespace Quarrow {

void RegisterGraphicsComponents() {
  RegisterComponents<Animator, Camera, Light, LightningLine, LineRenderer, MeshFilter, MeshRenderer,
                     Outlinable, ParticleSystem, SkinnedMeshRenderer, SpriteRenderer, TrailRenderer,
                     WorldText>();
}

}  // namespace Quarrow
