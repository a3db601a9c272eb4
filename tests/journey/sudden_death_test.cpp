// Kills a game that is earning and buying, and starts it again on what it left. Every run draws new
// moments: --gtest_repeat=20 makes it 200 kills.

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <csignal>
#include <random>

#include "game/battle/hero/current_hero.h"
#include "game/screens/heroes/hero_items.h"
#include "game/services/game_data.h"
#include "game/services/tables/excel_data_mgr.h"
#include "support/game/game_world.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"
#include "support/game/quick_levels.h"
#include "support/game/scripted_player.h"

namespace Quarrow {
namespace {

constexpr int kKills = 10;
constexpr int kLevels = 500;  // More than it can win in that time.
constexpr int kHeroes = 5;

struct Progress {
  int level, coins, diamonds, talents;
  std::array<int, kHeroes> heroLevels;
  std::array<bool, kHeroes> locked;

  bool operator==(const Progress&) const = default;
};

Progress StoredProgress() {
  Progress progress{GameData::CurGameLevel(),
                    GameData::PlayerMoney(),
                    GameData::PlayerDiamond(),
                    GameData::TalentUnlockProgress(),
                    {},
                    {}};
  for (int hero = 0; hero < kHeroes; ++hero) {
    progress.heroLevels[hero] = GameData::GetHeroLevel(hero);
    progress.locked[hero] = GameData::GetHeroIsLock(hero);
  }
  return progress;
}

// The progress at the end of the game's latest frames, before each was saved. It lies in memory
// that the game shares with the test.
struct Diary {
  void Write(const Progress& progress) {
    pages[(frames + 1) % pages.size()] = progress;
    ++frames;
  }
  const Progress& FramesAgo(int count) const { return pages[(frames - count) % pages.size()]; }

  std::array<Progress, 3> pages;  // The third may be half written.
  std::atomic<long> frames;
};

struct Diarist final : Service {
  void PrepareDrawing() override { diary->Write(StoredProgress()); }

  Diary* diary = nullptr;
};

int PriceOf(int hero) { return ObjectAt(Card(hero)).Get<HeroCard>()->purchasePrice; }

void BuyHeroes(GameWorld& world) {
  TapOn(world, kHeroesTab);
  for (int hero = 0; hero < kHeroes; ++hero) {
    if (!GameData::GetHeroIsLock(hero) || GameData::PlayerDiamond() < PriceOf(hero)) continue;
    for (const std::string& path :
         {Card(hero), OnInfoPage("PurchaseBtn"), OnInfoPage("SelectBtn"), OnInfoPage("BackBtn")}) {
      TapOn(world, path);
    }
  }
}

// An error ends it too, but not by the signal that the test expects.
[[noreturn]] void PlayUntilKilled(GameWorld& world, Diary& diary) noexcept {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  world.GetWorld().Get<Diarist>().diary = &diary;
  ScriptedPlayer player(world, 1);
  while (true) {
    player.VisitMenus();
    BuyHeroes(world);
    player.PlayBattle();
  }
}

// Left to the clock alone, a kill would seldom fall within a save. So it comes a moment after one
// of the next things that happen in the data folder.
void AwaitAMoment(const std::string& folder, Generator& chance) {
  constexpr int kPatience = 60'000;  // In milliseconds.
  pollfd watch{.fd = inotify_init1(IN_CLOEXEC), .events = POLLIN, .revents = 0};
  ASSERT_GE(inotify_add_watch(watch.fd, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO), 0);
  for (int left = chance.Range(20, 50); left > 0; --left) {
    ASSERT_EQ(poll(&watch, 1, kPatience), 1) << "The game has stopped saving";
    std::array<char, 4096> events;
    ASSERT_GT(read(watch.fd, events.data(), events.size()), 0);
  }
  usleep(chance.Chance(75) ? chance.Range(0, 300) : chance.Range(0, 100'000));
  close(watch.fd);
}

// What the player holds and has bought is worth exactly what the levels won have paid.
void ExpectBalancedBooks(GameWorld& world, const Progress& progress) {
  TapOn(world, kHeroesTab);
  int coins = progress.coins, diamonds = progress.diamonds;
  for (int talent = 0; talent < progress.talents; ++talent) {
    coins += At(ExcelDataMgr::Instance()->TalentTreeExcelData()->TalentInfos, talent).UnlockPrice;
  }
  for (int hero = 0; hero < kHeroes; ++hero) {
    for (int level = 0; level < progress.heroLevels[hero]; ++level) {
      coins += At(HeroRow(hero).UpgradeCostArray, level);
    }
    if (!progress.locked[hero]) diamonds += PriceOf(hero);
  }
  EXPECT_EQ(coins, progress.level * kQuickLevelCoins);
  EXPECT_EQ(diamonds, progress.level * kQuickLevelDiamonds);
}

TEST(SuddenDeath, TheGameStartsAgainWhereItWasAtMostAFrameBefore) {
  void* shared =
      mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  Diary& diary = *new (shared) Diary();
  Generator chance(std::random_device{}());
  const ScratchFolder data;
  data.Write("preferences.json", R"({"GuideIndex": "7"})");

  for (int kills = 0; kills <= kKills; ++kills) {
    GameWorld world(kills, data.Path());
    WriteQuickLevels(world, kLevels);
    world.Boot();
    const Progress progress = StoredProgress();
    if (kills > 0) {
      EXPECT_TRUE(progress == diary.FramesAgo(0) || progress == diary.FramesAgo(1));
    }
    ExpectBalancedBooks(world, progress);
    if (kills == kKills) {
      EXPECT_GT(progress.talents, 0);
      break;
    }

    // This world stays behind, and saves nothing more.
    diary.Write(progress);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) PlayUntilKilled(world, diary);
    AwaitAMoment(data.Path(), chance);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }
  munmap(shared, sizeof(Diary));
}

}  // namespace
}  // namespace Quarrow
