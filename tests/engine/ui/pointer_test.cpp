/*
 * Sends presses, moves, cancels and wheel turns through the pointer routing and checks who hears
 * of them and in which order. Recorder keeps the events as one string of words, and a test takes
 * it after each gesture. Hover state carries over from one gesture to the next, so whether "enter"
 * is expected depends on where the pointer was left. The second half checks how scroll views turn
 * drags and wheel turns into a position of their content.
 */
#include "canvas_world.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Vec2 kMiddle{540, 960};
const Vec2 kOutside{5, 5};

class Recorder final : public Component,
                       public PressHandler,
                       public ClickHandler,
                       public HoverHandler {
 public:
  void OnPointerDown(const PointerData&) override { heard += "down "; }
  void OnPointerUp(const PointerData&) override { heard += "up "; }
  void OnPointerClick(const PointerData&) override { heard += "click "; }
  void OnPointerEnter(const PointerData&) override { heard += "enter "; }
  void OnPointerExit(const PointerData&) override { heard += "exit "; }

  // Empties the record as it returns it, so the next check sees only newer events.
  std::string Take() { return std::exchange(heard, {}); }

  std::string heard;
};

// Takes the drag on a child and hands it up, so that a ScrollRect above still receives it.
class DragPasser final : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerData& pointer) override {
    PassToAncestors(Owner(), &DragHandler::OnBeginDrag, pointer);
  }
  void OnDrag(const PointerData& pointer) override {
    PassToAncestors(Owner(), &DragHandler::OnDrag, pointer);
  }
};

class LeftHalfOnly final : public Image {
 public:
  bool IsRaycastLocationValid(Vec2 screenPosition, const Camera& camera) const override {
    // Local x is 0 at the pivot, here the middle of the rectangle, so negative values are its left
    // half.
    return ScreenToLocal(Owner(), screenPosition, camera)->x < 0;
  }
};

// The card itself has no graphic. The Face is what gets hit, and a handler on the card hears of it
// only because events travel upwards.
constexpr std::string_view kCard = R"(
  RectTransform: {size: 200}
  children:
    Face: {Image: })";

// 600 high, in the middle of the screen, over content that is 2000 high.
constexpr std::string_view kScrollView = R"(
  RectTransform: {size: 600}
  ClipRect:
  ScrollRect: {content: Content}
  children:
    Content:
      RectTransform: {anchor: stretch-top, pivot: top, size: [0, 2000]}
      Image:)";

TEST(Pointer, EventsTravelToAncestorsEvenWhileTimeStands) {
  CanvasWorld world;
  const auto card = world.Show(kCard)->Add<Recorder>();
  Time::SetScale(0);
  world.Tap(kMiddle);
  // The mouse still rests on the card after the tap, so there is no exit and the next press brings
  // no second enter.
  EXPECT_EQ(card->Take(), "enter down up click ");

  world.Press(kMiddle);
  world.MoveTo(kOutside);
  world.Release();
  // The press is still released to the card it began on, but a release elsewhere is no click.
  EXPECT_EQ(card->Take(), "down exit up ");

  world.Press(kMiddle);
  Input::Current().Post({PointerEvent::Kind::Cancel, kMiddle});
  world.Step();
  EXPECT_EQ(card->Take(), "enter down exit up ");

  world.Press(kMiddle);
  // A finger that is lifted points at nothing any more, so the click is followed by an exit; the
  // mouse above got none.
  Input::Current().Post({.kind = PointerEvent::Kind::Up, .position = kMiddle, .isFinger = true});
  world.Step();
  EXPECT_EQ(card->Take(), "enter down up click exit ");
}

TEST(Pointer, AHandlerThatFailsIsLoggedAndTheOthersStillHear) {
  CanvasWorld world;
  const auto card = world.Show(kCard);
  // The button is added before the recorder, so its failing listener must not stop the click from
  // reaching the rest.
  card->Add<Button>()->onClick.AddListener([] { throw Error("jammed"); });
  const auto recorder = card->Add<Recorder>();
  world.Tap(kMiddle);
  EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("jammed")));
  EXPECT_THAT(recorder->heard, HasSubstr("click"));
}

TEST(Pointer, HitsTheTopmostGraphicThatTakesIt) {
  struct Case {
    std::string cover;
    bool blocks;
  };
  CanvasWorld world;
  const auto below = world.Show("{Image: , Button: }");
  for (const auto& [cover, blocks] : {
           // A fully transparent image still blocks. The other covers let the press through, the
           // last because its large child reaches the middle but is clipped to 9 units around
           // (840, 1260).
           Case{"Image: {color: '#00000000'}", true},
           {"Image: {raycastTarget: false}", false},
           {"Image: {enabled: false}", false},
           {"RichText: {text: Hello}", false},
           {"{Image: , active: false}", false},
           {"{Image: , scale: 0}", false},
           {"{CanvasGroup: {blocksRaycasts: false}, children: {A: {Image: }}}", false},
           {"{RectTransform: {position: 300, size: 9}, ClipRect: , "
            "children: {A: {RectTransform: {size: 900}, Image: }}}",
            false},
       }) {
    const auto above = world.Show(cover);
    EXPECT_EQ(ClickTargetAt(kMiddle) != below, blocks) << cover;
    // Hidden again, so that each case has only its own cover above the button.
    above->SetActive(false);
  }

  const auto filter = world.Show("RectTransform: {anchor: stretch}");
  filter->Add<LeftHalfOnly>();
  world.Resize({540, 960});
  // The screen is half the reference size, so its middle is at x = 270 and the two points lie on
  // either side of it.
  EXPECT_EQ(HitAt({260, 400}), filter);
  EXPECT_EQ(HitAt({280, 400}), below);
}

TEST(ScrollRect, APressThatTurnsIntoADragScrollsAndDoesNotClick) {
  CanvasWorld world;
  const auto content = Part<RectTransform>(world.Show(kScrollView), "Content");
  const auto card = content->Owner().Add<Recorder>();
  world.Spawn("Image:", content->Owner())->Add<DragPasser>();

  world.Press(kMiddle);
  // A shift of about 8.5 pixels is still a click and moves nothing; the larger one below becomes a
  // drag and loses its click.
  world.MoveTo(kMiddle + Vec2(3, 8));
  world.Release();
  EXPECT_EQ(card->Take(), "enter down up click ");
  EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 0));

  world.Press(kMiddle);
  world.MoveTo(kMiddle + Vec2(40, 150));
  // Only y follows, and by the full 150, including the distance it took to recognise the drag.
  EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 150));
  world.Release();
  EXPECT_EQ(card->Take(), "down up ");
}

TEST(ScrollRect, GlidesAfterAFlingButNotAfterAPause) {
  CanvasWorld world;
  const auto content = Part<RectTransform>(world.Show(kScrollView), "Content");
  const auto dragAndHold = [&](float seconds) {
    content->SetAnchoredY(0);
    world.Press(kMiddle);
    // Ten moves of 15 add up to 150 and give the pointer a speed at the moment of release. A hold
    // before the release has to let that speed die away.
    for (int i = 1; i <= 10; ++i) world.MoveTo(kMiddle + Vec2(0, 15 * i));
    if (seconds > 0) world.RunFor(seconds);
    world.Release();
    world.RunFor(3);
    return content->AnchoredPosition().y;
  };
  EXPECT_NEAR(dragAndHold(0.5f), 150, 1);
  EXPECT_GT(dragAndHold(0), 350);
}

TEST(ScrollRect, TheWheelAndCodeBothStayWithinTheContent) {
  CanvasWorld world;
  const auto content = Part<RectTransform>(world.Show(kScrollView), "Content");
  const auto turn = [&](float notches) {
    Input::Current().Post(
        {.kind = PointerEvent::Kind::Wheel, .position = kMiddle, .wheel = notches});
    world.Step();
    return content->AnchoredPosition();
  };
  // Each notch is worth 160 units, and a negative turn moves towards the end of the content.
  EXPECT_THAT(turn(-2), IsAt(0, 320));
  EXPECT_THAT(turn(50), IsAt(0, 0));

  content->SetAnchoredY(9000);
  world.Step();
  // The content can move by 2000 - 600 = 1400 at most. A position set by code is brought back
  // within that at the next step.
  EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 1400));

  content->SetSizeDelta({0, 100});
  world.Step();
  // Content shorter than the view has no room to scroll, so it goes back to the top.
  EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 0));
}

}  // namespace
}  // namespace Quarrow
