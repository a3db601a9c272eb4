// Texts by key, in the order in which the keys first entered. Searched from the front, which for a
// few dozen short keys is quicker than hashing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quarrow {

class TextDictionary {
 public:
  using Entry = std::pair<std::string, std::string>;

  const std::vector<Entry>& Entries() const { return mEntries; }

  const std::string* Find(std::string_view key) const {
    for (const auto& [name, text] : mEntries) {
      if (name == key) return &text;
    }
    return nullptr;
  }

  void Set(std::string_view key, std::string_view value) {
    for (auto& [name, text] : mEntries) {
      if (name != key) continue;
      text = value;
      return;
    }
    mEntries.emplace_back(key, value);
  }

  void Clear() { mEntries.clear(); }

 private:
  std::vector<Entry> mEntries;
};

}  // namespace Quarrow
