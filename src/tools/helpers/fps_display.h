// Shows the frame rate in the text on its object, once for each interval of game time, so the text
// stands still while game time does.
#pragma once

#include "engine/ui/text.h"

namespace Quarrow {

class FPSDisplay final : public Component {
 public:
  static void Describe(Schema<FPSDisplay>& s);

  float CurrentFPS() const { return currentFPS; }
  float FPSMedian() const { return median; }
  float FPSAverage() const { return average; }
  void ResetMedianAndAverage() { median = average = 0; }

  void OnFirstFrame() override;
  void OnUpdate() override;

  float updateInterval = 0.5f;
  bool showMedian = false;
  float medianLearnrate = 0.05f;

 private:
  void EndInterval();

  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float currentFPS = 0;
  float median = 0;
  float average = 0;
  Ref<Label> uguiText;
};

}  // namespace Quarrow
