/*
 * Registers the five service components with the engine in one call; the analytics slot and the
 * event table are world services instead.
 */
#include "game/services/components.h"

#include "game/services/ab_resource_mgr.h"
#include "game/services/save/game_data_save_mgr.h"
#include "game/services/sdk_mgr.h"
#include "game/services/tables/excel_data_mgr.h"

namespace Quarrow {

void RegisterServiceComponents() {
  RegisterComponents<ABResourceMgr, ExcelDataMgr, GameDataSaveMgr, JsonSavingHelper, SDKMgr>();
}

}  // namespace Quarrow
