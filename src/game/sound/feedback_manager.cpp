/*
 * Looks an event up in a map built at creation and plays the player found there, or else a
 * one-shot clip and a vibration from the presets. The mapped path sets the pitch on the player's
 * own feedbacks; the preset path bends the pitch of one shared source and gives it back later. Two
 * deadlines carry this over time: OnUpdate checks the one for pitch, while the one for the screen
 * is merely compared with the clock when asked. OnCreate must come before the first event, since
 * it fills the map and makes sure of the source.
 */
#include "game/sound/feedback_manager.h"

#include <algorithm>

#include "engine/audio/vibrator.h"
#include "engine/core/text.h"
#include "engine/scene/game_time.h"

namespace Quarrow {
namespace {

constexpr float kMadeSourceVolume = 0.7f;

// A mapped player's pitch wanders this far around the one asked for.
constexpr float kMinPitchFactor = 0.95f;
constexpr float kMaxPitchFactor = 1.05f;

// An intensity must exceed these to be felt, and to count as shaking the screen.
constexpr float kDeviceVibrationThreshold = 0.1f;
constexpr float kScreenVibrationThreshold = 0.3f;

}  // namespace

void FeedbackManager::FeedbackMapping::Describe(Schema<FeedbackMapping>& s) {
  s.Setting("feedbackType", &FeedbackMapping::feedbackType);
  s.Setting("feedbackPlayer", &FeedbackMapping::feedbackPlayer);
}

void FeedbackManager::Describe(Schema<FeedbackManager>& s) {
  s.Include<Singleton_Mono>();
  s.Setting("feedbackMappings", &FeedbackManager::feedbackMappings);
  s.Setting("defaultAudioSource", &FeedbackManager::defaultAudioSource);
  s.Setting("feedbackPresets", &FeedbackManager::feedbackPresets);
  s.Operation("PlayFeedback", &FeedbackManager::PlayFeedback);
  s.Operation("PlayFeedbackWithPitch", &FeedbackManager::PlayFeedbackWithPitch);
  s.Operation("PlayBallShootFeedback", &FeedbackManager::PlayBallShootFeedback);
  s.Operation("PlayDefaultFeedback", &FeedbackManager::PlayDefaultFeedback);
  s.Operation("PlayDefaultFeedbackWithPitch", &FeedbackManager::PlayDefaultFeedbackWithPitch);
  s.Operation("PlayDefaultAudio", &FeedbackManager::PlayDefaultAudio);
  s.Operation("PlayDefaultAudioWithPitch", &FeedbackManager::PlayDefaultAudioWithPitch);
  s.Operation("PlayDefaultVibration", &FeedbackManager::PlayDefaultVibration);
  s.Operation("PlayDefaultCameraShake", &FeedbackManager::PlayDefaultCameraShake);
  s.Operation("StopAllFeedbacks", &FeedbackManager::StopAllFeedbacks);
  s.Operation("StopFeedback", &FeedbackManager::StopFeedback);
  s.Operation("SetFeedbackPresets", &FeedbackManager::SetFeedbackPresets);
  s.Operation("SetMasterVolume", &FeedbackManager::SetMasterVolume);
}

void FeedbackManager::OnCreate() {
  Singleton_Mono::OnCreate();
  // Empty entries are skipped so that their events fall through to the presets. When a type is
  // listed twice, the later player replaces the earlier.
  for (const auto& [type, player] : feedbackMappings) {
    if (player) feedbackDictionary[type] = player;
  }
  if (!defaultAudioSource) {
    defaultAudioSource = Owner().Add<AudioSource>();
    defaultAudioSource->playOnStart = false;
    defaultAudioSource->volume = kMadeSourceVolume;
  }
}

void FeedbackManager::OnUpdate() {
  if (mPresetsEnd && Time::Now() >= *mPresetsEnd) RestorePitch();
}

void FeedbackManager::OnDisable() {
  // Both deadlines end here rather than wait for an update, and the source gets its own pitch
  // back.
  RestorePitch();
  mScreenVibrationEnd = 0;
}

GameFeedbackType FeedbackManager::GetBallShootFeedbackType(BulletType bulletType) {
  const int value = static_cast<int>(bulletType);
  // A shot's value doubles as its event, so bullet 3 gives BallShoot_Ice. Zero and values outside
  // the range both end at BallShoot_Normal, which is itself 0.
  return value > 0 && value < kBulletTypeCount ? static_cast<GameFeedbackType>(value)
                                               : GameFeedbackType::BallShoot_Normal;
}

void FeedbackManager::PlayFeedbackWithPitch(GameFeedbackType feedbackType, float pitchMultiplier) {
  const auto mapped = feedbackDictionary.find(feedbackType);
  // Only an event without an entry goes to the presets. An entry whose player has since become
  // empty plays nothing.
  if (mapped == feedbackDictionary.end()) {
    PlayDefaultFeedbackWithPitch(feedbackType, pitchMultiplier);
  } else if (const Ref<FeedbackPlayer> player = mapped->second) {
    SetPlayerPitch(*player, pitchMultiplier);
    player->Play();
  }
}

void FeedbackManager::PlayBallShootFeedback(BulletType bulletType) {
  PlayFeedback(GetBallShootFeedbackType(bulletType));
}

void FeedbackManager::PlayDefaultFeedback(GameFeedbackType feedbackType) {
  PlayDefaultFeedbackWithPitch(feedbackType, 1);
}

void FeedbackManager::PlayDefaultFeedbackWithPitch(GameFeedbackType feedbackType,
                                                   float pitchMultiplier) {
  PlayDefaultAudioWithPitch(feedbackType, pitchMultiplier);
  PlayDefaultVibration(feedbackType);
}

void FeedbackManager::PlayDefaultAudio(GameFeedbackType feedbackType) {
  PlayDefaultAudioWithPitch(feedbackType, 1);
}

void FeedbackManager::PlayDefaultAudioWithPitch(GameFeedbackType feedbackType,
                                                float pitchMultiplier) {
  const FeedbackPresets* presets = Presets();
  if (!presets || !defaultAudioSource || !Owner().IsActive()) return;
  const Asset<AudioClip> clip = presets->GetAudioClip(feedbackType);
  if (!clip) return;

  // While an earlier play lasts the source holds that play's pitch, which must not carry over.
  if (!mPresetsEnd) originalPitch = defaultAudioSource->pitch;
  // Worked out from the source's own pitch, not its current one: with an own pitch of 1, a play at
  // 1.2 followed at once by one at 0.9 leaves 0.9, not 1.08.
  defaultAudioSource->pitch = originalPitch * pitchMultiplier;
  defaultAudioSource->PlayOneShot(clip, presets->GetVolume(feedbackType));
  RestorePitchAfterDelay(clip->Length());
}

void FeedbackManager::PlayDefaultVibration(GameFeedbackType feedbackType) {
  const FeedbackPresets* presets = Presets();
  if (!presets) return;
  const auto [intensity, duration] = presets->GetVibrationSettings(feedbackType);
  // Both comparisons are strict. An event without a preset comes with an intensity of 0.3, which
  // vibrates the device but does not count as shaking the screen. The duration reaches only the
  // screen's deadline.
  if (intensity > kDeviceVibrationThreshold) Vibrator::Current().Vibrate();
  if (intensity > kScreenVibrationThreshold) ScreenVibrationEffect(duration);
}

void FeedbackManager::StopAllFeedbacks() {
  for (const auto& [type, player] : feedbackDictionary) {
    if (player) player->Stop();
  }
  if (defaultAudioSource) defaultAudioSource->Stop();
}

void FeedbackManager::StopFeedback(GameFeedbackType feedbackType) {
  const auto mapped = feedbackDictionary.find(feedbackType);
  if (mapped != feedbackDictionary.end() && mapped->second) mapped->second->Stop();
}

void FeedbackManager::SetMasterVolume(float volume) {
  if (defaultAudioSource) defaultAudioSource->volume = volume;
}

void FeedbackManager::SetPlayerPitch(const FeedbackPlayer& player, float pitch) {
  for (const Ref<Feedback>& feedback : player.Feedbacks()) {
    if (!feedback) continue;
    const std::string& className = feedback->Type().description.name;
    if (const auto audio = feedback.As<AudioSourceFeedback>()) {
      // These replace the range that the feedback held rather than scale it, so repeated plays do
      // not drift, and a play at 1 undoes the pitch of the one before. A pitch of 1.2 gives 1.14
      // to 1.26.
      audio->minPitch = kMinPitchFactor * pitch;
      audio->maxPitch = kMaxPitchFactor * pitch;
    } else if (Contains(className, "Sound") || Contains(className, "Audio")) {
      // These feedbacks are recognised by class name alone, so the pitch is set by property name,
      // and MinPitch is tried when setting Pitch reports failure.
      if (!feedback->SetProperty("Pitch", pitch)) feedback->SetProperty("MinPitch", pitch);
    }
  }
}

void FeedbackManager::RestorePitchAfterDelay(float seconds) {
  // The later end wins, so a short clip cannot cut a longer one's time: a clip of 2 s begun at 10
  // keeps the deadline at 12 when one of 0.5 s follows at 11.
  mPresetsEnd = std::max(mPresetsEnd.value_or(0), Time::Now() + seconds);
}

void FeedbackManager::RestorePitch() {
  // Without a deadline originalPitch may be out of date, so the source is left alone. The reset
  // lets the next play record the source's pitch afresh.
  if (mPresetsEnd && defaultAudioSource) defaultAudioSource->pitch = originalPitch;
  mPresetsEnd.reset();
}

// It only keeps the time: nothing on screen moves.
void FeedbackManager::ScreenVibrationEffect(float duration) {
  mScreenVibrationEnd = std::max(mScreenVibrationEnd, Time::Now() + duration);
}

bool FeedbackManager::IsScreenVibrating() const { return Time::Now() < mScreenVibrationEnd; }

void PlayFeedback(GameFeedbackType feedbackType, float pitchMultiplier) {
  if (const auto manager = FeedbackManager::Instance()) {
    manager->PlayFeedbackWithPitch(feedbackType, pitchMultiplier);
  }
}

}  // namespace Quarrow
