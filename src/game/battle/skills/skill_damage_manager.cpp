/*
 * Answers questions about ball types from two sources: the skill-ball table for names, damage and
 * level values, and the BulletInfos among its children for materials and objects. Table lookups
 * ask for the newest table each time and fall back to a neutral answer when it or the row is
 * absent. Lookups in BulletInfos have no such fallback for the component itself, so OnCreate must
 * have found it first.
 */
#include "game/battle/skills/skill_damage_manager.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/scene/resources.h"

namespace Quarrow {
namespace {

// The first entry whose `key` has that value, or null.
template <class Entry, class Key, class Value>
const Entry* FindBy(const std::vector<Entry>& entries, Key Entry::*key, const Value& value) {
  // The result points into the list, so it is good only while the list stays as it is.
  const auto found = std::ranges::find(entries, value, key);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void SkillDamageManager::Describe(Schema<SkillDamageManager>& s) {
  s.Include<Singleton_Mono>();
  s.Setting("electricCheckRange", &SkillDamageManager::electricCheckRange)
      .Tooltip("电链寻找下一个怪物的距离");
}

void SkillDamageManager::OnCreate() {
  Singleton_Mono::OnCreate();
  LoadSkillBallTable(Resources::Load<SkillBallExcelData>(SkillBallExcelData::kPath));
  bulletInfos = Owner().GetInChildren<BulletInfos>();
}

const std::vector<SkillBallInfo>& SkillDamageManager::skillBallInfoList() const {
  // A reference is returned, so the empty list has to outlive the call.
  static const std::vector<SkillBallInfo> kNone;
  const Asset<const SkillBallExcelData>& table = SkillBallTable();
  return table ? table->SkillBallInfoList : kNone;
}

const Asset<const SkillBallExcelData>& SkillDamageManager::SkillBallTable() const {
  return mSkillBallTable.Newest();
}

void SkillDamageManager::LoadSkillBallTable(Asset<const SkillBallExcelData> table) {
  mSkillBallTable = std::move(table);
}

const SkillBallInfo* SkillDamageManager::GetSkillInfoByType(BulletType type) const {
  const Asset<const SkillBallExcelData>& table = SkillBallTable();
  // The row belongs to the table, which a later load can replace, so use the pointer at once and
  // do not store it.
  return table ? table->RowOf(type) : nullptr;
}

const SkillBallInfo* SkillDamageManager::GetSkillInfoById(int id) const {
  return FindBy(skillBallInfoList(), &SkillBallInfo::ID, id);
}

std::string SkillDamageManager::GetTypeName(BulletType type) const {
  const SkillBallInfo* row = GetSkillInfoByType(type);
  return row ? row->Name : "";
}

std::string SkillDamageManager::GetTypeDescription(BulletType type) const {
  const SkillBallInfo* row = GetSkillInfoByType(type);
  return row ? row->Description : "";
}

int SkillDamageManager::GetDamage(BulletType type, int level) const {
  const SkillBallInfo* row = GetSkillInfoByType(type);
  // Level 1 gives the plain attack and each further level adds the same share of it, rounded down:
  // an attack of 12 with 0.2 per level gives 16 at level 3, from 16.8.
  return row ? FloorToInt((row->LevelUpAddValue * (level - 1) + 1) * row->Attack) : 0;
}

int SkillDamageManager::LevelValue(BulletType type, int level, int withoutRow) const {
  const SkillBallInfo* row = GetSkillInfoByType(type);
  return row ? row->GetLevelValue(level) : withoutRow;
}

const TypeEffect* SkillDamageManager::FindTypeEffect(BulletType type) const {
  return FindBy(bulletInfos->TypeMat, &TypeEffect::BulletType, type);
}

Asset<Material> SkillDamageManager::GetTypeMaterial(BulletType type) const {
  const TypeEffect* effect = FindTypeEffect(type);
  return effect ? effect->Material : Asset<Material>();
}

Ref<Object> SkillDamageManager::GetTypeObject(BulletType type) const {
  const TypeEffect* effect = FindTypeEffect(type);
  return effect ? effect->TypeObj : Ref<Object>();
}

Ref<Object> SkillDamageManager::GetBulletShow(const std::vector<BulletType>& types) const {
  for (const BulletInfo& pair : bulletInfos->ElementMixBullet) {
    // Needs at least two types and looks at the first two only. Their order does not matter, and
    // the first entry that holds both wins.
    if (Holds(pair.BulletType, At(types, 0)) && Holds(pair.BulletType, At(types, 1))) {
      return pair.BulletObject;
    }
  }
  return {};
}

}  // namespace Quarrow
