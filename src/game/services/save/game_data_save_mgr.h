// Mirrors the player state that was touched since this manager was created, and writes the mirror
// to the save file when the game quits. The preference store stays the record: the game never reads
// that file back.
#pragma once

#include <string_view>

#include "game/services/save/json_saving_helper.h"
#include "game/services/save/text_dictionary.h"
#include "game/services/singleton_mono.h"

namespace Quarrow {

class GameDataSaveMgr final : public Singleton_Mono<GameDataSaveMgr> {
 public:
  static void Describe(Schema<GameDataSaveMgr>& s);

  void SetValue(std::string_view rName, std::string_view rValue) { GameDateDic.Set(rName, rValue); }

  void Save();
  void Load();

  // Starts the mirror afresh with the save file's keys.
  void Init();
  void UserCurData() { Init(); }

  // Both erase the player's whole state, the settings too.
  void ClearLocalData();
  void ClearRemoteData() { ClearLocalData(); }

  // The seam for saving to a server. There is none, so these work on RemoteDataDic alone.
  void SaveRemoteData();
  void LoadRemoteData() { RemoteDataDic.Clear(); }
  void OnRemoteLoadComplete();
  void UserRemoteData();  // Takes the remote state over, with the stamina regained since.

  void OnQuit() override;

  Ref<JsonSavingHelper> jsonSavingHelper;
  TextDictionary GameDateDic;  // The mirror.
  TextDictionary RemoteDataDic;

 private:
  int RegainedRemoteStamina() const;
};

}  // namespace Quarrow
