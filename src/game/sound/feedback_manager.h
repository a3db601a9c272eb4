// Turns the game's feedback events into sound and vibration: through the feedback player that a
// designer mapped to the event, or else through the event's presets.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/audio/feedback_player.h"
#include "engine/scene/followed_asset.h"
#include "game/services/bullet_type.h"
#include "game/services/singleton_mono.h"
#include "game/sound/feedback_presets.h"
#include "game/sound/game_feedback_type.h"

namespace Quarrow {

class FeedbackManager final : public Singleton_Mono<FeedbackManager> {
 public:
  struct FeedbackMapping {
    static void Describe(Schema<FeedbackMapping>& s);

    GameFeedbackType feedbackType{};
    Ref<FeedbackPlayer> feedbackPlayer;
  };

  static void Describe(Schema<FeedbackManager>& s);

  static GameFeedbackType GetBallShootFeedbackType(BulletType bulletType);

  void PlayFeedback(GameFeedbackType feedbackType) { PlayFeedbackWithPitch(feedbackType, 1); }
  void PlayFeedbackWithPitch(GameFeedbackType feedbackType, float pitchMultiplier);
  void PlayBallShootFeedback(BulletType bulletType);

  // The presets alone, whatever is mapped.
  void PlayDefaultFeedback(GameFeedbackType feedbackType);
  void PlayDefaultFeedbackWithPitch(GameFeedbackType feedbackType, float pitchMultiplier);
  void PlayDefaultAudio(GameFeedbackType feedbackType);
  void PlayDefaultAudioWithPitch(GameFeedbackType feedbackType, float pitchMultiplier);
  void PlayDefaultVibration(GameFeedbackType feedbackType);
  void PlayDefaultCameraShake(GameFeedbackType) {}  // The camera stays still, for the sake of aim.

  void StopAllFeedbacks();
  void StopFeedback(GameFeedbackType feedbackType);  // Only one that is mapped.

  void SetFeedbackPresets(Asset<FeedbackPresets> presets) { feedbackPresets = std::move(presets); }
  void SetMasterVolume(float volume);  // Of the preset clips.

  bool IsScreenVibrating() const;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

  std::vector<FeedbackMapping> feedbackMappings;   // Read once, at creation.
  Ref<AudioSource> defaultAudioSource;             // Made at creation when there is none.
  FollowedAsset<FeedbackPresets> feedbackPresets;  // Each event plays from the newest version.

 private:
  static void SetPlayerPitch(const FeedbackPlayer& player, float pitch);
  const FeedbackPresets* Presets() const { return feedbackPresets.Newest().Get(); }

  // Deadlines, not routines: a busy battle plays thousands of events a second.
  void RestorePitchAfterDelay(float seconds);
  void ScreenVibrationEffect(float duration);
  void RestorePitch();

  std::map<GameFeedbackType, Ref<FeedbackPlayer>> feedbackDictionary;
  std::optional<float> mPresetsEnd;  // When the last preset clip ends, while any is playing.
  float originalPitch = 1;           // The source's own, until then.
  float mScreenVibrationEnd = 0;
};

// Plays the event when the scene has a feedback manager, and otherwise nothing.
void PlayFeedback(GameFeedbackType feedbackType, float pitchMultiplier = 1);

}  // namespace Quarrow
