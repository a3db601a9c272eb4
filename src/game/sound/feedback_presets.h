// The designers' asset that gives feedback events their clips and vibrations.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/schema.h"
#include "game/sound/game_feedback_type.h"

namespace Quarrow {

struct AudioPreset {
  static void Describe(Schema<AudioPreset>& s);

  GameFeedbackType feedbackType{};
  Asset<AudioClip> audioClip;
  float volume = 0;
  float pitch = 1;  // Playback does not read it.
  std::string description;
};

// The four groups differ only in the volume that a new preset has.
struct BallShootAudioPreset : AudioPreset {
  BallShootAudioPreset() { volume = 0.8f; }
};
struct CollisionAudioPreset : AudioPreset {
  CollisionAudioPreset() { volume = 0.6f; }
};
struct UIAudioPreset : AudioPreset {
  UIAudioPreset() { volume = 0.5f; }
};
struct SkillAudioPreset : AudioPreset {
  SkillAudioPreset() { volume = 0.7f; }
};

struct VibrationSettings {
  bool operator==(const VibrationSettings&) const = default;

  float intensity = 0.3f;
  float duration = 0.2f;  // In seconds.
};

struct VibrationPreset : VibrationSettings {
  static void Describe(Schema<VibrationPreset>& s);

  GameFeedbackType feedbackType{};
  std::string description;
};

class FeedbackPresets final : public Resource {
 public:
  static void Describe(Schema<FeedbackPresets>& s);

  // Each answers for the first preset of that type, in the order of the lists below.
  Asset<AudioClip> GetAudioClip(GameFeedbackType feedbackType) const;
  float GetVolume(GameFeedbackType feedbackType) const;
  VibrationSettings GetVibrationSettings(GameFeedbackType feedbackType) const;

  // Replaces all five lists with a set that lacks only its clips.
  void CreateDefaultPresets();

  std::vector<BallShootAudioPreset> ballShootAudioPresets;
  std::vector<CollisionAudioPreset> collisionAudioPresets;
  std::vector<UIAudioPreset> uiAudioPresets;
  std::vector<SkillAudioPreset> skillAudioPresets;
  std::vector<VibrationPreset> vibrationPresets;

 private:
  const AudioPreset* FindAudioPreset(GameFeedbackType feedbackType) const;
};

}  // namespace Quarrow
