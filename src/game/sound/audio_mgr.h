// Plays the music, and the clips that designers bind to buttons, through three pools of agents. A
// play that finds every agent busy at its own priority or above is dropped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/singleton_mono.h"
#include "game/sound/sound_agent.h"

namespace Quarrow {

// The value is an index into the manager's clips; those without a name are good too.
enum class EAudioType { BGM, Attack, HeroUpgrade, TalentUnlock, MonsterBeAttacked, BGM2 = 13 };

constexpr bool IsMusicType(EAudioType type) {
  return type == EAudioType::BGM || type == EAudioType::BGM2;
}

class AudioMgr final : public Singleton_Mono<AudioMgr> {
 public:
  static void Describe(Schema<AudioMgr>& s);

  static std::optional<EAudioType> TryGetAudioTypeFromName(std::string_view audioName);

  // Loops in place of the music that was playing.
  void PlayBGM(EAudioType bgmType, int rPriority);
  void PlayBGM(int rPriority) { PlayBGM(EAudioType::BGM, rPriority); }
  void StopBGM();

  void PlayAudio(EAudioType rAudioType, int rPriority);
  void PlayAudio(const std::string& rAudioName, int rPriority, bool isMusicClip);

  // These two never use the pool that is kept for hits.
  void PlayUIAudio(EAudioType rAudioType, int rPriority);
  Ref<SoundAgent> PlayLoopAudio(EAudioType rAudioType, int rPriority);

  // Mute and unmute the effects pool alone; its playback goes on.
  void PauseSound();
  void ResumeSound();

  // The agents take the stored setting, not the argument: see SoundVolumeController.
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);

  // Counts one more play of that type, and answers its volume: each quick repeat is quieter.
  float GetAdjustedVolume(int audioIndex);

  void OnFirstFrame() override;
  void OnUpdate() override;

  std::vector<Asset<AudioClip>> allAudioClips;
  int maxAmount = 30;
  Ref<SoundAgent> mSoundAgentPrefab;
  float minVolume = 0.3f;
  float volumeDecayPerSound = 0.2f;
  float volumeRecoveryTime = 0.5f;

 private:
  using Pool = std::optional<std::vector<Ref<SoundAgent>>>;  // None before the first frame.

  static constexpr int kMusicAgentAmount = 5;
  static constexpr int mBeAttackedSoundAgentAmount = 10;

  static Ref<SoundAgent> ChooseAgent(const Pool& pool, int priority);
  static void RefreshVolumes(const Pool& pool, bool isMusic, std::string_view warningWhenMissing);

  Pool MakePool(int amount, bool isMusic);
  const Pool& GeneralPool(EAudioType type) const;
  bool CheckClipIndex(int audioIndex) const;
  Ref<SoundAgent> PlayOn(const Pool& pool, EAudioType type, int priority,
                         void (SoundAgent::*play)(float));

  Pool mSoundAgents;
  Pool mSoundAgents2;  // The music.
  Pool mBeAttackedSoundAgents;
  std::map<int, float> audioTypeVolumes;
  std::map<int, float> lastPlayTime;  // In game time.
  Ref<SoundAgent> currentBGMAgent;
};

}  // namespace Quarrow
