/*
 * Answers from the current world's frame record and its host's clocks, so no time is stored here.
 */
#include "engine/scene/game_time.h"

#include "engine/scene/world.h"

namespace Quarrow::Time {
namespace {

constexpr float kFastest = 100;

FrameTime& Frame() { return World::Current().time; }

}  // namespace

float Delta() { return Frame().delta; }
float RealDelta() { return Frame().realDelta; }
float Now() { return static_cast<float>(Frame().inFixedStep ? Frame().StepTime() : Frame().now); }
float RealNow() { return static_cast<float>(Frame().realNow); }

float Scale() { return Frame().scale; }
// Zero, a negative scale and NaN all fail the comparison and give 0; 250 gives 100.
void SetScale(float scale) { Frame().scale = scale > 0 ? std::fmin(scale, kFastest) : 0; }

std::int64_t FrameCount() { return Frame().frame; }

double Stopwatch() { return World::Current().HostClock().MonotonicSeconds(); }
DateTime LocalNow() { return World::Current().HostClock().LocalNow(); }

}  // namespace Quarrow::Time
