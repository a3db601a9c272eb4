// The hero table: one row for each hero, by hero index.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/schema.h"

namespace Quarrow {

class Sprite;

struct HeroInfo {
  static void Describe(Schema<HeroInfo>& s);

  std::string Name;

  // By stored level, from 0.
  std::vector<int> HpArray;
  std::vector<int> ATKArray;
  std::vector<int> ArmorArray;
  std::vector<int> UpgradeCostArray;  // Coins from that level to the next.
  std::vector<std::string> LevelDescriptionArray;

  // The three special skills.
  std::vector<Asset<Sprite>> IconArray;
  std::vector<std::string> SpecialSkillNameArray;
  std::vector<std::string> SpecialSkillDescriptionArray;
};

struct HeroInfoExcelData : Resource {
  static constexpr char kPath[] = "Excels/HeroInfoData";

  static void Describe(Schema<HeroInfoExcelData>& s);

  std::vector<HeroInfo> HeroInfoList;
};

}  // namespace Quarrow
