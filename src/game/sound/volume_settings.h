// The two volumes that the player sets, as the preference store keeps them.
#pragma once

#include <string_view>

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/services/stored_values.h"

namespace Quarrow {

inline constexpr std::string_view kMusicVolumeKey = "MusicVolume";
inline constexpr std::string_view kSoundVolumeKey = "SoundVolume";

// What the sound agents take while nothing is stored: their music is off until it is switched on.
inline constexpr float kUnsetAgentMusicVolume = 0;
inline constexpr float kUnsetAgentSoundVolume = 0.9f;

// What the volume controller's sources take while nothing is stored.
inline constexpr float kUnsetSourceVolume = 1;

// From 0 to 1, whatever is stored.
inline float StoredVolumeOr(float unset, std::string_view key) {
  return NearestUpTo(1.f, World::Current().Prefs().GetFloat(key, unset), key);
}

}  // namespace Quarrow
