/*
 * Checks how buttons answer the pointer and how popups open and close, by comparing the object's
 * look with expected values at chosen moments. Button effects run on game time and popup effects
 * do not, so the tests change the time scale to tell them apart. Many expected values lie halfway
 * through an effect, where the easing has already covered three quarters of the distance.
 */
#include "effects_world.h"
#include "engine/scene/game_time.h"
#include "ui_effects/ui_popup_animator.h"

namespace Quarrow {
namespace {

constexpr Vec2 kMiddle{540, 960};
constexpr Color kPressed{0.8f, 0.8f, 0.8f, 1};

TEST(UIButtonAnimator, EachTypeAnswersAPressWithItsOwnEffectsAndReturns) {
  const std::pair<std::string, Look> cases[] = {
      {"Scale", {.scale = 0.9f}},
      {"Color", {.color = kPressed}},
      {"Offset", {.position{0, -5}}},
      {"ScaleAndColor", {.scale = 0.9f, .color = kPressed}},
      {"ScaleAndOffset", {.scale = 0.9f, .position{0, -5}}},
      {"All", {.scale = 0.9f, .position{0, -5}, .color = kPressed}},
  };
  // The parts that a type leaves alone are compared too: Scale must not tint the image, and Color
  // must not move it.
  for (const auto& [type, pressed] : cases) {
    SCOPED_TRACE(type);
    EffectsWorld world;
    const Ref<Object> button = world.Element("UIButtonAnimator: {animationType: " + type + "}");
    world.Press(kMiddle);
    world.Pass(0.1f);
    ExpectLook(*button, pressed);
    world.Release();
    world.Pass(0.2f);
    ExpectLook(*button, {});
  }
}

TEST(UIButtonAnimator, ItLightsUnderThePointerWaitsForGameTimeAndIsRestoredWhenDisabled) {
  EffectsWorld world;
  const Ref<Object> button = world.Element("scale: 2, UIButtonAnimator: {animationType: All}");
  world.MoveTo(kMiddle);
  world.Pass(0.1f);
  const Look hovered{.scale = 2, .color{0.9f, 0.9f, 0.9f, 1}};
  ExpectLook(*button, hovered);

  Time::SetScale(0);
  world.Press(kMiddle);
  world.Pass(1);
  ExpectLook(*button, hovered);

  Time::SetScale(1);
  world.Pass(0.05f);
  // The press takes 0.1 s, so this is halfway: three quarters of the way from 2 down to 1.8 is
  // 1.85. The press scales the object's own size, not 1.
  EXPECT_NEAR(button->LocalScale().x, 1.85f, 0.002f);
  button->SetActive(false);
  world.Pass(0.1f);
  // Disabling in the middle of a press puts back the object's own scale of 2 and removes the hover
  // tint as well, and no effect goes on afterwards.
  ExpectLook(*button, {.scale = 2});
}

// Released halfway through the press: each effect turns back from where it was, over its own time,
// the scale and the sinking with an overshoot.
TEST(UIButtonAnimator, AnEarlyReleaseTurnsBackFromWhereThePressHadGot) {
  EffectsWorld world;
  const Ref<Object> button = world.Element("UIButtonAnimator: {animationType: All}");
  Time::SetScale(0);  // So that the pointer's own frame takes nothing from the press.
  world.Press(kMiddle);
  Time::SetScale(1);
  world.Pass(0.05f);
  // Three quarters of each full effect: 1 - 0.075, -5 * 0.75 and 1 - 0.15.
  ExpectLook(*button, {.scale = 0.925f, .position{0, -3.75f}, .color{0.85f, 0.85f, 0.85f, 1}});

  world.Release();
  float largest = 0, highest = 0;
  std::vector<std::pair<float, float>> scales, tints;  // From the release on.
  for (float after = EffectsWorld::kTick; after < 0.3f; after += EffectsWorld::kTick) {
    world.Pass(EffectsWorld::kTick);
    largest = std::max(largest, button->LocalScale().x);
    highest = std::max(highest, button->Get<RectTransform>()->AnchoredPosition().y);
    scales.emplace_back(after, button->LocalScale().x);
    tints.emplace_back(after, button->Get<Image>()->GetColor().r);
  }
  // Without an overshoot neither value would ever pass its rest, which is 1 for the scale and 0
  // for the height.
  EXPECT_GT(largest, 1.004f);
  EXPECT_GT(highest, 0.2f);
  for (const auto& [after, scale] : scales) {
    SCOPED_TRACE(after);
    // The times are sums of floats, so windows pick the samples: this one holds just the tick at
    // 0.15 s, where the scale is still above 1. From 0.25 s on it must be exactly at rest.
    if (after > 0.14f && after < 0.16f) {
      EXPECT_GT(scale, 1.002f);
    } else if (after > 0.24f) {
      EXPECT_EQ(scale, 1);
    }
  }
  for (const auto& [after, tint] : tints) {
    SCOPED_TRACE(after);
    // The tint has no overshoot and a shorter return: it is still visible after one tick and gone
    // by 0.125 s.
    if (after < 0.04f) {
      EXPECT_LT(tint, 0.99f);
    } else if (after > 0.12f) {
      EXPECT_EQ(tint, 1);
    }
  }
}

TEST(UIButtonAnimator, ItLeavesAButtonWhereItsLayoutHasSincePutIt) {
  EffectsWorld world;
  const Ref<Object> row = world.Element("RowLayout: {align: center}");
  const char* kButton = "{RectTransform: {size: 80}, UIButtonAnimator: {}}";
  const Ref<Object> first = world.Spawn(kButton, row);
  // Alone in the centred row the first button belongs at 0. The second makes the row 160 wide and
  // moves the first to -80 + 40 = -40. An animator that put back a position remembered from before
  // would undo this when the row is disabled.
  world.Spawn(kButton, row);
  row->SetActive(false);
  row->SetActive(true);
  ExpectLook(*first, {.position{-40, 0}});
}

TEST(UIPopupAnimator, EachTypeOpensOnItsTimelineWhileTheGameIsPaused) {
  const Vec2 low{0, -100};
  // Combined types run partly in sequence. ScaleAndFade scales for 0.3 s but begins to fade at 0.2
  // s, so at 0.35 s, halfway through the fade, the alpha is 0.75. RotateAndScale turns first and
  // scales from 0.3 s on. All grows to 1.05 before it moves, turns and fades.
  const std::pair<std::string, std::vector<Look>> cases[] = {
      {"Scale", {{0, 0.8f}, {0.1f, 0.9875f}, {0.2f, 1.05f}, {0.25f, 1.025f}, {0.3f}}},
      {"Fade", {{.alpha = 0}, {.at = 0.15f, .alpha = 0.75f}, {0.3f}}},
      {"Move", {{0, 1, low}, {0.15f, 1, {0, 8.77f}}, {0.3f}}},
      {"Rotate", {{.angle = -15}, {.at = 0.15f, .angle = 1.315f}, {0.3f}}},
      {"ScaleAndFade", {{0.2f, 1.05f, {}, 0}, {0.35f, 1, {}, 0.75f}, {0.5f}}},
      {"MoveAndFade", {{0, 1, low, 0}, {0.3f}}},
      {"RotateAndScale", {{0, 0.8f, {}, 1, -15}, {0.3f, 0.8f}, {0.5f, 1.05f}, {0.6f}}},
      {"All", {{0, 0.8f, low, 0, -15}, {0.2f, 1.05f, low, 0, -15}, {0.5f}}},
  };
  for (const auto& [type, looks] : cases) {
    SCOPED_TRACE(type);
    EffectsWorld world;
    Time::SetScale(0);
    world.ExpectTimeline(world.Element("UIPopupAnimator: {animationType: " + type + "}"), looks);
  }
}

TEST(UIPopupAnimator, ABoundButtonClosesItOnceAndItIsReadyToOpenAgain) {
  EffectsWorld world;
  const Ref<Object> popup = world.Element(
      "UIPopupAnimator: {animationType: All, closeDuration: 1}, "
      "Button: {onClick: [{target: ., call: UIPopupAnimator.PlayCloseAnimation}]}");
  world.Pass(0.6f);
  world.Tap(kMiddle);
  world.Pass(0.5f);
  // Halfway through the close a quarter of the alpha is left. The tolerance is wider than in
  // ExpectLook because the tap takes frames of its own.
  EXPECT_NEAR(popup->Get<CanvasGroup>()->Alpha(), 0.25f, 0.03f);

  // Both calls come in the middle of the close and must be ignored. A close that began anew would
  // need another full second, and the popup would still be active 0.525 s from here.
  popup->Get<UIPopupAnimator>()->PlayOpenAnimation();
  popup->Get<UIPopupAnimator>()->PlayCloseAnimation();
  world.Pass(0.525f);
  EXPECT_FALSE(popup->IsActiveSelf());
  // The rest pose is back while the popup is inactive, so the next opening starts from the right
  // values.
  ExpectLook(*popup, {});

  popup->SetActive(true);
  world.ExpectTimeline(popup, {{0.2f, 1.05f, {0, -100}, 0, -15}, {0.5f}});
}

TEST(UIPopupAnimator, ItCanCloseAtOnceOrStayInItsClosedPose) {
  EffectsWorld world;
  const Ref<Object> abrupt = world.Element("UIPopupAnimator: {playCloseAnimation: false}");
  abrupt->SendMessage("PlayCloseAnimation");
  EXPECT_FALSE(abrupt->IsActiveSelf());

  const Ref<Object> staying = world.Element(
      "UIPopupAnimator: {animationType: All, playOnEnable: false, disableAfterClose: false}");
  staying->SendMessage("PlayCloseAnimation");
  // Unlike the opening, the close runs all its parts together, in 0.2 s. At 0.1 s each has gone
  // three quarters of the way: 1 - 0.2 * 0.75 = 0.85, and -15 * 0.75 = -11.25.
  world.ExpectTimeline(
      staying, {{0}, {0.1f, 0.85f, {0, -75}, 0.25f, -11.25f}, {1, 0.8f, {0, -100}, 0, -15}});
  EXPECT_TRUE(staying->IsActiveSelf());
}

}  // namespace
}  // namespace Quarrow
