// Plays an effect on the text of its object, in game time. Wave, ColorGradient, Jitter and Bounce
// move or tint single characters, and so need a RichText. The text is the one that the object had
// when it was created. Typewriter and Scramble work on the characters that are shown: a RichText's
// tags take no time, come whole and are never scrambled.
#pragma once

#include <span>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"

namespace Quarrow {

class UITextAnimator final : public Component {
 public:
  enum class TextAnimationType {
    Typewriter,
    Wave,
    ColorGradient,
    Jitter,
    Blink,
    FadeIn,
    Bounce,
    Scramble,
  };

  static void Describe(Schema<UITextAnimator>& s);

  void PlayAnimation();  // Ignored while playing.
  void StopAnimation();  // Puts the text back, but not its colours or its characters' places.
  bool IsPlaying() const { return isPlaying; }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override { StopAnimation(); }

  TextAnimationType animationType = TextAnimationType::Typewriter;
  bool playOnStart = true;
  bool loop = false;  // Without it, an effect with no end of its own lasts five seconds.
  float loopDelay = 1;

  float typewriterInterval = 0.05f;
  bool playTypeSound = true;
  Asset<AudioClip> typeSound;
  float typeSoundVolume = 0.5f;

  float waveAmplitude = 5;
  float waveFrequency = 2;  // Radians a character. The speeds are in radians a second.
  float waveSpeed = 1;

  Color gradientStart{1, 0, 0, 1};
  Color gradientEnd{0, 0, 1, 1};
  float gradientSpeed = 1;

  float jitterStrength = 2;
  float jitterFrequency = 10;

  float blinkSpeed = 3;
  float minBlinkAlpha = 0.2f;

 private:
  // One visible character. Its index counts the blanks too.
  struct Letter {
    void Shift(Vec2 offset) const;

    int index;
    std::span<Vec3> positions;
    std::span<Color32> colors;
  };
  using LetterEffect = void (UITextAnimator::*)(const Letter&);

  Ref<Label> TextComponent() const;
  void SetText(std::string_view text);
  bool KeepsRunning(float startTime) const;

  Routine Play();
  Routine Effect();
  Routine Repeated(Routine (UITextAnimator::*run)());
  Routine Typewriter();
  Routine FadeIn();
  Routine Scramble();
  Routine Blink();

  Routine EachLetter(LetterEffect effect, Wait pause);
  void Wave(const Letter& letter);
  void ColorGradient(const Letter& letter);
  void Jitter(const Letter& letter);
  void Bounce(const Letter& letter);

  Ref<RichText> tmpText;
  Ref<Text> legacyText;
  std::string originalText;
  Ref<AudioSource> audioSource;
  RoutineId currentAnimation{};
  Generator mRandom;
  bool isPlaying = false;
};

}  // namespace Quarrow
