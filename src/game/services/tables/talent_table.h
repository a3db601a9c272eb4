// The talent table: one row for each talent, in the order they are bought.
#pragma once

#include <vector>

#include "engine/scene/schema.h"

namespace Quarrow {

// The hero's stat that a talent raises.
enum class ETalentType { ATK, Hp, Armor };

struct TalentTreeItemInfo {
  static void Describe(Schema<TalentTreeItemInfo>& s);

  TalentTreeItemInfo() = default;
  TalentTreeItemInfo(int rIndex, int rUnlockPrice, ETalentType rType, int rAddValue)
      : Index(rIndex), Type(rType), AddValue(rAddValue), UnlockPrice(rUnlockPrice) {}

  int Index = 0;  // The number on its node.
  ETalentType Type = ETalentType::ATK;
  int AddValue = 0;
  int UnlockPrice = 0;  // In coins.
};

struct TalentTreeExcelData : Resource {
  static constexpr char kPath[] = "Excels/TalentTreeData";

  static void Describe(Schema<TalentTreeExcelData>& s);

  std::vector<TalentTreeItemInfo> TalentInfos;
};

}  // namespace Quarrow
