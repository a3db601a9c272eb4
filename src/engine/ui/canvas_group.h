// Fades the graphics on its object and below it together, and can let the pointer through them.
//
//   CanvasGroup: {alpha: 0.5, blocksRaycasts: false}
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

class CanvasGroup final : public Component {
 public:
  static void Describe(Schema<CanvasGroup>& s);

  float Alpha() const { return mAlpha; }
  void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }

  bool blocksRaycasts = true;

 private:
  float mAlpha = 1;
};

}  // namespace Quarrow
