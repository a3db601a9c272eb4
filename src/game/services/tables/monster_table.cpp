/*
 * Binds the setting names of a monster row, and of the list of rows, to their fields.
 */
#include "game/services/tables/monster_table.h"

namespace Quarrow {

void MonsterInfo::Describe(Schema<MonsterInfo>& s) {
  s.Setting("ID", &MonsterInfo::ID);
  s.Setting("Name", &MonsterInfo::Name);
}

void MonsterInfoExcelData::Describe(Schema<MonsterInfoExcelData>& s) {
  s.Setting("MonsterInfoList", &MonsterInfoExcelData::MonsterInfoList);
}

}  // namespace Quarrow
