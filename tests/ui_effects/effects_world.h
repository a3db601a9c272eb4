// What the effects' tests share: a world with a canvas, and a way to follow a timeline.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"
#include "ui_effects/components.h"

namespace Quarrow {

// What an object looks like at some moment of a timeline. The defaults are its rest state.
struct Look {
  float at = 0;
  float scale = 1;
  Vec2 position{0};
  float alpha = 1;  // Of its canvas group.
  float angle = 0;
  Color color;  // Of its image.
};

inline void ExpectLook(const Object& object, const Look& look) {
  SCOPED_TRACE(Format("{0} at {1} s", object.Name(), look.at));
  EXPECT_NEAR(object.LocalScale().x, look.scale, 0.002f);
  EXPECT_LT(glm::distance(object.Right(), AngleAxis(look.angle, kForward) * kRight), 0.002f)
      << ToEuler(object.Rotation()).z;
  if (const auto rect = object.Get<RectTransform>()) {
    EXPECT_NEAR(rect->AnchoredPosition().x, look.position.x, 0.1f);
    EXPECT_NEAR(rect->AnchoredPosition().y, look.position.y, 0.1f);
  }
  const auto group = object.Get<CanvasGroup>();
  EXPECT_NEAR(group ? group->Alpha() : 1, look.alpha, 0.002f);
  if (const auto image = object.Get<Image>()) {
    const Color off = image->GetColor() - look.color;
    EXPECT_LT(glm::length(Vec4(off.r, off.g, off.b, off.a)), 0.004f) << image->GetColor().ToHtml();
  }
}

class EffectsWorld : public TestWorld {
 public:
  static constexpr float kTick = 0.025f;

  EffectsWorld() {
    RegisterUIEffectComponents();
    mCanvas = Spawn("{RectTransform: {}, Canvas: {}}");
  }

  // An image of 200 by 100 in the middle of the canvas, with more components or children.
  Ref<Object> Element(const std::string& more) {
    return Put("{RectTransform: {size: [200, 100]}, Image: {}, " + more + "}");
  }
  Ref<Object> Put(const std::string& yaml) { return Spawn(yaml, mCanvas); }

  void Pass(float seconds) {
    for (int i = RoundToInt(seconds / kTick); i > 0; --i) Step(kTick);
  }

  // The moments count from now.
  void ExpectTimeline(Ref<Object> object, const std::vector<Look>& looks) {
    float now = 0;
    for (const Look& look : looks) {
      Pass(look.at - std::exchange(now, look.at));
      ExpectLook(*object, look);
    }
  }

 private:
  Ref<Object> mCanvas;
};

}  // namespace Quarrow
