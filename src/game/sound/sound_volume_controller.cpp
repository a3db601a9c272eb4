/*
 * Clamps a new volume, writes it to the preferences and then sets it on the listed sources.
 * ApplyVolumeSettings goes the other way, from the store to the sources, at creation and again on
 * the first frame. Each of these runs its work inside Attempt, under its own error message.
 */
#include "game/sound/sound_volume_controller.h"

#include "engine/core/attempt.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/sound/sound_agent.h"
#include "game/sound/volume_settings.h"

namespace Quarrow {
namespace {

void SetVolumes(const std::vector<Ref<AudioSource>>& sources, float volume) {
  for (const Ref<AudioSource>& source : sources) {
    if (source) source->volume = volume;
  }
}

void Store(std::string_view key, float volume) {
  Preferences& prefs = World::Current().Prefs();
  prefs.SetFloat(key, volume);
  prefs.Save();
}

}  // namespace

void SoundVolumeController::Describe(Schema<SoundVolumeController>& s) {
  s.Setting("soundSources", &SoundVolumeController::soundSources)
      .Tooltip("为空时，取创建时已存在的音效代理的音源");
  s.Setting("musicSources", &SoundVolumeController::musicSources);
  s.Operation("SetMusicVolume", &SoundVolumeController::SetMusicVolume);
  s.Operation("SetSoundVolume", &SoundVolumeController::SetSoundVolume);
  s.Operation("ApplyVolumeSettings", &SoundVolumeController::ApplyVolumeSettings);
}

void SoundVolumeController::OnCreate() {
  // Sources that are already listed are kept as they are; agents are searched for only when there
  // are none, and agents created later are not added.
  if (soundSources.empty()) {
    for (const Ref<SoundAgent>& agent : FindAll<SoundAgent>()) {
      soundSources.push_back(agent->Owner().Get<AudioSource>());
    }
  }
  ApplyVolumeSettings();
}

void SoundVolumeController::SetMusicVolume(float volume) {
  // Clamped before anything else, so the store, the sources and the log get the same number: 1.4
  // becomes 1.
  volume = Clamp01(volume);
  Attempt("设置音乐音量出错: ", [&] {
    Store(kMusicVolumeKey, volume);
    SetVolumes(musicSources, volume);
    Log::Info("已设置音乐音量：{0}", volume);
  });
}

void SoundVolumeController::SetSoundVolume(float volume) {
  volume = Clamp01(volume);
  Attempt("设置音效音量出错: ", [&] {
    Store(kSoundVolumeKey, volume);
    SetVolumes(soundSources, volume);
    Log::Info("已设置音效音量：{0}", volume);
  });
}

void SoundVolumeController::ApplyVolumeSettings() {
  Attempt("应用音量设置出错: ", [this] {
    // Both are read before either list is touched. With nothing stored, each is 1.
    const float music = StoredVolumeOr(kUnsetSourceVolume, kMusicVolumeKey);
    const float sound = StoredVolumeOr(kUnsetSourceVolume, kSoundVolumeKey);
    SetVolumes(musicSources, music);
    SetVolumes(soundSources, sound);
    Log::Info("已应用音量设置：音乐音量={0}，音效音量={1}", music, sound);
  });
}

}  // namespace Quarrow
