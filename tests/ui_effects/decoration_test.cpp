/*
 * Follows the looping decoration effects through their cycles and checks how they start, stop and
 * are restored. They run on unscaled time, so the table of types is played with the game paused.
 * Disabling the object puts its rest look back, whereas StopAnimation leaves the pose it had
 * reached.
 */
#include "effects_world.h"
#include "engine/scene/game_time.h"
#include "ui_effects/ui_decoration_animator.h"

namespace Quarrow {
namespace {

Ref<Object> Decoration(EffectsWorld& world, const std::string& settings) {
  return world.Element("UIDecorationAnimator: {animationType: " + settings + "}");
}

TEST(UIDecorationAnimator, EachTypeFollowsItsCycleWhileTheGameIsPausedAndIsRestoredWhenDisabled) {
  const Color dim{1, 1, 1, 0.5f};
  // By default a cycle runs forward and then backward, while Restart begins again from rest: at
  // 0.625 s the second pulse is halfway from 1 to 1.1. A full turn takes 1.5 s, so 2.5 turns last
  // 3.75 s; their midpoint is 450 degrees, and at the end the object is back at rest rather than
  // half turned. A loop count of -1 keeps turning, but -2 does not turn at all.
  const std::pair<std::string, std::vector<Look>> cases[] = {
      {"Pulse", {{0.25f, 1.1f}, {0.5f, 0.9f}, {0.75f, 1.1f}, {1}, {1.25f, 1.1f}}},
      {"Pulse, delayTime: 0.5", {{0.475f}}},
      {"Pulse, loopType: Restart, loopCount: 2", {{0.625f, 1.05f}, {3, 0.9f}}},
      {"Rotate", {{.at = 0.5f, .angle = 10}, {.at = 1.5f, .angle = -10}, {2}}},
      {"Blink", {{.at = 0.15f, .color = dim}, {0.3f}, {.at = 0.45f, .color = dim}}},
      {"Float", {{0.75f, 1, {0, 10}}, {1.125f, 1, {0, 5}}}},
      {"FadeIn, loopCount: 0, fadeInEndColor: [1, 0, 0, 1]",
       {{.color = kBlack}, {.at = 0.5f, .color{0.75f, 0, 0, 1}}, {.at = 2, .color{1, 0, 0, 1}}}},
      {"FullRotation, fullRotationLoops: 2.5", {{.at = 1.875f, .angle = 450}, {3.8f}}},
      {"FullRotation, fullRotationLoops: -1, fullRotationDirection: -1, fullRotationEase: Linear",
       {{.at = 0.375f, .angle = -90}, {.at = 3.75f, .angle = 180}}},
      {"FullRotation, fullRotationLoops: -2", {{0.75f}}},
      {"CustomMove", {{0.5f, 1, {50, 50}, 1, 30}, {0.75f, 1, {25, 25}, 1, 15}}},
      {"PulseAndRotate", {{.at = 0.5f, .scale = 0.9f, .angle = 10}}},
      {"PulseAndBlink", {{.at = 0.75f, .scale = 1.1f, .color = dim}}},
      {"RotateAndFloat", {{0.5f, 1, {0, 7.5f}, 1, 10}}},
      {"Custom", {{0.5f, 0.9f, {0, 7.5f}, 1, 10}}},
  };
  for (const auto& [settings, looks] : cases) {
    SCOPED_TRACE(settings);
    EffectsWorld world;
    Time::SetScale(0);
    const Ref<Object> object = Decoration(world, settings);
    world.ExpectTimeline(object, looks);
    object->SetActive(false);
    ExpectLook(*object, {});
  }
}

TEST(UIDecorationAnimator, ABlinkDimsItsOwnAlphaAndAStartWhilePlayingChangesNothing) {
  EffectsWorld world;
  const Ref<Object> faint = world.Put(
      "{RectTransform: {}, Image: {color: [1, 1, 1, 0.5]}, UIDecorationAnimator: "
      "{animationType: PulseAndBlink}}");
  // The moments below count from here, 0.05 s into the effects. At 0.1 the blink is therefore at
  // its dimmest, half of the image's own 0.5. Had the second start begun the effects anew, each
  // value would be 0.05 s behind.
  world.Pass(0.05f);
  faint->SendMessage("PlayAnimation");
  world.ExpectTimeline(faint, {{.at = 0.1f, .scale = 1.068f, .color{1, 1, 1, 0.25f}},
                               {.at = 0.2f, .scale = 1.1f, .color{1, 1, 1, 0.4375f}}});
}

TEST(UIDecorationAnimator, AShakeStaysWithinItsStrengthAndThenPauses) {
  EffectsWorld world;
  const Ref<Object> object = Decoration(world, "Shake");
  float farthest = 0;
  for (int i = 0; i < 20; ++i) {
    world.Pass(EffectsWorld::kTick);
    farthest = std::max(farthest, glm::length(object->Get<RectTransform>()->AnchoredPosition()));
  }
  EXPECT_GT(farthest, 2);
  EXPECT_LE(farthest, 5.001f);
  world.ExpectTimeline(object, {{0.1f}, {0.4f}, {0.9f}});  // The yoyo begins with the pause.
  // Cleared so that the first shake cannot satisfy the check on the second.
  farthest = 0;
  for (int i = 0; i < 20; ++i) {
    world.Pass(EffectsWorld::kTick);
    farthest = std::max(farthest, glm::length(object->Get<RectTransform>()->AnchoredPosition()));
  }
  EXPECT_GT(farthest, 2);
}

TEST(UIDecorationAnimator, ItsButtonStartsItAfterTheDelayAndAgainOnceASpinHasEnded) {
  EffectsWorld world;
  const Ref<Object> object = world.Element(
      "Button: {}, UIDecorationAnimator: {animationType: FullRotation, playOnStart: false, "
      "delayTime: 0.5, triggerButton: .}");
  const Ref<UIDecorationAnimator> animator = object->Get<UIDecorationAnimator>();
  // The two seconds at the start of each round show first that nothing plays unasked, and then
  // that the spin of the round before has ended. The checks at 0.45 s and 0.55 s lie on either
  // side of the 0.5 s delay.
  for (int round = 0; round < 2; ++round) {
    world.Pass(2);
    EXPECT_FALSE(animator->IsPlaying());
    object->Get<Button>()->onClick.Invoke();
    world.Pass(0.45f);
    EXPECT_FALSE(animator->IsPlaying());
    world.Pass(0.1f);
    EXPECT_TRUE(animator->IsPlaying());
  }
}

TEST(UIDecorationAnimator, EffectsThatLackTheirComponentAreSkippedAndAStopEndsTheOthers) {
  EffectsWorld world;
  // There is no RectTransform here, so the floating part of Custom has nothing to move, while the
  // pulse and the rotation still run.
  const Ref<Object> bare = world.Put("UIDecorationAnimator: {animationType: Custom}");
  world.Pass(0.5f);
  // The pose of this moment, scale 0.9 and angle 10, must still be there 0.3 s later.
  bare->SendMessage("StopAnimation");
  world.ExpectTimeline(bare, {{.at = 0.3f, .scale = 0.9f, .angle = 10}});
}

}  // namespace
}  // namespace Quarrow
