/*
 * Registers the engine's drawing components, from cameras and lights to particles and text, in one
 * call that takes their types as template arguments.
 */
#include "engine/graphics/components.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/effects/lightning_line.h"
#include "engine/graphics/effects/line_renderer.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/graphics/effects/trail_renderer.h"
#include "engine/graphics/light.h"
#include "engine/graphics/models/animator.h"
#include "engine/graphics/models/mesh_renderer.h"
#include "engine/graphics/models/outlinable.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text/world_text.h"

namespace Quarrow {

// Covers only the types named in the call, so a new component needs its name here and its header
// above.
void RegisterGraphicsComponents() {
  RegisterComponents<Animator, Camera, Light, LightningLine, LineRenderer, MeshFilter, MeshRenderer,
                     Outlinable, ParticleSystem, SkinnedMeshRenderer, SpriteRenderer, TrailRenderer,
                     WorldText>();
}

}  // namespace Quarrow
