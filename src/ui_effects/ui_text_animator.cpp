/*
 * Runs one text effect at a time as a routine: PlayAnimation starts Play, which awaits the routine
 * that Effect picks from `animationType`. Typewriter, FadeIn and Scramble have an end of their own
 * and go through Repeated, while Blink and the letter effects go on until KeepsRunning says no.
 * OnCreate has to find the label and store its text first, because Typewriter and Scramble rewrite
 * the label from `originalText` and StopAnimation puts that text back. The letter effects change
 * the vertices of freshly generated geometry instead of the text.
 */
#include "ui_effects/ui_text_animator.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/scene/game_time.h"

namespace Quarrow {
namespace {

// Also serves as the pause of a Jitter whose frequency is zero or less.
constexpr float kRunSeconds = 5;
constexpr float kFadeSeconds = 1.5f;
constexpr float kScrambleSeconds = 2;
constexpr std::u32string_view kScramblePool =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*()";

// Radians between neighbouring letters in ColorGradient and Bounce, so that the effect travels
// along the text.
constexpr float kPhasePerLetter = 0.1f;
constexpr float kBounceSpeed = 5;
constexpr float kBounceHeight = 10;

// A sine that swings between 0 and 1.
float Swing(float phase) { return Clamp01((std::sin(phase) + 1) * 0.5f); }

}  // namespace

void UITextAnimator::Describe(Schema<UITextAnimator>& s) {
  using Self = UITextAnimator;
  s.Header("动画类型");
  s.Setting("animationType", &Self::animationType).Tooltip("文本动画类型");
  s.Header("通用参数");
  s.Setting("playOnStart", &Self::playOnStart).Tooltip("动画是否自动播放");
  s.Setting("loop", &Self::loop).Tooltip("动画完成后是否循环");
  s.Setting("loopDelay", &Self::loopDelay).Tooltip("循环前的延迟时间");
  s.Header("打字机效果参数");
  s.Setting("typewriterInterval", &Self::typewriterInterval).Tooltip("每个字符显示间隔时间");
  s.Setting("playTypeSound", &Self::playTypeSound).Tooltip("是否播放打字音效");
  s.Setting("typeSound", &Self::typeSound).Tooltip("打字音效");
  s.Setting("typeSoundVolume", &Self::typeSoundVolume).Tooltip("打字音量").Range(0, 1);
  s.Header("波浪效果参数");
  s.Setting("waveAmplitude", &Self::waveAmplitude).Tooltip("波浪幅度");
  s.Setting("waveFrequency", &Self::waveFrequency).Tooltip("波浪频率");
  s.Setting("waveSpeed", &Self::waveSpeed).Tooltip("波浪速度");
  s.Header("颜色渐变效果参数");
  s.Setting("gradientStart", &Self::gradientStart).Tooltip("渐变颜色起始");
  s.Setting("gradientEnd", &Self::gradientEnd).Tooltip("渐变颜色结束");
  s.Setting("gradientSpeed", &Self::gradientSpeed).Tooltip("渐变速度");
  s.Header("抖动效果参数");
  s.Setting("jitterStrength", &Self::jitterStrength).Tooltip("抖动强度");
  s.Setting("jitterFrequency", &Self::jitterFrequency).Tooltip("抖动频率");
  s.Header("闪烁效果参数");
  s.Setting("blinkSpeed", &Self::blinkSpeed).Tooltip("闪烁速度");
  s.Setting("minBlinkAlpha", &Self::minBlinkAlpha).Tooltip("最小透明度").Range(0, 1);

  s.Operation("PlayAnimation", &Self::PlayAnimation);
  s.Operation("StopAnimation", &Self::StopAnimation);
}

void UITextAnimator::OnCreate() {
  tmpText = Owner().Get<RichText>();
  legacyText = Owner().Get<Text>();
  if (const Ref<Label> label = TextComponent()) originalText = label->GetText();
  // Seeded with the id, so that different texts do not scramble or jitter alike.
  mRandom = Generator(Id());

  // The source is made only if sound is wanted and a clip is set by now. Typewriter tests
  // `audioSource` as well, since `playTypeSound` can be turned on later.
  if (!playTypeSound || !typeSound) return;
  audioSource = Owner().Add<AudioSource>();
  audioSource->playOnStart = false;
  audioSource->clip = typeSound;
  audioSource->volume = typeSoundVolume;
}

void UITextAnimator::OnFirstFrame() {
  if (playOnStart) PlayAnimation();
}

void UITextAnimator::PlayAnimation() {
  if (isPlaying) return;
  StopAnimation();
  currentAnimation = StartRoutine(Play());
}

void UITextAnimator::StopAnimation() {
  StopRoutine(std::exchange(currentAnimation, {}));
  SetText(originalText);
  // A stopped routine does not reach the end of Play, so the flag has to be cleared here.
  isPlaying = false;
}

Ref<Label> UITextAnimator::TextComponent() const {
  // A RichText wins when the object has both kinds.
  return tmpText ? Ref<Label>(tmpText) : Ref<Label>(legacyText);
}

void UITextAnimator::SetText(std::string_view text) {
  if (const Ref<Label> label = TextComponent()) label->SetText(text);
}

bool UITextAnimator::KeepsRunning(float startTime) const {
  // Checked anew at each step, so clearing `loop` during a run ends it at the next check after
  // five seconds.
  return loop || Time::Now() - startTime <= kRunSeconds;
}

Routine UITextAnimator::Play() {
  const bool rewrites = animationType == TextAnimationType::Typewriter ||
                        animationType == TextAnimationType::Scramble;
  // Leaves before `isPlaying` is set, so a text with nothing to animate does not count as playing.
  if (!TextComponent() || (rewrites && originalText.empty())) co_return;
  isPlaying = true;
  co_await Effect();
  isPlaying = false;
}

Routine UITextAnimator::Effect() {
  using Self = UITextAnimator;
  // Only the effects that go through Repeated use loopDelay. The others loop without a break.
  switch (animationType) {
    case TextAnimationType::Wave:
      return EachLetter(&Self::Wave, NextFrame());
    case TextAnimationType::ColorGradient:
      return EachLetter(&Self::ColorGradient, NextFrame());
    case TextAnimationType::Jitter:
      // A frequency of 10 moves the letters every 0.1 seconds. The wait is worked out once for the
      // whole run, and the test avoids a division by zero.
      return EachLetter(&Self::Jitter,
                        Seconds(jitterFrequency > 0 ? 1 / jitterFrequency : kRunSeconds));
    case TextAnimationType::Bounce:
      return EachLetter(&Self::Bounce, NextFrame());
    case TextAnimationType::Blink:
      return Blink();
    case TextAnimationType::FadeIn:
      return Repeated(&Self::FadeIn);
    case TextAnimationType::Scramble:
      return Repeated(&Self::Scramble);
    case TextAnimationType::Typewriter:
      // Handled after the switch, so that a value outside the enum gets a routine too.
      break;
  }
  return Repeated(&Self::Typewriter);
}

Routine UITextAnimator::Repeated(Routine (UITextAnimator::*run)()) {
  while (true) {
    co_await (this->*run)();
    if (!loop) co_return;
    co_await Seconds(loopDelay);
  }
}

// Tags take no time: each step shows the text up to the next character that is shown, so that the
// tags on either side of a character come with it, whole.
Routine UITextAnimator::Typewriter() {
  const Ref<Label> label = TextComponent();
  if (!label) co_return;
  const std::u32string characters = DecodeUtf8(originalText);
  const std::vector<int> shown = ShownCharacters(characters, label->GetMarkup());
  for (int i = 0; i < Count(shown); ++i) {
    // Take a tag of three characters, then H and i, then a tag of four: `shown` holds 3 and 4, so
    // the first step shows 4 characters and the second all 9.
    const int end = i + 1 < Count(shown) ? shown[i + 1] : Count(characters);
    SetText(EncodeUtf8(characters.substr(0, end)));
    // Sounds at every other character, beginning with the first.
    if (playTypeSound && audioSource && i % 2 == 0) audioSource->Play();
    co_await Seconds(typewriterInterval);
  }
}

Routine UITextAnimator::FadeIn() {
  const Ref<Label> label = TextComponent();
  const Color color = label->GetColor();
  for (float elapsed = 0; elapsed < kFadeSeconds;) {
    // Rises towards the label's own alpha and not towards 1: from an alpha of 0.8, the value
    // halfway through is 0.4.
    label->SetColor(color.WithAlpha(elapsed / kFadeSeconds * color.a));
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  // The last step of the loop is still short of the full alpha.
  label->SetColor(color);
}

// The tags stay as they are, and only the characters that are shown are counted and scrambled.
Routine UITextAnimator::Scramble() {
  const Ref<Label> label = TextComponent();
  if (!label) co_return;
  const std::u32string original = DecodeUtf8(originalText);
  std::vector<int> hidden = ShownCharacters(original, label->GetMarkup());
  const int letters = Count(hidden);

  for (float elapsed = 0; elapsed < kScrambleSeconds;) {
    // With 10 letters, 0.5 of the 2 seconds gives 2.5, so 2 letters are in place.
    const int revealed = FloorToInt(elapsed / kScrambleSeconds * letters);
    while (letters - Count(hidden) < revealed && !hidden.empty()) {
      // The order of `hidden` does not matter, so the picked entry is swapped to the back and
      // dropped without moving the rest.
      std::swap(mRandom.Pick(hidden), hidden.back());
      hidden.pop_back();
    }
    std::u32string shown = original;
    // One character replaces one character, so the positions in `hidden` stay valid.
    for (const int position : hidden) At(shown, position) = mRandom.Pick(kScramblePool);
    SetText(EncodeUtf8(shown));

    elapsed += Time::Delta();
    do {
      co_await NextFrame();
    } while (Time::Delta() == 0);  // The letters stand still with the game.
  }
  // The last pass can still show scrambled letters, as it begins before the two seconds are over.
  SetText(originalText);
}

Routine UITextAnimator::Blink() {
  const Ref<Label> label = TextComponent();
  const Color color = label->GetColor();
  for (const float start = Time::Now(); KeepsRunning(start);) {
    // The alpha is set outright, whatever the label had. The phase follows the game clock and not
    // `start`, so texts of equal speed blink together; a speed of 3 gives a cycle of about 2.1
    // seconds.
    label->SetColor(color.WithAlpha(Lerp(minBlinkAlpha, 1.f, Swing(Time::Now() * blinkSpeed))));
    co_await NextFrame();
  }
  label->SetColor(color);
}

// Each step starts from freshly set text, so that nothing adds up, and a text whose rectangle
// changes is followed.
Routine UITextAnimator::EachLetter(LetterEffect effect, Wait pause) {
  // A plain Text has no geometry to work on here, so the run ends at once.
  if (!tmpText) co_return;
  constexpr int kCorners = TextGeometry::kVerticesPerCharacter;
  for (const float start = Time::Now(); KeepsRunning(start);) {
    TextGeometry& geometry = tmpText->RegenerateGeometry();
    for (int i = 0; i < Count(geometry.characters); ++i) {
      // Blanks are skipped but still counted in `i`, so the phase runs on evenly across them.
      if (!geometry.characters[i].isVisible) continue;
      // The spans built from this look into the geometry itself, so the effects write to it
      // directly.
      const int first = geometry.characters[i].firstVertex;
      (this->*effect)({i, std::span(geometry.positions).subspan(first, kCorners),
                       std::span(geometry.colors).subspan(first, kCorners)});
    }
    co_await pause;
  }
}

// Being const covers the spans and not the vertices that they point to, which can still be
// written.
void UITextAnimator::Letter::Shift(Vec2 offset) const {
  for (Vec3& position : positions) position += Vec3(offset, 0);
}

// With the defaults at time 0, the first letter stays in place and the second moves by 5 * sin(2),
// about 4.5 units.
void UITextAnimator::Wave(const Letter& letter) {
  letter.Shift(
      {0, waveAmplitude * std::sin(Time::Now() * waveSpeed + waveFrequency * letter.index)});
}

void UITextAnimator::ColorGradient(const Letter& letter) {
  const float t = Swing(letter.index * kPhasePerLetter + Time::Now() * gradientSpeed);
  // All corners get the same colour, which replaces the letter's own, alpha included.
  std::ranges::fill(letter.colors, ToBytes(Lerp(gradientStart, gradientEnd, t)));
}

void UITextAnimator::Jitter(const Letter& letter) {
  // Drawn afresh at each step from the unshifted place, so a letter strays by no more than
  // `jitterStrength` on either axis.
  const float dx = mRandom.Range(-jitterStrength, jitterStrength);
  const float dy = mRandom.Range(-jitterStrength, jitterStrength);
  letter.Shift({dx, dy});
}

void UITextAnimator::Bounce(const Letter& letter) {
  const float phase = (letter.index * kPhasePerLetter + Time::Now() * kBounceSpeed) * 2;
  // Cutting off the negative half of the sine leaves a letter on the ground for half of each
  // cycle. The phase grows by 10 radians a second, which makes a hop about every 0.63 seconds.
  letter.Shift({0, std::max(0.f, std::sin(phase)) * kBounceHeight});
}

}  // namespace Quarrow
