// Stores the player's two volumes, and holds the listed sources at them. The audio manager's agents
// read the store for themselves, so a switch binds the manager's operation after this one's:
//
//   onClick:
//     - {call: SoundVolumeController.SetMusicVolume, with: 0}
//     - {call: AudioMgr.SetMusicVolume, with: 0}
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace Quarrow {

class SoundVolumeController final : public Component {
 public:
  static void Describe(Schema<SoundVolumeController>& s);

  // Each stores the volume, held within 0 to 1, and saves the store at once. Whatever a hook
  // passes, the agents then read a volume that needs no mending.
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);

  void ApplyVolumeSettings();

  void OnCreate() override;
  void OnFirstFrame() override { ApplyVolumeSettings(); }

  std::vector<Ref<AudioSource>> soundSources;
  std::vector<Ref<AudioSource>> musicSources;
};

}  // namespace Quarrow
