/*
 * Particles are not moved from frame to frame: each keeps its starting values, and DrawParticle
 * works out its place, turn, size and colour from its age. Draw first emits what fell due since
 * the last drawing, then drops the dead and draws the rest. Start sets the moment from which
 * emission, bursts and the end of the run are measured, and until then Draw does nothing. Play and
 * Stop go through the systems below as well, while enabling starts this one alone.
 */
#include "engine/graphics/effects/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/stage.h"
#include "engine/scene/world.h"

namespace Quarrow {
namespace {

constexpr int kMostParticles = 1000;
constexpr float kShortestRun = 0.01f;
constexpr double kNever = std::numeric_limits<double>::infinity();

// The value a share of the way along evenly spaced ones.
template <class T>
T Along(const std::vector<T>& values, float share, const T& fallback) {
  if (values.size() < 2) return values.empty() ? fallback : values.front();
  // For the values 0.5, 1, 0 and a share of 0.75, the place is 1.5, halfway from 1 to 0. The clamp
  // keeps index + 1 in the list when the share is 1.
  const float place = share * (Count(values) - 1);
  const int index = std::clamp(FloorToInt(place), 0, Count(values) - 2);
  return Lerp(values[index], values[index + 1], place - index);
}

}  // namespace

void ParticleSystem::Burst::Describe(Schema<Burst>& s) {
  s.Setting("time", &Burst::time);
  s.Setting("count", &Burst::count);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& s) {
  s.Header("发射");
  s.Setting("playOnEnable", &ParticleSystem::playOnEnable);
  s.Setting("loop", &ParticleSystem::loop);
  s.Setting("realTime", &ParticleSystem::realTime).Tooltip("不受时间缩放影响");
  s.Setting("duration", &ParticleSystem::duration).Tooltip("一轮持续的秒数");
  s.Setting("rate", &ParticleSystem::rate).Tooltip("每秒发射的粒子数");
  s.Setting("bursts", &ParticleSystem::bursts);
  s.Setting("onPlay", &ParticleSystem::onPlay)
      .Tooltip("每次开始播放时（Play 或启用时自动播放）；循环的后续各轮不再触发");
  s.Header("形状");
  s.Setting("shape", &ParticleSystem::shape);
  s.Setting("radius", &ParticleSystem::radius);
  s.Setting("angle", &ParticleSystem::angle).Range(0, 90);
  s.Setting("box", &ParticleSystem::box);
  s.Setting("worldSpace", &ParticleSystem::worldSpace).Tooltip("粒子留在原处，不随物体移动");
  s.Header("每个粒子");
  s.Setting("lifetime", &ParticleSystem::lifetime);
  s.Setting("speed", &ParticleSystem::speed);
  s.Setting("gravity", &ParticleSystem::gravity);
  s.Setting("drag", &ParticleSystem::drag);
  s.Setting("size", &ParticleSystem::size);
  s.Setting("rotation", &ParticleSystem::rotation);
  s.Setting("spin", &ParticleSystem::spin);
  s.Setting("sizeOverLife", &ParticleSystem::sizeOverLife);
  s.Header("外观");
  s.Setting("sprite", &ParticleSystem::sprite);
  s.Setting("facing", &ParticleSystem::facing);
  s.Setting("stretch", &ParticleSystem::stretch);
  s.Setting("colors", &ParticleSystem::colors).Tooltip("每个粒子取其中一种");
  s.Setting("colorOverLife", &ParticleSystem::colorOverLife);
  s.Include<Renderer>();
  s.Operation("Play", &ParticleSystem::Play);
  s.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
  for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) {
    // A second Stop must not move the end of emission later.
    if (!system->mStop) system->mStop = system->Now();
  }
}

bool ParticleSystem::IsPlaying() const {
  // The start is asked for first, since EmissionEnd reads it without a check.
  return mStart && Now() < EmissionEnd() + std::max(lifetime.x, lifetime.y);
}

void ParticleSystem::OnEnable() {
  mGenerator = Generator(Id());
  if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  mStart.reset();
  // Otherwise the first births after enabling again would be strung out from the old place to the
  // new one.
  mLastPosition.reset();
  mParticles.clear();
}

void ParticleSystem::Draw(Stage& stage, const Pose& pose) {
  if (!mStart) return;
  const double now = Now();
  EmitUntil(now, pose);
  // Comes after emission, which allows for the longest lifetime: a newcomer that drew a shorter
  // one may be over already. It also keeps a lifetime of 0 from reaching the division in
  // DrawParticle.
  std::erase_if(mParticles, [&](const Particle& p) { return now - p.birth >= p.lifetime; });
  for (const Particle& particle : mParticles) {
    DrawParticle(stage, pose, particle, static_cast<float>(now - particle.birth));
  }
}

double ParticleSystem::Now() const {
  const FrameTime& time = World::Current().time;
  return realTime ? time.realNow : time.now;
}

double ParticleSystem::EmissionEnd() const {
  return std::min(loop ? kNever : *mStart + duration, mStop.value_or(kNever));
}

void ParticleSystem::Start() {
  // Particles that are already out stay; only the clock begins again.
  mStart = mEmittedUntil = Now();
  mStop.reset();
  onPlay.Invoke();
}

// Catches up on the births since the last drawing, leaving out what would be dead by now.
void ParticleSystem::EmitUntil(double now, const Pose& pose) {
  const double lastDrawn = mEmittedUntil;
  // Both bounds are seconds since the start. For a looping system started at 0, last drawn at 3
  // and now at 13, with lifetimes up to 2, they are 11 and 13.
  const double from = std::max(lastDrawn, now - std::max(lifetime.x, lifetime.y)) - *mStart;
  const double until = std::min(now, EmissionEnd()) - *mStart;
  const Vec3 lastPosition = mLastPosition.value_or(pose.position);
  mEmittedUntil = now;
  mLastPosition = pose.position;
  // Also catches a second drawing at the same moment, for which emitAt would divide by zero.
  if (from >= until) return;

  const auto emitAt = [&](double time) {
    const double birth = *mStart + time;
    // Births are spread along the way the object went since the last drawing, so that a fast one
    // does not leave a clump for each frame. It shows only with `worldSpace`, as Emit ignores the
    // pose otherwise.
    const auto share = static_cast<float>((birth - lastDrawn) / (now - lastDrawn));
    Emit(birth, {Lerp(lastPosition, pose.position, share), pose.rotation, pose.scale});
  };
  const auto hasRoom = [&] { return Count(mParticles) < kMostParticles; };

  if (rate > 0) {
    // Births are numbered from the start, which keeps them evenly spaced at any frame rate. At a
    // rate of 10, the time from 0.25 to 0.42 holds numbers 3 and 4, born at 0.3 and 0.4.
    for (double n = std::ceil(from * rate); n < until * rate && hasRoom(); ++n) emitAt(n / rate);
  }
  // A run of 0 would divide by zero below and never move the loop on.
  const double run = std::max(duration, kShortestRun);
  // Begins with the run that `from` lies in: with runs of 2 seconds, 4.5 gives the one that
  // started at 4.
  for (double start = std::floor(from / run) * run; start < until; start += run) {
    for (const Burst& burst : bursts) {
      const double time = start + burst.time;
      // The end is left out because the next drawing begins there; a burst on the border goes off
      // once.
      if (time < from || time >= until) continue;
      for (int i = 0; i < burst.count && hasRoom(); ++i) emitAt(time);
    }
  }
}

void ParticleSystem::Emit(double birth, const Pose& pose) {
  const auto within = [&](Vec2 range) { return mGenerator.Range(range.x, range.y); };
  const Ray start = PickStart();
  Particle particle{birth,        within(lifetime), start.origin, start.direction * within(speed),
                    within(size), within(rotation), within(spin)};
  if (!colors.empty()) particle.color = mGenerator.Pick(colors);
  // A world particle takes on the pose of its birth here, for good. A local one gets the current
  // pose in each DrawParticle.
  if (worldSpace) {
    particle.origin = pose.ToOuter(particle.origin);
    particle.velocity = pose.rotation * (pose.scale * particle.velocity);
  }
  mParticles.push_back(particle);
}

Ray ParticleSystem::PickStart() {
  const Vec3 outwards = AngleAxis(mGenerator.Range(0.f, 360.f), kUp) * kForward;
  // The root spreads starts evenly over a disc: a roll of 0.25 reaches half the radius, which
  // encloses a quarter of the area.
  const float reach = std::sqrt(mGenerator.Roll());
  switch (shape) {
    case Shape::Sphere:
    case Shape::Dome: {
      Vec3 way = mGenerator.OnUnitSphere();
      if (shape == Shape::Dome) way.y = std::abs(way.y);
      return {way * (radius * reach), way};
    }
    case Shape::Cone: {
      // The lean grows with the distance from the middle, so paths fan out: with an angle of 25, a
      // start halfway out leans 12.5 degrees.
      const float tilt = angle * reach * kRadiansPerDegree;
      return {outwards * (radius * reach), kUp * std::cos(tilt) + outwards * std::sin(tilt)};
    }
    case Shape::Circle:
      return {outwards * radius, outwards};
    case Shape::Box:
      break;
  }
  return {(Vec3{mGenerator.Roll(), mGenerator.Roll(), mGenerator.Roll()} - 0.5f) * box, kUp};
}

void ParticleSystem::DrawParticle(Stage& stage, const Pose& pose, const Particle& particle,
                                  float age) const {
  // A mirrored object has a negative scale, which must not turn sizes or gravity round.
  const float scale = std::abs(pose.scale.x);
  const float speedLeft = drag > 0 ? std::exp(-drag * age) : 1;
  // The distance is the sum of the fading speed over time. With a drag of 2, after 0.5 seconds
  // 0.37 of the speed is left, and the particle has come as far as 0.32 seconds at full speed
  // would take it.
  Vec3 position = particle.origin + particle.velocity * (drag > 0 ? (1 - speedLeft) / drag : age);
  Vec3 velocity = particle.velocity * speedLeft;
  if (!worldSpace) {
    position = pose.ToOuter(position);
    velocity = pose.rotation * (pose.scale * velocity);
  }
  // Added after the pose, so that it pulls down in the world however the object is turned. Drag
  // does not slow this part.
  position.y -= gravity * scale * age * age / 2;
  velocity.y -= gravity * scale * age;

  const View& view = stage.GetView();
  const Vec3 right = facing == Facing::Up ? pose.rotation * kRight : view.Right();
  const Vec3 up = facing == Facing::Up ? pose.rotation * kForward : view.Up();
  // Motion turns the quad's up axis to the velocity as the camera sees it: moving right gives -90
  // degrees, for which the up axis below becomes `right`.
  const float turn = facing == Facing::Motion
                         ? std::atan2(-glm::dot(velocity, right), glm::dot(velocity, up))
                         : (particle.rotation + particle.spin * age) * kRadiansPerDegree;
  const float cosine = std::cos(turn), sine = std::sin(turn);

  const float share = age / particle.lifetime;
  const float half = particle.size * Along(sizeOverLife, share, 1.f) * scale / 2;
  stage.AddQuad(position, (right * cosine + up * sine) * half,
                (up * cosine - right * sine) * (half * stretch),
                particle.color * Along(colorOverLife, share, kWhite), TextureOf(sprite),
                material.Get());
}

}  // namespace Quarrow
