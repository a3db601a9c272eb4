#include "tools/helpers/fps_display.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/scene/game_time.h"

namespace Quarrow {
namespace {

constexpr float kAverageLearnrate = 0.1f;

}  // namespace

void FPSDisplay::Describe(Schema<FPSDisplay>& s) {
  s.Setting("updateInterval", &FPSDisplay::updateInterval).Tooltip("刷新间隔，按游戏时间的秒计");
  s.Setting("showMedian", &FPSDisplay::showMedian)
      .Tooltip("显示更平稳的帧率，它缓慢跟随测得的帧率");
  s.Setting("medianLearnrate", &FPSDisplay::medianLearnrate)
      .Tooltip("平稳帧率每次最多变化多少，按平均帧率的比例计");
  s.Operation("ResetMedianAndAverage", &FPSDisplay::ResetMedianAndAverage);
}

void FPSDisplay::OnFirstFrame() {
  uguiText = Owner().Get<Label>();
  timeleft = updateInterval;
}

void FPSDisplay::OnUpdate() {
  // A frame that took no time has no rate. One that took no game time does: the rate is that of
  // the frames drawn, so while time stands still they count, and only the interval waits.
  if (Time::RealDelta() <= 0) return;
  timeleft -= Time::Delta();
  accum += 1 / Time::RealDelta();
  ++frames;
  if (timeleft <= 0) EndInterval();
}

void FPSDisplay::EndInterval() {
  currentFPS = std::exchange(accum, 0) / std::exchange(frames, 0);
  timeleft = updateInterval;
  average = Lerp(average, currentFPS, kAverageLearnrate);
  const float gap = currentFPS - median;
  median += std::copysign(std::min(average * medianLearnrate, std::abs(gap)), gap);

  const float shown = showMedian ? median : currentFPS;
  uguiText->SetText(Format("{0:F2} FPS ({1:F1} ms)", shown, 1000 / shown));
}

}  // namespace Quarrow
