/*
 * Writes the save manager's mirror to one JSON file, and refills the mirror from that file's keys.
 * The serializer reaches the mirror through GameDataSaveMgr::Instance, so a manager must exist
 * whenever it runs.
 */
#include "game/services/save/json_saving_helper.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/services/save/game_data_save_mgr.h"

namespace Quarrow {

using Json = nlohmann::ordered_json;

void JsonSavingSerializer::Serialize(const std::string& rPath) const {
  Json json = Json::object();
  // The ordered JSON type keeps the members in the order in which the mirror lists them.
  for (const auto& [key, text] : GameDataSaveMgr::Instance()->GameDateDic.Entries()) {
    json[key] = text;
  }
  constexpr int kNoWhitespace = -1;
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw, and one bad text
  // would stop the whole save.
  WriteFileSafely(rPath, json.dump(kNoWhitespace, ' ', false, Json::error_handler_t::replace));
}

void JsonSavingSerializer::Deserialize(std::istream& rStreamReader) const {
  // Without exceptions, malformed text gives a discarded value, which is no object, so the next
  // check covers both cases.
  const Json json = Json::parse(rStreamReader, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw Error("The save file holds no JSON object");
  Log::Info(json.dump());
  for (const auto& member : json.items()) {
    const std::string& key = member.key();
    // Only the key comes from the file; the value is the preference store's, which stays the
    // record.
    GameDataSaveMgr::Instance()->SetValue(key, World::Current().Prefs().GetString(key));
  }
}

std::string JsonSavingHelper::FilePath() const {
  return JoinPath(World::Current().Setup().dataFolder, SavingFileName);
}

// A failure to write is logged and answered with false, so OnQuit can carry on with its next step.
bool JsonSavingHelper::SaveData() {
  try {
    mSerialize.Serialize(FilePath());
    return true;
  } catch (const std::exception& failure) {
    Log::Error("{0} is not saved: {1}", FilePath(), failure.what());
    return false;
  }
}

bool JsonSavingHelper::LoadData() {
  // No file is normal for a first run and leaves the mirror as it is, but a file without a JSON
  // object raises out of here.
  if (const std::optional<std::string> text = ReadFile(FilePath())) {
    std::istringstream reader(*text);
    mSerialize.Deserialize(reader);
  }
  return true;
}

void JsonSavingHelper::ClearArchive() { std::remove(FilePath().c_str()); }

}  // namespace Quarrow
