// The standard easing curves.
#pragma once

namespace Quarrow {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The swing of the elastic eases. An amplitude below 1 counts as 1; the period is a share of the
// run.
struct Elasticity {
  float amplitude = 1;
  float period = 0.3f;
};

// Maps progress from 0 to 1 onto a curve from exactly 0 to exactly 1.
float ApplyEase(Ease ease, float progress, Elasticity elasticity = {});

}  // namespace Quarrow
