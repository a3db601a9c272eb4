// The preference store: strings and floats by key, kept in "preferences.json". The world saves it
// at the end of every frame that changed it, so all that one frame stores lands whole or not at
// all.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quarrow {

class Preferences {
 public:
  // Two seconds, at one call a frame.
  static constexpr int kSavesBetweenRetries = 120;

  // Reads the store of that folder. An unreadable file is set aside, never overwritten, and the
  // previous good copy takes its place, as it does for a missing one.
  explicit Preferences(const std::string& folder);

  // A key that holds the other kind of value is logged once, and counts as holding none.
  const std::string* FindString(std::string_view key) const;  // Good until the next change.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  // Bytes that are not UTF-8 reach the file as replacement characters.
  void SetString(std::string_view key, std::string_view value);
  void SetFloat(std::string_view key, float value);  // Raises unless it is finite.
  void DeleteAll();

  // Rises with every change, so that a reader can tell when what it remembers is out of date.
  std::int64_t Revision() const { return mRevision; }

  // Writes the store if it has changed. A failure is logged once, and tried again after a pause.
  void Save();

  // The same without the pause, for a last chance.
  void SaveNow();

 private:
  using Value = std::variant<std::string, float>;
  using Values = std::map<std::string, Value, std::less<>>;

  static Values Parse(const std::string& text);
  std::string ToJson() const;

  template <class Kind>
  const Kind* Find(std::string_view key, std::string_view kindName) const;

  bool Load(const std::string& path);
  void SetUnreadableAside();
  void Set(std::string_view key, Value value);

  std::string mPath;
  std::string mBackupPath;
  Values mValues;
  std::vector<std::string> mUnreadable;  // Still in place: nothing is written until they are not.
  mutable std::set<std::string> mMismatched;  // The keys that were asked for as the other kind.
  std::int64_t mRevision = 0;
  bool mChanged = false;
  bool mFailing = false;
  int mSavesUntilRetry = 0;
};

}  // namespace Quarrow
