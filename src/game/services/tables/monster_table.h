// The monster table: the ids that wave rows use, and each one's template.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/schema.h"

namespace Quarrow {

struct MonsterInfo {
  static void Describe(Schema<MonsterInfo>& s);

  std::string ID;
  std::string Name;  // With the id, it picks the template: see ABResourceMgr::LoadMonster.
};

struct MonsterInfoExcelData : Resource {
  static constexpr char kPath[] = "Excels/MonsterInfoData";

  static void Describe(Schema<MonsterInfoExcelData>& s);

  std::vector<MonsterInfo> MonsterInfoList;
};

}  // namespace Quarrow
