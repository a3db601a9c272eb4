/*
 * Fills the currency row from the player's stored data. Amounts need a refresh when they change,
 * the countdown whenever time has passed, so the two are refreshed apart. Neither method grants
 * stamina; they only show it.
 */
#include "game/screens/menus/currency_bar.h"

#include "engine/core/text.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/screens/clock_text.h"
#include "game/services/game_data.h"
#include "game/services/number_regular.h"

namespace Quarrow {
namespace {

constexpr char kLastUpdateKey[] = "LastUpdateTime";
constexpr double kSecondsPerStamina = 120;

}  // namespace

void CurrencyBar::Describe(Schema<CurrencyBar>& s) {
  s.Setting("mStaminaAmountText", &CurrencyBar::mStaminaAmountText);
  s.Setting("mStaminaAddBtn", &CurrencyBar::mStaminaAddBtn);
  s.Setting("mStaminaCountdownText", &CurrencyBar::mStaminaCountdownText);
  s.Setting("mDiamondAmountText", &CurrencyBar::mDiamondAmountText);
  s.Setting("mDiamondAddBtn", &CurrencyBar::mDiamondAddBtn);
  s.Setting("mCoinAmountText", &CurrencyBar::mCoinAmountText);
  s.Setting("mCoinAddBtn", &CurrencyBar::mCoinAddBtn);
}

void CurrencyBar::RefreshAmounts() {
  mStaminaAmountText->SetText(Format("{0}/{1}", GameData::PlayerStamina(), GameData::kFullStamina));
  mDiamondAmountText->SetText(NumberRegular::KeepTwoDecimal(GameData::PlayerDiamond()));
  mCoinAmountText->SetText(NumberRegular::KeepTwoDecimal(GameData::PlayerMoney()));
}

void CurrencyBar::RefreshCountdown() {
  const auto lastUpdate = DateTime::Parse(World::Current().Prefs().GetString(kLastUpdateKey));
  if (!lastUpdate) return;

  const bool isFull = GameData::PlayerStamina() >= GameData::kFullStamina;
  // At full stamina there is nothing to wait for, so the text's whole object is hidden; it comes
  // back once stamina drops below full.
  mStaminaCountdownText->Owner().SetActive(!isFull);
  if (isFull) return;

  const double elapsed = Time::LocalNow().SecondsSince(*lastUpdate);
  // Only the part of the current two-minute step counts: 250 seconds elapsed leave a remainder of
  // 10, so 110 are shown. An exact multiple shows the full 120, not 0.
  const int left = TruncateToInt(kSecondsPerStamina - std::fmod(elapsed, kSecondsPerStamina));
  mStaminaCountdownText->SetText(ClockText(left));
}

}  // namespace Quarrow
