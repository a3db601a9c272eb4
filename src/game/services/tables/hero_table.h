// The hero table: one row for each hero, by hero index.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/schema.h"

namespace Quarrow {

class Sprite;

struct HeroInfo {
  // What the hero's stats may be: each level's entry, and the hero's sum of it and the talents.
  static constexpr int kLeastHealth = 1;
  static constexpr int kMostHealth = 1'000'000;
  static constexpr int kLeastAttack = 1;
  static constexpr int kMostAttack = 100'000;
  static constexpr int kLeastArmour = 0;
  static constexpr int kMostArmour = 100'000;

  // What the hero screen shows of every row, whatever its levels: the descriptions of the stored
  // levels up to 14, and three special skills.
  static constexpr int kDescribedLevels = 15;
  static constexpr int kSpecialSkills = 3;

  static void Describe(Schema<HeroInfo>& s);

  std::string Name;

  // By stored level, from 0. The attack's entries are the levels that the row has.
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
