// The save file, "GameData.json": the save manager's mirror as one flat JSON object of strings.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/scene/component.h"

namespace Quarrow {

// Both operations work on the registered save manager, and raise on failure.
class JsonSavingSerializer {
 public:
  void Serialize(const std::string& rPath) const;

  // Takes only the keys from the text, and their values from the preference store, so that an older
  // file can never undo progress.
  void Deserialize(std::istream& rStreamReader) const;
};

class JsonSavingHelper final : public Component {
 public:
  static constexpr char SavingFileName[] = "GameData.json";

  std::string FilePath() const;

  bool SaveData();  // All or nothing. A failure is logged, and answers false.
  bool LoadData();  // True, also without a file; raises for one that cannot be read.

  void ClearArchive();       // Deletes the file, if it can.
  void ClearRemoteData() {}  // Nothing is kept remotely.

 private:
  JsonSavingSerializer mSerialize;
};

}  // namespace Quarrow
