/*
 * Runs the UI effects with extreme timings and destroys objects while they are being animated,
 * then expects no logged error. The first test builds its cases from the components' own
 * descriptions, so an animation type added there is tried here without a change to the test. The
 * second plays two fixed scenes and calls the animators' operations after one of the animated
 * objects has gone.
 */
#include <cmath>

#include "effects_world.h"
#include "ui_effects/ui_slide_in_animator.h"
#include "ui_effects/ui_viewport_items_animator.h"

namespace Quarrow {
namespace {

// Settings for a component in which every duration, delay, interval and frequency is `time`.
std::string WithEveryTime(const Description& component, std::string_view time) {
  // Each match is written with its comma in front, so the result can follow animationType
  // directly: a setting named xDuration at -1 gives ", xDuration: -1". The endings start with a
  // capital and no two can fit the same name, so a setting is added at most once.
  std::string settings;
  for (const Setting& setting : component.settings) {
    for (const char* ending : {"Duration", "Delay", "Time", "Interval", "Frequency"}) {
      if (setting.name.ends_with(ending)) settings += Format(", {0}: {1}", setting.name, time);
    }
  }
  return settings;
}

TEST(UIEffects, NoTimeSettingAndNoDestructionUpsetsAnyEffect) {
  EffectsWorld world;
  const std::pair<std::string, std::string> components[] = {
      {"UIButtonAnimator", ""},
      {"UIPopupAnimator", ""},
      {"UIDecorationAnimator", ", fullRotationLoops: -1"},
      {"UISlideInAnimator", ", useDelayedPlay: true, animateChildren: true, childElements: [A]"},
      {"UIViewportItemsAnimator", ""},
      {"UITextAnimator", ", loop: true"},
  };
  for (const auto& [name, more] : components) {
    const Description& description = FindComponentType(name)->description;
    for (const std::string_view type : description.FindSetting("animationType")->type->choices) {
      if (type.empty()) continue;
      for (const char* time : {"0", "-1", "1e-30", "0.1"}) {
        const std::string yaml = name + ": {animationType: " + std::string(type) + more +
                                 WithEveryTime(description, time) + "}";
        SCOPED_TRACE(yaml);
        const Ref<Object> object =
            world.Element(yaml + ", RichText: {text: Hi}, children: {A: {RectTransform: {}}}");
        // The tap lands on the element, which lies in the middle of the canvas, so an effect that
        // answers the pointer is under way when A is destroyed.
        world.Tap({540, 960});
        object->FindChild("A")->Destroy();
        world.Pass(0.15f);
        // A NaN or an infinity in the pose carries through to the length of this point.
        const Pose pose = object->WorldPose();
        EXPECT_TRUE(std::isfinite(glm::length(pose.ToOuter(Vec3(1)))));
        object->SendMessage("PlayCloseAnimation");
        object->Destroy();
        world.Pass(0.3f);
        EXPECT_THAT(world.TakeErrors(), testing::IsEmpty());
      }
    }
  }
}

TEST(UIEffects, ItemsAndChildrenDestroyedMidEntranceAreLeftOut) {
  EffectsWorld world;
  const Ref<Object> list = world.Put(
      "{RectTransform: {size: [600, 1000]}, UIViewportItemsAnimator: {animationType: All, "
      "fadeColorMode: Black}, children: {Content: {RectTransform: {}, children: {A: &i "
      "{RectTransform: {size: 100}, Image: {}}, B: *i, C: *i}}}}");
  const Ref<UIViewportItemsAnimator> items = list->Get<UIViewportItemsAnimator>();
  world.Pass(0.15f);
  // Items enter 0.1 s apart, so B is only 0.05 s into its own entrance here.
  list->FindChild("Content/B")->Destroy();
  world.Pass(0.3f);
  items->ResetToInitialState();
  items->ResetToOriginalState();
  items->RefreshItems();
  items->PlayAnimation();
  world.Pass(1.5f);
  // The black fade has to end in the image's own colour, not just in the right place.
  ExpectLook(*list->FindChild("Content/C"), {});

  const Ref<Object> panel = world.Element(
      "children: {A: &c {RectTransform: {}}, B: *c}, UISlideInAnimator: {animationType: All, "
      "animateChildren: true, childElements: [A, B], childAnimationType: PopUp}");
  world.Pass(0.6f);
  panel->FindChild("A")->Destroy();
  world.Pass(0.5f);
  const Ref<UISlideInAnimator> slide = panel->Get<UISlideInAnimator>();
  slide->ResetPosition();
  slide->CompleteAnimation();
  slide->PlayAnimationDelayed(0.1f);
  world.Pass(1.5f);
  ExpectLook(*panel, {});
  ExpectLook(*panel->FindChild("B"), {});
  EXPECT_THAT(world.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Quarrow
