// A spray of sprites that face the camera. Particles exist only in frames that are drawn, and come
// from a generator of their own.
//
//   ParticleSystem:
//     sprite: Art/Effects/Spark
//     material: {blend: Additive}
//     bursts: [{time: 0, count: 12}]
//     lifetime: [0.3, 0.5]            # A pair is a range, from which each particle draws.
//     speed: [2, 4]
//     size: 0.4
//     sizeOverLife: [0.5, 1, 0]       # Evenly spaced over a particle's life.
//     colorOverLife: ["#FFF6E0", "#FF9F2E", "#FF6B5700"]
//     onPlay: [{call: AudioMgr.PlayUIAudio, with: [HeroUpgrade, 0]}]   # The effect's own sound.
//
// Lengths follow the object's scale, so an effect made for the world serves in a canvas, scaled up.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/signal.h"

namespace Quarrow {

class ParticleSystem final : public Renderer {
 public:
  // Where particles start, and which way they leave.
  enum class Shape {
    Sphere,  // Within `radius`; outwards.
    Dome,    // The sphere's upper half.
    Cone,    // On a level disc of `radius`; upwards, within `angle`.
    Circle,  // On a level ring of `radius`; outwards.
    Box,     // Within `box`; upwards.
  };

  enum class Facing {
    Camera,
    Motion,  // The sprite's top leads, and it is `stretch` times as long as it is wide.
    Up,      // Lies level, as a shock wave does.
  };

  struct Burst {
    static void Describe(Schema<Burst>& s);

    float time = 0;  // Seconds into each run.
    int count = 10;
  };

  static void Describe(Schema<ParticleSystem>& s);

  // Both reach the systems below this one too. Playing starts the run afresh; stopping lets the
  // particles that are out live on.
  void Play();
  void Stop();
  bool IsPlaying() const;  // While it emits, or its last particle may be alive.

  void OnEnable() override;
  void OnDisable() override;
  void Draw(Stage& stage, const Pose& pose) override;

  bool playOnEnable = true;
  bool loop = false;
  bool realTime = false;  // Ignores the time scale.
  float duration = 1;     // Of one run, in seconds.
  float rate = 0;         // Particles a second.
  std::vector<Burst> bursts;

  Shape shape = Shape::Sphere;
  float radius = 0;
  float angle = 25;
  Vec3 box{1};
  bool worldSpace = false;  // Particles stay behind when the object moves.

  Vec2 lifetime{1};
  Vec2 speed{1};
  float gravity = 0;  // Units a second squared, downwards; below 0 they rise.
  float drag = 0;     // How quickly they lose their starting speed, per second.
  Vec2 size{0.3f};
  Vec2 rotation{0};  // In degrees.
  Vec2 spin{0};      // Degrees a second.
  std::vector<float> sizeOverLife;

  Asset<Sprite> sprite;
  Facing facing = Facing::Camera;
  float stretch = 1;
  std::vector<Color> colors;  // Each particle takes one.
  std::vector<Color> colorOverLife;

  // Once each time the system starts playing, by Play or on enable; a looping system's later runs
  // do not call it again. So a sound that belongs to the effect is heard when it is first seen,
  // and not at every loop.
  Signal<> onPlay;

 private:
  struct Particle {
    double birth;
    float lifetime;
    Vec3 origin, velocity;  // In the world, or local to the object.
    float size, rotation, spin;
    Color color;
  };

  double Now() const;
  double EmissionEnd() const;
  void Start();
  void EmitUntil(double now, const Pose& pose);
  void Emit(double birth, const Pose& pose);
  Ray PickStart();
  void DrawParticle(Stage& stage, const Pose& pose, const Particle& particle, float age) const;

  std::optional<double> mStart, mStop;
  double mEmittedUntil = 0;
  std::optional<Vec3> mLastPosition;
  std::vector<Particle> mParticles;
  Generator mGenerator;
};

}  // namespace Quarrow
