#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"

namespace Quarrow {
namespace {

// Ease lists each of these three times in a row: in, out, and in and out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float ElasticOut(float t, Elasticity elasticity) {
  const float amplitude = std::max(elasticity.amplitude, 1.f);
  const float period = elasticity.period > 0 ? elasticity.period : Elasticity().period;
  const float phase = t * 2 * kPi / period - std::asin(1 / amplitude);
  return 1 + amplitude * std::exp2(-10 * t) * std::sin(phase);
}

// A fall and three ever lower hops, each a piece of the same parabola.
float BounceOut(float t) {
  struct Arc {
    float end, peak;
  };
  constexpr Arc kArcs[] = {{1, 0}, {2, 1.5f}, {2.5f, 2.25f}, {2.75f, 2.625f}};
  const float x = t * kArcs[3].end;
  const Arc& arc = *std::find_if(kArcs, kArcs + 3, [x](const Arc& a) { return x < a.end; });
  const float reach = arc.end - arc.peak;
  return 1 - reach * reach + (x - arc.peak) * (x - arc.peak);
}

float EaseIn(Family family, float t, Elasticity elasticity, float overshoot) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return 1 - ElasticOut(1 - t, elasticity);
    case Family::Back:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float ApplyEase(Ease ease, float progress, Elasticity elasticity) {
  const float t = Clamp01(progress);
  if (ease == Ease::Linear || t == 0 || t == 1) return t;

  // These make the back eases swing out by a tenth, over the whole run and over half of it.
  constexpr float kOvershoot = 1.70158f;
  constexpr float kHalfRunOvershoot = kOvershoot * 1.525f;

  const int position = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(position / 3);
  if (position % 3 == 0) return EaseIn(family, t, elasticity, kOvershoot);
  if (position % 3 == 1) return 1 - EaseIn(family, 1 - t, elasticity, kOvershoot);
  const float half = EaseIn(family, 2 * std::min(t, 1 - t), elasticity, kHalfRunOvershoot) / 2;
  return t < 0.5f ? half : 1 - half;
}

}  // namespace Quarrow
