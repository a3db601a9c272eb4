/*
 * Keeps strings and floats in memory, loaded from a JSON file or else its backup, and writes them
 * back when something has changed. Setters only mark the change; Save, meant to be called often,
 * does the writing and spaces out its attempts after a failure. Files that cannot be parsed are
 * renamed before a new one is written.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace Quarrow {

using Json = nlohmann::json;

Preferences::Preferences(const std::string& folder)
    : mPath(JoinPath(folder, "preferences.json")), mBackupPath(mPath + ".bak") {
  if (Load(mPath)) return;
  const bool restored = Load(mBackupPath);
  if (restored) Log::Warning("Using the previous good copy of the preferences, {0}", mBackupPath);
  // On a first run neither file exists, so this stays false and nothing is written. A restored or
  // unreadable file is put right at once.
  mChanged = restored || !mUnreadable.empty();
  SaveNow();
}

template <class Kind>
const Kind* Preferences::Find(std::string_view key, std::string_view kindName) const {
  const auto entry = mValues.find(key);
  if (entry == mValues.end()) return nullptr;
  const Kind* value = std::get_if<Kind>(&entry->second);
  // The insertion succeeds only the first time, so each key is logged once however often it is
  // read.
  if (!value && mMismatched.insert(entry->first).second) {
    Log::Error("The stored {0} is not {1}; its default is used", key, kindName);
  }
  return value;
}

const std::string* Preferences::FindString(std::string_view key) const {
  return Find<std::string>(key, "a text in quotes");
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = FindString(key);
  return value ? *value : std::string(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key, "a number");
  return value ? *value : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
  // JSON has no infinity or NaN: they would be written as null, which Parse refuses, losing the
  // whole file.
  if (!std::isfinite(value)) throw Error(Format("The preference {0} must be finite", key));
  Set(key, value);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto entry = mValues.find(key);
  // Setting an equal value neither advances the revision nor causes a write.
  if (entry != mValues.end() && entry->second == value) return;
  mValues.insert_or_assign(std::string(key), std::move(value));
  ++mRevision;
  mChanged = true;
}

void Preferences::DeleteAll() {
  mChanged = mChanged || !mValues.empty();
  mValues.clear();
  ++mRevision;
}

void Preferences::Save() {
  // If the wait is 3, two calls are skipped and the third tries again. SaveNow itself does not
  // wait.
  if (mFailing && --mSavesUntilRetry > 0) return;
  SaveNow();
}

void Preferences::SaveNow() {
  if (!mChanged) return;
  try {
    // Must come before the write, which copies whatever is at the main path over the backup. An
    // unreadable main file would replace the good copy just restored.
    SetUnreadableAside();
    WriteFileSafely(mPath, ToJson(), mBackupPath);
    mChanged = false;
    if (std::exchange(mFailing, false)) Log::Info("Saved {0} after all", mPath);
  } catch (const std::exception& failure) {
    // Only the first failure in a row is logged. The change stays marked, so a later save tries
    // again.
    if (!std::exchange(mFailing, true)) {
      Log::Error("{0} is not saved, and will be tried again: {1}", mPath, failure.what());
    }
    mSavesUntilRetry = kSavesBetweenRetries;
  }
}

bool Preferences::Load(const std::string& path) {
  try {
    const std::optional<std::string> text = ReadFile(path);
    // Parse fills a map of its own, so a file that fails halfway leaves the values as they were.
    if (text) mValues = Parse(*text);
    return text.has_value();
  } catch (const std::exception& failure) {
    Log::Error("{0} is unreadable: {1}", path, failure.what());
    mUnreadable.push_back(path);
    return false;
  }
}

void Preferences::SetUnreadableAside() {
  // An entry is dropped only after its rename succeeds. If that raises, the save stops and the
  // next attempt resumes with the same file.
  for (; !mUnreadable.empty(); mUnreadable.pop_back()) {
    Log::Warning("The unreadable file is kept as {0}", SetFileAside(mUnreadable.back()));
  }
}

Preferences::Values Preferences::Parse(const std::string& text) {
  const Json json = Json::parse(text);
  if (!json.is_object()) throw Error("it holds no JSON object");
  Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number() &&
               std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
      // The range is checked as a double first: 1e39 is above the largest float, about 3.4e38, and
      // is refused. One refused entry rejects the whole file.
      values[key] = value.get<float>();
    } else {
      throw Error(key + " is neither a string nor a float");
    }
  }
  return values;
}

std::string Preferences::ToJson() const {
  Json json = Json::object();
  for (const auto& entry : mValues) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  // Bytes that are not valid UTF-8 become replacement characters; the default handler would raise
  // and block every save.
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace Quarrow
