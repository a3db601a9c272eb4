/*
 * Plays the game by tapping and aiming, in two halves that the caller alternates: VisitMenus
 * follows the tutorial and spends coins, and PlayBattle goes from the start button back to the
 * main screen. Game time passes inside the helpers at the end, Wait above all, which steps the
 * world and calls onFrame after each of its steps. Decisions in battle come from Tactics, and
 * prices are read from the game's tables before anything is tapped. What goes wrong is thrown,
 * from here or from TapOn, and ends the operation.
 */
#include "support/game/scripted_player.h"

#include <limits>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/hero/current_hero.h"
#include "game/screens/choice/choice_items.h"
#include "game/screens/guide/tutorial.h"
#include "game/services/game_data.h"
#include "game/services/tables/excel_data_mgr.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"

namespace Quarrow {
namespace {

constexpr char kOffers[] = "ChoosePanel/Choose/ChooseGroup";
constexpr char kRerollButton[] = "ChoosePanel/Choose/RollBtn";

// In seconds.
constexpr float kLookingTime = 1;  // Screens finish their entrances within it.
constexpr float kTimeBetweenTaps = 0.3f;
constexpr float kPatience = 10;         // For a screen or a button to come.
constexpr float kLongestWave = 5 * 60;  // A battle in which no wave falls for so long is stuck.

constexpr int kMostRerolls = 3;   // At one choice.
constexpr int kSpareCoins = 200;  // With fewer, rerolls are too dear.
// Stands in for a price when nothing is left to buy. Being the largest int, it loses every
// std::min against a real price, and CanPay refuses it however many coins there are.
constexpr int kSoldOut = std::numeric_limits<int>::max();

bool CanPay(int price) { return price != kSoldOut && GameData::PlayerMoney() >= price; }

int HeroLevelPrice(int heroIndex, int level) {
  const std::vector<int>& prices = HeroRow(heroIndex).UpgradeCostArray;
  // The last entry is never charged: with 5 prices, levels 0 to 3 can be raised and level 4 is the
  // top.
  return level < Count(prices) - 1 ? At(prices, level) : kSoldOut;
}

int TalentPrice(int bought) {
  const auto& talents = ExcelDataMgr::Instance()->TalentTreeExcelData()->TalentInfos;
  return bought < Count(talents) ? At(talents, bought).UnlockPrice : kSoldOut;
}

bool IsTutorialWithin(GuideStep first, GuideStep last) {
  const auto step = static_cast<GuideStep>(GameData::GuideIndex());
  return step >= first && step <= last;
}

EGameStatus Status() { return GameMgr::Instance()->CurStatus(); }

std::vector<BulletType> OffersOn(const std::vector<Ref<ChooseObj>>& cards) {
  std::vector<BulletType> offers;
  for (const Ref<ChooseObj> card : cards) offers.push_back(card->curChooseType);
  return offers;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(TestWorld& world, std::uint64_t seed)
    : mWorld(world),
      mTactics(~seed) {}  // Given the world's seed, it must not echo the rules' draws.

// The menus.

void ScriptedPlayer::VisitMenus() {
  FollowTutorial();
  if (spends && Tutorial::IsAt(GuideStep::Finished)) Spend();
}

void ScriptedPlayer::FollowTutorial() {
  if (IsTutorialWithin(GuideStep::OpenHeroes, GuideStep::UpgradeHero) &&
      CanPay(HeroLevelPrice(0, 0))) {
    UpgradeHero(0);
  }
  // A second test, not an else, so that one visit can make both purchases if the first moves the
  // tutorial on and enough coins are left.
  if (IsTutorialWithin(GuideStep::OpenTalents, GuideStep::BuyTalent) && CanPay(TalentPrice(0))) {
    BuyTalent();
  }
}

// Always the cheaper of the next hero level and the next talent.
void ScriptedPlayer::Spend() {
  const int hero = CurrentHero();
  while (true) {
    // Both prices are read anew on each pass, as the purchase before has changed one of them. When
    // both are sold out, the smaller is kSoldOut too, and the loop ends.
    const int levelPrice = HeroLevelPrice(hero, CurrentHeroLevel());
    const int talentPrice = TalentPrice(GameData::TalentUnlockProgress());
    const int price = std::min(levelPrice, talentPrice);
    if (!CanPay(price)) return;

    const int coins = GameData::PlayerMoney();
    // At equal prices the hero level is bought.
    price == levelPrice ? UpgradeHero(hero) : BuyTalent();
    // Also keeps the loop from running forever: a tap that bought nothing, at a price above 0,
    // raises here instead of being repeated.
    if (GameData::PlayerMoney() != coins - price) throw Error("A purchase did not cost its price");
  }
}

void ScriptedPlayer::UpgradeHero(int heroIndex) {
  Tap(kHeroesTab);
  LookAt("heroes");
  Tap(Card(heroIndex));
  LookAt("hero");
  Tap(OnInfoPage("UpgradeBtn"));
  Tap(OnInfoPage("BackBtn"));
}

void ScriptedPlayer::BuyTalent() {
  Tap(kTalentsTab);
  LookAt("talents");
  Tap(kTalentButton);
}

// The battle.

BattleResult ScriptedPlayer::PlayBattle() {
  if (!IsShown(kStartButton)) Tap(kBattleTab);
  LookAt("begin");
  // Noted before the start, because a win can move the stored level on.
  BattleResult result{.level = GameData::CurGameLevel(), .hero = CurrentHero()};
  const double start = World::Current().time.now;
  Tap(kStartButton);

  Fight();
  result.won = Status() == EGameStatus::Complete;
  result.seconds = static_cast<float>(World::Current().time.now - start);
  // Aim leaves the pointer down, and the taps that follow need it up to begin a press of their
  // own.
  LiftFinger();

  const std::string_view button =
      result.won ? "GameCompletePanel/ContinueBtn" : "GameFailPanel/RetryBtn";
  WaitFor(button);
  LookAt(result.won ? "victory" : "defeat");
  result.waves = LevelMgr::Instance()->CurWaveIndex();
  Tap(button);
  WaitFor("MainPanel");
  return result;
}

// Each pass steps the world, in Choose or in Aim, so the status can change. The limit is for one
// wave, not for the battle: whenever the wave index grows, the 300 seconds begin again.
void ScriptedPlayer::Fight() {
  int wave = 0;
  float waveStart = Time::RealNow();
  while (Status() != EGameStatus::Complete && Status() != EGameStatus::Fail) {
    Status() == EGameStatus::Pause ? Choose() : Aim();
    if (LevelMgr::Instance()->CurWaveIndex() > wave) {
      wave = LevelMgr::Instance()->CurWaveIndex();
      waveStart = Time::RealNow();
    }
    if (Time::RealNow() - waveStart > kLongestWave) {
      throw Error(Format("The battle is stuck in wave {0}", wave + 1));
    }
  }
}

// The finger stays down, and glides from one aim to the next.
void ScriptedPlayer::Aim() {
  if (const std::optional<Vec3> point = mTactics.AimPoint()) {
    const Vec2 pixel = Camera::Main()->WorldToScreenPoint(*point);
    // Press and MoveTo step one frame themselves, outside Wait, so onFrame is called here by hand.
    // With no monster to aim at, the finger stays as it is and time just passes.
    Input::Current().PointerHeld() ? mWorld.MoveTo(pixel) : mWorld.Press(pixel);
    onFrame();
  }
  Wait(mTactics.ReactionTime());
}

void ScriptedPlayer::Choose() {
  LiftFinger();
  LookAt("choice");
  // Looked up once: the loop relies on a reroll changing these cards in place, and OffersOn reads
  // their types afresh each time.
  const auto cards = ObjectAt(kOffers).GetAllInChildren<ChooseObj>();
  for (int rerolls = 0; spends && rerolls < kMostRerolls; ++rerolls) {
    // The 200 coins are needed before a reroll, not after it, so its price may take the purse
    // below them.
    if (!CanPay(kSpareCoins) || !Tactics::WantsReroll(OffersOn(cards))) break;
    Tap(kRerollButton);
    LookAt("choice");
  }

  const ChooseObj& card = *At(cards, mTactics.PickOffer(OffersOn(cards)));
  // Read before the tap, after which the card may no longer hold this offer.
  const bool mixes = card.curChooseType == BulletType::Normal;
  Tap(card.Owner());
  if (mixes) Mix();
}

void ScriptedPlayer::Mix() {
  LookAt("mix");
  auto slots = ObjectAt(kMixSources).GetAllInChildren<ChooseMixSkill>();
  // Empty slots go first, so that slots and sources line up and the two places from PickMix fit
  // both lists.
  std::erase_if(slots, [](Ref<ChooseMixSkill> slot) { return !slot->curShowBullet; });
  std::vector<BulletType> sources;
  for (const Ref<ChooseMixSkill> slot : slots) {
    sources.push_back(At(slot->curShowBullet->currentBulletType, 0));
  }

  const auto [first, second] = mTactics.PickMix(sources);
  Tap(At(slots, first)->Owner());
  Tap(At(slots, second)->Owner());
}

// Hands and eyes.

void ScriptedPlayer::Wait(float seconds) {
  // Rounded to whole frames: a wait shorter than half a frame steps nothing.
  for (int frames = RoundToInt(seconds / HeadlessHost::kFrame); frames > 0; --frames) {
    mWorld.Step();
    onFrame();
  }
}

void ScriptedPlayer::WaitFor(std::string_view path) {
  // Looks before it waits, so a path that is already shown costs no frame. After that it looks
  // again every 0.3 seconds.
  for (const float start = Time::RealNow(); !IsShown(path); Wait(kTimeBetweenTaps)) {
    if (Time::RealNow() - start > kPatience) throw Error(Format("'{0}' never came", path));
  }
}

void ScriptedPlayer::LookAt(std::string_view screen) {
  Wait(kLookingTime);
  onScreen(screen);
}

void ScriptedPlayer::Tap(const Object& object) {
  TapOn(mWorld, object);
  Wait(kTimeBetweenTaps);
}

void ScriptedPlayer::Tap(std::string_view path) { Tap(ObjectAt(path)); }

void ScriptedPlayer::LiftFinger() {
  if (Input::Current().PointerHeld()) mWorld.Release();
}

}  // namespace Quarrow
