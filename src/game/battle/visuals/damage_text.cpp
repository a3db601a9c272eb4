/*
 * Shows damage as floating numbers that are reused through a pool. ShowDamage takes a number and
 * has Init set its text, colours, place and animation; OnUpdate then grows and lifts it until its
 * time is up and it hands itself back. A number keeps its fields between uses, so anything that a
 * style or animation changes must be set again in Init.
 */
#include "game/battle/visuals/damage_text.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/graphics/text/world_text.h"
#include "engine/scene/game_time.h"

namespace Quarrow {
namespace {

const Color normalColor = *Color::FromHtml("#FFFFFF");
const Color criticalColor = *Color::FromHtml("#fe4800ff");
const Color fireColor = *Color::FromHtml("#ff0000ff");
const Color iceColor = *Color::FromHtml("#00a2ffff");
const Color poisonColor = *Color::FromHtml("#9400D3");
const Color electricColor = *Color::FromHtml("#ffe600ff");
const Color laserColor = *Color::FromHtml("#92eeffff");

// Green carries most of a colour's brightness. Red and purple figures would drown in an ink
// outline.
constexpr float kLeastGreenOnInk = 0.4f;
const Color kInkOutline = *Color::FromHtml("#241B4A");
const Color kPaleOutline = *Color::FromHtml("#FFF6E0");

constexpr float normalScale = 1;
constexpr float criticalScale = 1.05f;
constexpr float megaCriticalScale = 1.1f;
constexpr float smallScale = 0.65f;

// Each pop has to be shorter than kRiseSeconds, since the number returns to its pool then, whether
// it is fully grown or not. The longest takes 0.5 of the 0.8 seconds.
constexpr DamageText::Pop kPlainPop{0.3f, Ease::Linear};
constexpr DamageText::Pop kCriticalPop{0.4f, Ease::OutBack};
constexpr DamageText::Pop kMegaCriticalPop{0.5f, Ease::OutElastic};

constexpr float kScatter = 0.5f;
constexpr float kTowardsCamera = -0.1f;
constexpr float kRise = 0.4f;
constexpr float kRiseSeconds = 0.8f;

Color ColorOf(DamageDisplayType displayType) {
  switch (displayType) {
    using enum DamageDisplayType;
    case Critical:
      return criticalColor;
    case Fire:
      return fireColor;
    case Ice:
      return iceColor;
    case Poison:
      return poisonColor;
    case Electric:
      return electricColor;
    case Laser:
    case LaserPenetrate:
      return laserColor;
    // Split and Mini also end here, so only their smaller size sets them apart from a normal hit.
    default:
      return normalColor;
  }
}

float GetScaleForType(DamageDisplayType type, bool isDoT, bool isMegaCritical) {
  using enum DamageDisplayType;
  // This comes first, so a status tick stays small even when its type is Critical.
  if (isDoT) return smallScale;
  if (type == Critical) return isMegaCritical ? megaCriticalScale : criticalScale;
  return IsAmong(type, {Split, Mini, ElementDoT, LaserPenetrate}) ? smallScale : normalScale;
}

}  // namespace

void DamageText::Describe(Schema<DamageText>& s) { s.Setting("normalTMP", &DamageText::normalTMP); }

void DamageText::Init(int rDamage, Vec3 rOriPos, DamageDisplayType displayType, bool isDoT,
                      int normalDamage) {
  normalTMP->SetText(std::to_string(rDamage));
  SetDamageStyle(displayType);

  Generator& scatter = DamageTextMgr::Instance()->scatter;
  const float x = scatter.Range(-kScatter, kScatter);
  const float y = scatter.Range(0.f, kScatter);
  Owner().SetPosition(rOriPos + Vec3(x, y, kTowardsCamera));
  // The number stays invisible until its first update, instead of showing at the size left from
  // its last use.
  Owner().SetLocalScale(0);

  const bool isCritical = !isDoT && displayType == DamageDisplayType::Critical;
  // The integer half makes the limit exact: against a normal damage of 50, a hit of 100 is mega,
  // while 99 halves to 49 and is not. It also avoids doubling normalDamage, which could overflow.
  // A normalDamage of 0 never gives a mega critical.
  const bool isMega = isCritical && normalDamage > 0 && rDamage / 2 >= normalDamage;
  mPop = isMega ? kMegaCriticalPop : isCritical ? kCriticalPop : kPlainPop;
  mScale = GetScaleForType(displayType, isDoT, isMega);
  // This is read after the number has been placed, and in local space, because OnUpdate writes the
  // local position.
  mStart = Owner().LocalPosition();
  mAge = 0;
}

// Not tweens: a busy wave shows hundreds of numbers a second, and those would allocate for each.
void DamageText::OnUpdate() {
  // Tested before the age advances, so that the frame which passes the end of the pop still sets
  // the scale. With a pop of 0.3 seconds, a step from 0.29 to 0.31 is clamped to 1 and leaves the
  // number at its exact final size.
  const bool isPopping = mAge < mPop.seconds;
  mAge += Time::Delta();
  if (isPopping) Owner().SetLocalScale(mScale * ApplyEase(mPop.ease, Clamp01(mAge / mPop.seconds)));
  Owner().SetLocalPosition(mStart + kUp * (kRise * Clamp01(mAge / kRiseSeconds)));
  if (mAge >= kRiseSeconds) DamageTextMgr::Instance()->RecoveryInstance(this);
}

void DamageText::SetDamageStyle(DamageDisplayType displayType) {
  const Color color = ColorOf(displayType);
  normalTMP->color = color;
  // Fire and poison have no green at all and get the pale outline; white has full green and gets
  // the ink one.
  normalTMP->outlineColor = color.g < kLeastGreenOnInk ? kPaleOutline : kInkOutline;
}

void DamageTextMgr::Describe(Schema<DamageTextMgr>& s) {
  s.Include<Singleton_Mono>();
  s.Setting("Prefab", &DamageTextMgr::Prefab).Required();
  s.Setting("isOpenDamageText", &DamageTextMgr::isOpenDamageText).Tooltip("显示伤害数字");
}

Ref<DamageText> DamageTextMgr::GetInstance() {
  return isOpenDamageText ? mPoolInstanceQueue.Take(Prefab, Owner()) : Ref<DamageText>();
}

void DamageTextMgr::ShowDamage(int damage, Vec3 position, DamageDisplayType displayType,
                               int normalDamage) {
  if (const Ref<DamageText> number = GetInstance()) {
    number->Init(damage, position, displayType, /*isDoT=*/false, normalDamage);
  }
}

}  // namespace Quarrow
