/*
 * Plays text animations on a label and checks its text, colours or vertices at chosen moments of
 * game time. Play builds an object, lets one second pass and starts the animation; the test then
 * advances the world with Pass and reads the result. Movement is measured against geometry kept
 * from before the start. Expected phases include that first second, and a test that stops the time
 * scale sets it back to 1, because the scale is shared.
 */
#include <cmath>

#include "effects_world.h"
#include "engine/core/lists.h"
#include "engine/core/utf8.h"
#include "engine/graphics/text/text_markup.h"
#include "engine/scene/game_time.h"
#include "ui_effects/ui_text_animator.h"

namespace Quarrow {
namespace {

class TextEffects : public testing::Test {
 protected:
  // The settings follow the animationType key directly, so they begin with the type and may go on
  // with further keys.
  void Play(const std::string& label, const std::string& settings) {
    const Ref<Object> object =
        mWorld.Put("{RectTransform: {size: 900}, " + label +
                   ", UITextAnimator: {playOnStart: false, animationType: " + settings + "}}");
    mLabel = object->Get<Label>();
    mAnimator = object->Get<UITextAnimator>();
    // Taken before anything moves. A label that is no RichText leaves the previous geometry here,
    // so ShiftOf means something for RichText alone.
    if (const auto rich = object->Get<RichText>()) mRest = rich->Geometry();
    mWorld.Pass(1);
    mAnimator->PlayAnimation();
  }

  const TextGeometry& Geometry() const { return mLabel.As<RichText>()->Geometry(); }

  // How far a character has moved; all its corners must agree.
  Vec2 ShiftOf(int character) const {
    const int first = mRest.characters[character].firstVertex;
    const Vec3 shift = Geometry().positions[first] - mRest.positions[first];
    EXPECT_LT(glm::distance(Geometry().positions[first + 3] - mRest.positions[first + 3], shift),
              1e-3f);
    return shift;
  }

  EffectsWorld mWorld;
  Ref<Label> mLabel;
  Ref<UITextAnimator> mAnimator;
  TextGeometry mRest;
};

TEST_F(TextEffects, TheTypewriterShowsWholeCharactersAndLoopsAfterItsDelay) {
  // The interval is just under the 0.05 s step, so each Pass brings one more character. The first
  // shows at once, and the repeated last entry is the whole text waiting out the loop delay.
  Play("Text: {text: a波😀b}", "Typewriter, typewriterInterval: 0.049, loop: true, loopDelay: 0.49");
  for (const char* shown : {"a", "a波", "a波😀", "a波😀b", "a波😀b"}) {
    EXPECT_EQ(mLabel->GetText(), shown);
    mWorld.Pass(0.05f);
  }
  mWorld.Pass(0.475f);
  EXPECT_EQ(mLabel->GetText(), "a");

  // Switching the object off ends the animation and brings the whole text back. As playOnStart is
  // off, switching it on does not start a new run.
  mLabel->Owner().SetActive(false);
  mLabel->Owner().SetActive(true);
  mWorld.Pass(0.1f);
  EXPECT_EQ(mLabel->GetText(), "a波😀b");
  EXPECT_FALSE(mAnimator->IsPlaying());
}

TEST_F(TextEffects, TheTypewriterKeepsItsDefaultPace) {
  Play("Text: {text: abcde}", "Typewriter");
  mWorld.Pass(0.175f);  // Between the fourth step, at 0.15 s, and the fifth.
  EXPECT_EQ(mLabel->GetText(), "abcd");
}

TEST_F(TextEffects, TheTypewriterSoundsAtEveryOtherCharacter) {
  // 800 samples at 8000 a second last 0.1 s, longer than a step, so without the Stop below a sound
  // would still be playing at the next check.
  mWorld.WriteContent("Tick.wav", EncodeWav(std::vector<std::int16_t>(800), 8000));
  Play("Text: {text: abcde}", "Typewriter, typewriterInterval: 0.049, typeSound: Tick");
  const Ref<AudioSource> source = mLabel->Owner().Get<AudioSource>();
  for (const bool sounds : {true, false, true, false, true, false}) {
    EXPECT_EQ(source->IsPlaying(), sounds);
    source->Stop();
    mWorld.Pass(0.05f);
  }
  EXPECT_FALSE(mAnimator->IsPlaying());
}

// Each step of a table is a frame of the typewriter.
TEST_F(TextEffects, TheTypewriterTakesNoTimeForTagsAndNeverShowsOneHalfWritten) {
  const std::string colour = "<color=#F00>", sized = "a<size=30><color=#0F0>";
  struct Case {
    std::string label, text;
    std::vector<std::string> steps;
  };
  // Leading tags come with the first character, and tags after a character come in the same step
  // as that character. What is not taken for a tag is typed sign by sign: <x> in a RichText,
  // <size=9> in a plain Text.
  const Case cases[] = {
      {"RichText", colour + "ab</color>", {colour + "a", colour + "ab</color>"}},
      {"RichText",
       sized + "波</color></size>😀",
       {sized, sized + "波</color></size>", sized + "波</color></size>😀"}},
      {"RichText", "<x>", {"<", "<x", "<x>"}},
      {"Text", "<size=9>", {"<", "<s", "<si", "<siz", "<size", "<size=", "<size=9", "<size=9>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Play(c.label + ": {text: '" + c.text + "'}", "Typewriter, typewriterInterval: 0.049");
    for (const std::string& step : c.steps) {
      EXPECT_EQ(mLabel->GetText(), step);
      mWorld.Pass(0.05f);
    }
    EXPECT_EQ(mLabel->GetText(), c.text);
    EXPECT_FALSE(mAnimator->IsPlaying());
  }
}

TEST_F(TextEffects, TheScrambleRevealsWholeCharactersEvenlyLeavesTagsAloneAndStandsStill) {
  const std::string letters = "一二三四五六七八九😀";
  for (const std::string& text :
       {letters, std::string("<size=40>一二三<color=#F00>四五六七八九😀</color>")}) {
    SCOPED_TRACE(text);
    Play("RichText: {text: '" + text + "'}", "Scramble");
    mWorld.Pass(1.1f);
    const std::string halfway = mLabel->GetText();
    const std::u32string shown = DecodeUtf8(halfway), original = DecodeUtf8(text);
    ASSERT_EQ(shown.size(), original.size());
    const std::vector<int> scrambled = ShownCharacters(original, Markup::Tags);
    ASSERT_EQ(scrambled.size(), 10u);
    int revealed = 0;
    for (int i = 0; i < Count(original); ++i) {
      if (Holds(scrambled, i)) {
        // Five of ten are in place after 1.1 s and all by 2.1 s. A placeholder equal to the
        // original would count as revealed, so the exact 5 relies on their being different.
        revealed += shown[i] == original[i];
      } else {
        EXPECT_EQ(shown[i], original[i]) << i;
      }
    }
    EXPECT_EQ(revealed, 5);

    // A stopped clock must freeze the placeholders too, not just the number of revealed
    // characters.
    Time::SetScale(0);
    mWorld.Pass(1);
    EXPECT_EQ(mLabel->GetText(), halfway);
    Time::SetScale(1);
    mWorld.Pass(1);
    EXPECT_EQ(mLabel->GetText(), text);
    EXPECT_FALSE(mAnimator->IsPlaying());
  }
}

TEST_F(TextEffects, AWaveLastsFiveSecondsOfGameTimeAndNeverAddsUp) {
  Play("RichText: {text: a b}", "Wave");
  Time::SetScale(0);
  mWorld.Pass(6);
  Time::SetScale(1);
  mWorld.Pass(4.9f);
  // Play's one second and 4.9 more make 5.9. The phase grows by 2 per character, and b has index 2
  // because the space counts.
  EXPECT_NEAR(ShiftOf(0).y, 5 * std::sin(5.9f), 0.01f);
  EXPECT_NEAR(ShiftOf(2).y, 5 * std::sin(5.9f + 4), 0.01f);
  EXPECT_TRUE(mAnimator->IsPlaying());
  mWorld.Pass(0.2f);
  EXPECT_FALSE(mAnimator->IsPlaying());
}

TEST_F(TextEffects, ABounceOnlyHopsUpAndAJitterHoldsEachStep) {
  Play("RichText: {text: ab}", "Bounce, loop: true");
  mWorld.Pass(5.5f);
  // At 6.5 s the phase is 10 * 6.5 + 0.2 = 65.2, with a sine near 0.7. At 6.7 s it is 67.2, where
  // the sine is negative and the character rests at 0.
  EXPECT_NEAR(ShiftOf(1).y, 10 * std::sin(65.2f), 0.02f);
  mWorld.Pass(0.2f);
  EXPECT_EQ(ShiftOf(1), Vec2(0));

  Play("RichText: {text: ab}", "Jitter");
  const Vec2 first = ShiftOf(0);
  EXPECT_NE(first, ShiftOf(1));
  mWorld.Pass(0.05f);
  EXPECT_EQ(ShiftOf(0), first);
  // The extremes are gathered over thirty steps, as a few might not stray past 1 in every
  // direction.
  Vec2 least(0), most(0);
  for (int step = 0; step < 30; ++step) {
    mWorld.Pass(0.1f);
    least = glm::min(least, ShiftOf(0));
    most = glm::max(most, ShiftOf(0));
  }
  EXPECT_NE(ShiftOf(0), first);
  EXPECT_LT(std::max(least.x, least.y), -1);  // It strays every way, and no further than 2.
  EXPECT_GT(std::min(most.x, most.y), 1);
  EXPECT_GE(std::min(least.x, least.y), -2.001f);
  EXPECT_LE(std::max(most.x, most.y), 2.001f);
}

TEST_F(TextEffects, ColourEffectsFollowTheirCurvesAndLeaveTheTextsOwnColour) {
  const std::string label = "RichText: {text: a b, color: [0, 1, 0, 0.5]}";
  const Color own{0, 1, 0, 0.5f};
  Play(label, "ColorGradient");
  // t is about 0.97, almost pure blue. The gradient goes into the vertices with alpha 1, while the
  // label's own colour keeps its 0.5.
  const float t = (std::sin(1.2f) + 1) / 2;
  EXPECT_EQ(Geometry().colors.back(), ToBytes({1 - t, 0, t, 1}));
  EXPECT_EQ(mLabel->GetColor(), own);

  Play(label, "Blink");
  EXPECT_NEAR(mLabel->GetColor().a, 0.2f + 0.8f * (std::sin(6.f) + 1) / 2, 0.002f);
  mWorld.Pass(5.1f);
  EXPECT_EQ(mLabel->GetColor(), own);

  Play(label, "FadeIn");
  EXPECT_EQ(mLabel->GetColor().a, 0);
  mWorld.Pass(0.75f);
  // The fade climbs to the text's own alpha of 0.5, not to 1, and is halfway there at 0.75 s.
  EXPECT_NEAR(mLabel->GetColor().a, 0.25f, 0.002f);
  mWorld.Pass(0.8f);
  EXPECT_EQ(mLabel->GetColor(), own);
}

TEST_F(TextEffects, WithNothingToAnimateItEndsAtOnce) {
  // The cases are empty text, a Wave on a label that is no RichText, and no label at all. Looping
  // is on to show that it does not keep such an animation alive.
  const std::pair<const char*, const char*> cases[] = {{"Text: {}", "Typewriter"},
                                                       {"Text: {}", "Scramble"},
                                                       {"Text: {text: a}", "Wave"},
                                                       {"Image: {}", "Blink"}};
  for (const auto& [label, type] : cases) {
    Play(label, type + std::string(", loop: true"));
    EXPECT_FALSE(mAnimator->IsPlaying()) << type;
  }
}

}  // namespace
}  // namespace Quarrow
