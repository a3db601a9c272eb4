// The preference store: strings and floats by key, kept in "preferences.json". The world saves it
// at the end of every frame that changed it, so all that one frame stores lands whole or not at
// all.
#pragma once

#include <string>
#include <string_view>

namespace Quarrow {

class Preferences {
 public:
  // Reads the store of that folder. An unreadable file is set aside, never overwritten, and the
  // previous good copy takes its place.
  explicit Preferences(std::string folder);

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  void SetString(std::string_view key, std::string_view value);
  void SetFloat(std::string_view key, float value);
  void DeleteAll();

  // Writes the store if it has changed. A failure is logged once and tried again by later calls.
  void Save();
};

}  // namespace Quarrow
