/*
 * Drives toggles, input fields and rich text the way a player or game code would, and compares
 * what listeners recorded or the state a control ends in. Taps are given in screen pixels, which
 * equal canvas units here, with (540, 960) in the middle. Text and keys are merely posted, so a
 * step or a tap has to follow before their effect can be checked.
 */
#include "canvas_world.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;

TEST(Toggle, InAGroupOneGoesOffBeforeTheNextComesOn) {
  CanvasWorld world;
  const auto tabs = world.Show(R"(
    ToggleGroup:
    children:
      A: {RectTransform: {position: [-100, 0], size: 100}, Image: , Toggle: }
      B: {RectTransform: {position: [100, 0], size: 100}, Image: , Toggle: })");
  std::vector<std::string> heard;
  for (const std::string name : {"A", "B"}) {
    // The name is captured by value because it ends with its pass of the loop, while the listener
    // lives on.
    Part<Toggle>(tabs, name)->onValueChanged.AddListener([&, name](bool isOn) {
      heard.push_back(name + (isOn ? " on" : " off"));
    });
  }

  Part<Toggle>(tabs, "A")->SetIsOn(true);
  // B is centred at 540 + 100 = 640. The first tap switches A off and then B on; the second hits a
  // toggle that is already on and must add nothing.
  world.Tap({640, 960});
  world.Tap({640, 960});
  EXPECT_THAT(heard, ElementsAre("A on", "A off", "B on"));
}

TEST(Toggle, SwitchedBackByAListenerSignalsItsTrueStateLast) {
  CanvasWorld world;
  const auto toggle = Part<Toggle>(world.Show("Toggle:"));
  std::vector<std::string> heard;
  toggle->onValueChanged.AddListener([&](bool) { toggle->SetIsOn(false); });
  toggle->onSwitchedOn.AddListener([&] { heard.emplace_back("on"); });
  toggle->onSwitchedOff.AddListener([&] { heard.emplace_back("off"); });

  // The first listener switches the toggle off while the change to on is still being signalled.
  // The outer call must not announce "on" afterwards, when that is no longer true.
  toggle->SetIsOn(true);
  EXPECT_THAT(heard, ElementsAre("off"));
}

TEST(Toggle, StartsFromItsPreferenceAndRunsWhatATemplateBinds) {
  constexpr std::string_view kSwitch = R"(
    Image:
    Toggle:
      isOn: true
      preference: Volume
      shownWhenOn: Lit
      shownWhenOff: Dark
      onSwitchedOn: [{target: Echo, call: Toggle.SetIsOn, with: true}]
      onSwitchedOff: [{target: Echo, call: Toggle.SetIsOn, with: false}]
    children: {Lit: , Dark: , Echo: {Toggle: }})";
  CanvasWorld world;
  EXPECT_TRUE(Part<Toggle>(world.Show(kSwitch))->IsOn());

  // The stored 0 outweighs isOn: true. This copy is shown later and so lies over the first one,
  // which is why the taps reach it.
  world.GetWorld().Prefs().SetFloat("Volume", 0);
  const auto muted = world.Show(kSwitch);
  // Each pass checks before it taps, so the first one sees the state the toggle started with.
  for (const bool isOn : {false, true, false}) {
    EXPECT_EQ(muted->FindChild("Lit")->IsActive(), isOn);
    EXPECT_EQ(muted->FindChild("Dark")->IsActive(), !isOn);
    EXPECT_EQ(Part<Toggle>(muted, "Echo")->IsOn(), isOn);
    world.Tap({540, 960});
  }
}

TEST(InputField, TakesWholeCharactersWhileItHasTheFocus) {
  CanvasWorld world;
  const auto box = world.Show(R"(
    RectTransform: {size: 200}
    Image:
    InputField: {label: Label, characterLimit: 3}
    children: {Label: {Text: }})");
  std::vector<std::string> ended;
  Part<InputField>(box)->onEndEdit.AddListener([&](std::string text) { ended.push_back(text); });
  Input& input = Input::Current();

  input.PostText("ignored");
  world.Step();
  world.Tap({540, 960});
  EXPECT_TRUE(input.wantsText);
  // Four characters meet a limit of three, which leaves 12关. Bytes must not be counted, as 关 alone
  // takes three in UTF-8.
  input.PostText("12关卡");
  world.Step();
  input.PostKey(Key::Return);
  world.Step();

  world.Tap({540, 960});
  // The key is followed by a tap outside with no step between them, yet it must still count before
  // the edit ends.
  input.PostKey(Key::Backspace);
  world.Tap({5, 5});
  EXPECT_THAT(ended, ElementsAre("12关", "12"));
  EXPECT_EQ(Part<Text>(box, "Label")->GetText(), "12");
  EXPECT_FALSE(input.wantsText);
}

TEST(InputField, KeepsTheKeyboardWhenAQuickTapMovesTheFocus) {
  CanvasWorld world;
  world.Show("{RectTransform: {position: [-200, 0], size: 200}, Image: , InputField: }");
  world.Show("{RectTransform: {position: [200, 0], size: 200}, Image: , InputField: }");
  world.Tap({740, 960});

  // Down and Up arrive in the same frame. The field at 740 loses the focus to the one at 340 and
  // must not withdraw the keyboard that the other now needs.
  Input::Current().Post({PointerEvent::Kind::Down, {340, 960}});
  Input::Current().Post({PointerEvent::Kind::Up, {340, 960}});
  world.RunFor(0.1f);
  EXPECT_TRUE(Input::Current().wantsText);
}

TEST(RichText, KeepsEditsToItsCharactersUntilItChanges) {
  CanvasWorld world;
  const auto text = Part<RichText>(world.Show("RichText: {text: a <size=20>b</size>}"));
  const TextGeometry rest = text->Geometry();
  ASSERT_EQ(rest.characters.size(), 3u);
  // Tags are not characters, so a, the space and b remain. The space has no vertices: a takes 0 to
  // 3 and b starts at 4.
  EXPECT_FALSE(rest.characters[1].isVisible);
  EXPECT_EQ(rest.characters[2].firstVertex, 4);

  text->Geometry().positions[4].y += 10;
  // Setting the same text is no change; a rebuild here would lose the edit made above.
  text->SetText(text->GetText());
  world.Step();
  EXPECT_NE(text->Geometry().positions, rest.positions);
  EXPECT_EQ(text->RegenerateGeometry().positions, rest.positions);

  text->SetColor(kBlack);
  EXPECT_EQ(text->Geometry().colors[0], ToBytes(kBlack));
}

}  // namespace
}  // namespace Quarrow
