#include "sweep/cases.h"

#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <regex>
#include <set>
#include <thread>

#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/guard.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/hero/hero.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/screens/choice/choice_items.h"
#include "game/screens/guide/tutorial.h"
#include "game/screens/heroes/hero_items.h"
#include "game/services/game_data.h"
#include "game/services/tables/hero_table.h"
#include "game/services/tables/talent_table.h"
#include "game/services/tables/wave_table.h"
#include "support/game/battle_world.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"
#include "support/game/tactics.h"
#include "support/game/way_out.h"
#include "support/test_world.h"
#include "workbench/commands.h"
#include "workbench/subject.h"
#include "workbench/template_stage.h"

namespace Quarrow::Sweep {
namespace {

using Workbench::Mode;

// Every number is tried at both ends of what an int can hold, and at the texts one past them,
// which the entry must refuse. A float goes as far as a designer can type.
constexpr const char* kInts[] = {"0",           "-1",         "2147483647",
                                 "-2147483648", "2147483648", "-2147483649"};
constexpr const char* kFloats[] = {"0", "-1", "2147483648", "-2147483648", "1e30", "-1e30"};
// What a designer's fingers could type into a number's box, which goes as it stands to the reader
// that a content file's value goes to.
constexpr const char* kTyped[] = {"2.5", "1e2", "7x", "abc", "99999999999", "1e400", "nan"};
constexpr char kEmptyText[] = "\"\"";
constexpr char kEmptyList[] = "[]";
constexpr char kCutShort[] = "<without its last entry>";  // Of a list of two entries or more.
constexpr char kNone[] = "~";

constexpr std::uint64_t kSeed = 7;
constexpr float kBoot = 5;     // Seconds of game time, at most, until the game scene is up.
constexpr float kSettle = 1;   // Of a battle, before it is changed.
constexpr float kPlay = 20;    // Of a battle, after the change: time for a wave and a choice.
constexpr float kStill = 5;    // Of a battle in which nothing happens, at the end of the play.
constexpr float kLooking = 1;  // Before an offer is taken, while the choice comes in.
constexpr float kFrame = HeadlessHost::kFrame;

// The heavy cases, one of each kind, so that CI's share holds one only now and then.
constexpr char kPastTheCaps[] = "<rows past the reader's caps>";
constexpr char kManyKeys[] = "<a row of 100000 keys>";
constexpr char kFlooded[] = "<30 waves of 1000 monsters that cannot fall, at the fastest rows>";
// Twice the values that the reader takes of one text.
constexpr int kPastTheReader = 2 * Node::kMostNodes;
constexpr int kManyKeyCount = 100'000;
constexpr int kFewKeyCount = 1'000;  // What the many keys' cost is measured against, per key.
constexpr int kFewKeyTries = 5;      // Of which the quickest counts.
// A cost that grows with the square of its size is a hundred times this from the few keys to the
// many; one in proportion to its size is about one.
constexpr double kMostCostPerKey = 10;
constexpr int kFloodWaves = 30;
constexpr float kFloodTime = 300;  // Game seconds, at most, for every wave to come.
constexpr float kFloodLinger = 2;  // After the last one has.
constexpr int kFullLane = 50;      // The last frames of the battle, whose middle is the measure.
// Times that middle, for any frame of the flood or its end. Taking down a monster costs a few of
// its steps, but a frame that takes down the lane in time that grows with the square of its
// monsters costs a hundred times more.
constexpr double kMostFrameCost = 30;
constexpr double kFastFrame = 0.05;  // Seconds: a frame this quick is never slow.

constexpr char kBattleScreen[] = "GamingPanel";
constexpr char kRollButton[] = "ChoosePanel/Choose/RollBtn";
constexpr char kPathStep[] = " > ";                  // Between the keys that lead into a template.
constexpr const char* kSceneFolders[] = {"Scenes"};  // Templates too, beside the workbench's.

const char* ModeName(Mode mode) { return mode == Mode::Edit ? "edit" : "play"; }

Node ValueOf(const std::string& yaml) {
  return yaml == kNone ? Node{} : Node::Parse(yaml, "sweep");
}

// The watchdog's view of the main thread. Steps are timed by the processor time that the thread
// has had, which other work on the machine does not lengthen.
struct Watch {
  clockid_t clock = CLOCK_THREAD_CPUTIME_ID;  // The main thread's, once there is a watchdog.
  std::atomic<std::int64_t> stepStart{0};     // In nanoseconds of that clock; 0 between steps.
  std::atomic<std::int64_t> steps{0};         // Begun so far, so that a long case shows life.
  std::atomic<const char*> what{""};
  // A heavy case judges its own steps, by how they compare, and is only watched for a freeze.
  std::atomic<double> slowStep{Watchdog::kSlowStep};
  std::atomic<long> mostMemory{Watchdog::kMostMemory};
  std::function<void(const Finding&)> emit;
  std::function<void()> alive;
};
Watch gWatch;

std::int64_t Now() {
  timespec now{};
  clock_gettime(gWatch.clock, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

long ResidentBytes() {
  const int file = open("/proc/self/statm", O_RDONLY);
  if (file < 0) return 0;
  char text[128] = {};
  const ssize_t length = read(file, text, sizeof text - 1);
  close(file);
  if (length <= 0) return 0;
  long size = 0, resident = 0;
  if (std::sscanf(text, "%ld %ld", &size, &resident) != 2) return 0;
  return resident * sysconf(_SC_PAGESIZE);
}

class TimedStep {
 public:
  explicit TimedStep(const char* what) {
    gWatch.what = what;
    gWatch.stepStart = Now();
    ++gWatch.steps;
  }
  ~TimedStep() { gWatch.stepStart = 0; }
};

// Steps, and answers an error that escaped the frame, if one did.
std::optional<std::string> Step(TestWorld& world) {
  try {
    TimedStep timed("frame");
    world.Step();
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "not a std::exception";
  }
  return {};
}

bool IsUp() { return static_cast<bool>(Object::Find(Workbench::kToolsObject)); }

// Stores what the player has, as a player who got there would have it. A new player's setup writes
// nothing.
void Apply(const Setup& setup) {
  if (setup.level != 0) GameData::SetCurGameLevel(setup.level);
  if (setup.hero != 0) {
    GameData::SetHeroUnlock(setup.hero);
    GameData::SetCurHeroIndex(setup.hero);
  }
  if (setup.everyTalent) {
    const auto talents = Resources::Load<TalentTreeExcelData>(TalentTreeExcelData::kPath);
    GameData::SetTalentUnlockProgress(talents ? Count(talents->TalentInfos) : 0);
  }
}

// What the world logged while its scene did not come up.
class SceneNotUp : public Error {
 public:
  explicit SceneNotUp(std::vector<std::string> logged)
      : Error(logged.empty() ? "The workbench's scene did not come up"
                             : "The workbench's scene did not come up: " + logged.front()),
        errors(std::move(logged)) {}

  std::vector<std::string> errors;
};

// While it lives, no step of the case is slow but one that freezes, and the case may hold as much
// as a lane of 30,000 monsters takes under the sanitizers. The memory bound stays raised after it:
// what the case took stays with its worker, which runs nothing else (the sanitizers' allocator
// gives little back), so a lower bound would blame the case for memory it has already let go.
class Heavy {
 public:
  Heavy() {
    gWatch.slowStep = std::numeric_limits<double>::infinity();
    gWatch.mostMemory = Watchdog::kMostHeavyMemory;
  }
  ~Heavy() { gWatch.slowStep = Watchdog::kSlowStep; }
};

double Seconds(std::int64_t nanoseconds) { return static_cast<double>(nanoseconds) * 1e-9; }

std::unique_ptr<TestWorld> Open(Workbench::Draft& draft, Mode mode, const Setup& who = {}) {
  WorldSetup setup = draft.Begin(mode);
  setup.seed = kSeed;
  std::unique_ptr<TestWorld> world;
  {
    TimedStep timed("start");
    world = std::make_unique<TestWorld>(std::move(setup));
  }
  // The battle, not the tutorial's, which waits for the player's every move.
  GameData::SetGuideIndex(static_cast<int>(GuideStep::Finished));
  Apply(who);
  for (float time = 0; time < kBoot && !IsUp(); time += kFrame) {
    if (std::optional<std::string> escaped = Step(*world)) throw Error(*escaped);
  }
  if (!IsUp()) throw SceneNotUp(world->TakeErrors());
  return world;
}

using Emit = std::function<void(std::string kind, std::string detail)>;

// As the start button does it, in a frame of its own. A start that raises, or that leaves the
// battle running without its screen, leaves the player with nothing to tap; both are found through
// `find`.
void StartBattle(TestWorld& world, const Emit& find) {
  const Ref<GameMgr> game = GameMgr::Instance();
  if (!game) return;
  {
    TimedStep timed("frame");
    try {
      game->GameStart();
    } catch (const std::exception& failure) {
      find("start", Format("the start raised: {0}", failure.what()));
    }
  }
  if (std::optional<std::string> escaped = Step(world)) {
    return find("escaped", *escaped);
  }
  if (GameMgr::Instance() && GameMgr::Instance()->CurStatus() == EGameStatus::Gaming &&
      !std::ranges::count(Split(OpenScreens(), ' '), kBattleScreen)) {
    find("start", Format("the battle runs without its screen; open: '{0}'", OpenScreens()));
  }
}

// What moves a battle on. Two equal measures in a row are a battle that stood still between them.
struct Progress {
  int status = -1;
  int waves = 0;
  int monsters = 0;
  int alive = 0;
  int heroHealth = 0;
  float positions = 0;

  bool operator==(const Progress&) const = default;
};

Progress Measure() {
  Progress progress;
  if (const Ref<GameMgr> game = GameMgr::Instance()) {
    progress.status = static_cast<int>(game->CurStatus());
  }
  if (const Ref<MonsterMgr> spawner = MonsterMgr::Instance()) {
    progress.waves = spawner->WaveIndex();
    progress.monsters = Count(spawner->AllMonsters());
    progress.alive = spawner->GetAliveMonsterCount();
    for (const Ref<Monster>& monster : spawner->AllMonsters()) {
      if (!monster) continue;
      const Vec3 at = monster->Owner().Position();
      progress.positions += at.x + at.z;
    }
  }
  if (const Ref<LevelMgr> level = LevelMgr::Instance(); level && level->hero) {
    progress.heroHealth = level->hero->CurHP();
  }
  return progress;
}

bool IsPlaying(int status) {
  return status == static_cast<int>(EGameStatus::Gaming) ||
         status == static_cast<int>(EGameStatus::Pause);
}

// The player's finger, which keeps the balls flying at the monsters as the scripted player aims.
// What goes wrong in the player's own reading of the screen is no finding, and is not logged.
void Aim(Tactics& tactics) {
  try {
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Vec3> point = tactics.AimPoint();
    if (!camera || !point) return;
    Input& input = Input::Current();
    const auto kind = input.PointerHeld() ? PointerEvent::Kind::Move : PointerEvent::Kind::Down;
    input.Post({kind, camera->WorldToScreenPoint(*point)});
  } catch (const std::exception&) {
  }
}

// Takes an offer that needs no mixing, or closes the choice when there is none to tap.
void Choose(TestWorld& world, Tactics& tactics) {
  try {
    if (Input::Current().PointerHeld()) world.Release();
    // The reroll first, as a player tries it: without the coins for it, its grey cover takes the
    // tap.
    if (IsShown(kRollButton)) {
      TimedStep timed("frame");
      world.Tap(ScreenPointOf(ObjectAt(kRollButton)));
    }
    std::vector<Ref<ChooseObj>> cards =
        ObjectAt("ChoosePanel/Choose/ChooseGroup").GetAllInChildren<ChooseObj>();
    std::erase_if(cards, [](const Ref<ChooseObj>& card) {
      return card->curChooseType == BulletType::Normal || !CanTap(card->Owner());
    });
    if (!cards.empty()) {
      std::vector<BulletType> offers;
      for (const Ref<ChooseObj>& card : cards) offers.push_back(card->curChooseType);
      TimedStep timed("frame");
      return TapOn(world, At(cards, tactics.PickOffer(offers))->Owner());
    }
  } catch (const std::exception&) {
  }
  if (const Ref<GameMgr> game = GameMgr::Instance()) {
    Guard(game.Get(), [] { BattleWorld::CloseChoice(); });
  }
}

// What a battle must never do, looked at after every frame: a hero that plays on without health,
// and a level passed without a fight, whose waves count as cleared though no monster fell or which
// go by without a monster. Each is found once.
class BattleWatch {
 public:
  explicit BattleWatch(Emit find) : mFind(std::move(find)) {}

  void Look() {
    const Ref<GameMgr> game = GameMgr::Instance();
    const Ref<LevelMgr> level = LevelMgr::Instance();
    if (!game || !level) return;
    const EGameStatus status = game->CurStatus();
    if (!mToldOfHero && level->hero && IsPlaying(static_cast<int>(status))) {
      const int health = level->hero->CurHP(), most = level->hero->MaxHP();
      if (most <= 0 || (health <= 0 && status == EGameStatus::Gaming)) {
        mToldOfHero = true;
        mFind("hero", Format("hero {0} at {1} of {2} health while the battle is {3}",
                             GameData::CurHeroIndex(), health, most,
                             status == EGameStatus::Gaming ? "running" : "paused"));
      }
    }
    std::set<const Monster*> inLane;
    int wave = 0;
    if (const Ref<MonsterMgr> spawner = MonsterMgr::Instance()) {
      wave = spawner->WaveIndex();
      for (const Ref<Monster>& monster : spawner->AllMonsters()) {
        if (monster && !monster->IsDead()) inLane.insert(monster.Get());
      }
    }
    // A monster that leaves the lane has fallen: the lane is left no other way.
    mFallen = mFallen || std::ranges::any_of(mInLane, [&](const Monster* monster) {
                return !inLane.contains(monster);
              });
    const bool entered = std::ranges::any_of(
        inLane, [&](const Monster* monster) { return !mInLane.contains(monster); });
    mInLane = std::move(inLane);

    const bool cleared = level->CurWaveIndex() > 0 || status == EGameStatus::Complete;
    if (cleared && !mFallen) {
      TellOfFight(Format("{0} of {1} waves counted cleared, status {2}, and no monster fell",
                         level->CurWaveIndex(), level->MaxWaveAmount(), static_cast<int>(status)));
    }
    if (wave > mWave && !mEnteredInWave) {
      TellOfFight(Format("wave {0} went by, and no monster came with it", wave));
    }
    if (wave != mWave) {
      mWave = wave;
      mEnteredInWave = entered;
    } else {
      mEnteredInWave = mEnteredInWave || entered;
    }
  }

 private:
  void TellOfFight(std::string detail) {
    if (!std::exchange(mToldOfFight, true)) mFind("unfought", std::move(detail));
  }

  Emit mFind;
  std::set<const Monster*> mInLane;
  int mWave = 0;                // The spawner's.
  bool mEnteredInWave = false;  // Whether a monster has come since that wave began.
  bool mFallen = false;
  bool mToldOfHero = false;
  bool mToldOfFight = false;
};

// How a battle ended its play.
struct Played {
  // How long the battle stood still at the end, or nothing once it has ended or an error escaped.
  std::optional<float> still;
  // The last error, if one came in the last kStill seconds and the battle stood still through them.
  std::optional<std::string> stillLogging;
};

// Plays on for `seconds`, aiming and taking what is offered between waves. The errors logged go to
// `errors`.
Played Play(TestWorld& world, float seconds, BattleWatch& watch, const Emit& find,
            std::vector<std::string>& errors) {
  Tactics tactics(kSeed);
  Progress last = Measure();
  float changed = 0;
  float lastError = -1;  // When the last error came; -1 before any.
  float nextAim = 0;
  float choosing = -1;  // Since when the choice has been open; -1 while it is not.
  float time = 0;
  for (; time < seconds; time += kFrame) {
    const std::optional<std::string> escaped = Step(world);
    for (std::string& error : world.TakeErrors()) {
      errors.push_back(std::move(error));
      lastError = time;
    }
    if (escaped) {
      find("escaped", *escaped);
      return {};
    }
    watch.Look();
    const Ref<GameMgr> game = GameMgr::Instance();
    if (game && game->CurStatus() == EGameStatus::Pause) {
      if (choosing < 0) choosing = time;
      if (time - choosing > kLooking) {
        Choose(world, tactics);
        choosing = -1;
      }
    } else if (game && game->CurStatus() == EGameStatus::Gaming && time >= nextAim) {
      Aim(tactics);
      nextAim = time + tactics.ReactionTime();
    }
    const Progress now = Measure();
    if (!(now == last)) {
      last = now;
      changed = time;
    }
    if (now.status == static_cast<int>(EGameStatus::Fail) ||
        now.status == static_cast<int>(EGameStatus::Complete)) {
      return {};
    }
  }
  Played played{time - changed};
  if (lastError >= 0 && lastError >= std::max(changed, time - kStill)) {
    played.stillLogging = errors.back();
  }
  return played;
}

// What the engine logs of an exception that a frame's hook, a button or a change let out.
bool IsRaised(const std::string& error) {
  static const std::regex kRaised(R"(^(\w+ on )?'[^']*': )");
  return std::regex_search(error, kRaised);
}

Component* FindLive(const std::string& type) {
  Component* found = nullptr;
  World::Current().GetScene().Top().Walk(Inactive::Include, [&](const Object& object) {
    for (const auto& component : object.Components()) {
      if (!found && component->Type().description.name == type) found = component.get();
    }
  });
  return found;
}

std::vector<std::string> LiveTypes() {
  std::vector<std::string> types;
  World::Current().GetScene().Top().Walk(Inactive::Include, [&](const Object& object) {
    for (const auto& component : object.Components()) {
      const std::string& name = component->Type().description.name;
      if (std::ranges::find(types, name) == types.end()) types.push_back(name);
    }
  });
  return types;
}

// Every file of each kind, in the order a player meets them: the waves of levels 1 to 10 first.
std::vector<std::string> TablePaths(const Workbench::DataAssetKind& kind) {
  std::vector<std::string> paths = kind.Paths();
  std::ranges::sort(paths, [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return paths;
}

using Add = std::function<void(const std::string& path, const char* value)>;

// Each value to try in `value`, a setting of `type`, and in what it holds. Of a list, the first
// item stands for the rest. `typed` asks for the texts typed into a number's box instead, into each
// whole or real number that a box of its own shows.
void AddValues(const ValueType& type, const Node& value, const std::string& path, const Add& add,
               bool typed = false) {
  using Kind = ValueType::Kind;
  if (typed && (type.kind == Kind::Int || type.kind == Kind::Float)) {
    for (const char* text : kTyped) add(path, (kTypedMark + std::string(text)).c_str());
    return;
  }
  switch (type.kind) {
    case Kind::Int:
      for (const char* number : kInts) add(path, number);
      return;
    case Kind::Float:
    case Kind::Vector:  // One number stands for every axis.
      if (!typed) {
        for (const char* number : kFloats) add(path, number);
      }
      return;
    case Kind::Text:
      if (!typed && !value.text.empty()) add(path, kEmptyText);
      return;
    case Kind::List:
      if (value.children.empty()) return;
      if (!typed) add(path, kEmptyList);
      if (!typed && value.children.size() >= 2) add(path, kCutShort);
      AddValues(*type.element, value.children.front(), path + "/0", add, typed);
      return;
    case Kind::Record:
      for (const Setting& field : type.fields->settings) {
        const Node* inner = value.Find(field.name);
        if (inner) AddValues(*field.type, *inner, path + "/" + std::string(field.name), add, typed);
      }
      return;
    case Kind::Other:  // A reference, a resource, or a value with a form of its own.
      if (!typed && !value.IsNone()) add(path, kNone);
      return;
    case Kind::Bool:
    case Kind::Color:
    case Kind::Enum:
      return;  // Nothing a designer can overrun or empty.
  }
}

// Who plays a table's row, or nothing for a row that is not tried.
using Rows = std::function<std::optional<Setup>(int index, const Node& row)>;

// Of a component, every setting; of a table, whose settings are lists of rows, every row that
// `rows` takes, played by whom it names, and each field of the row left out, as a row given as text
// without it.
void AddSettingCases(Workbench::Subject& subject, const Case& base, const Rows& rows,
                     std::vector<Case>& cases, bool typed = false) {
  for (const Setting& setting : subject.description.settings) {
    const auto adder = [&](const Setup& who) -> Add {
      return [&, who](const std::string& path, const char* value) {
        Case c = base;
        c.setting = setting.name;
        c.path = path;
        c.value = value;
        c.setup = who;
        cases.push_back(std::move(c));
      };
    };
    const Node value = subject.Read(setting);
    if (!rows || setting.type->kind != ValueType::Kind::List) {
      AddValues(*setting.type, value, "", adder(base.setup), typed);
      continue;
    }
    if (!typed && !value.children.empty()) adder(base.setup)("", kEmptyList);
    const ValueType& row = *setting.type->element;
    for (int i = 0; i < Count(value.children); ++i) {
      const std::optional<Setup> who = rows(i, value.children[i]);
      if (!who) continue;
      const std::string path = "/" + ToText(i);
      const Add add = adder(*who);
      AddValues(row, value.children[i], path, add, typed);
      if (typed || row.kind != ValueType::Kind::Record) continue;
      for (const Setting& field : row.fields->settings) {
        if (value.children[i].Find(field.name)) add(path + "/" + std::string(field.name), kLeftOut);
      }
    }
  }
}

void AddComponentCases(Workbench::Draft& draft, Mode mode, const std::string& where,
                       std::vector<Case>& cases) {
  for (const std::string& type : LiveTypes()) {
    Workbench::ComponentSubject subject(*FindLive(type), draft);
    AddSettingCases(subject, {mode, where, type}, {}, cases);
    AddSettingCases(subject, {mode, where, type}, {}, cases, true);
  }
}

// Who plays each row of a table of that kind: a wave in its level, a hero as the hero chosen, a
// talent with all of them bought. Past the first table's levels, a player who got there has bought
// the talents, and a hero without them falls within the play from level 26 on. A running battle
// plays on with the waves it started with, so while playing only the first level's waves are tried,
// in its battle, as a stand-in for the rest.
Rows RowsOf(const Workbench::DataAssetKind& kind, Mode mode) {
  if (&kind.type == &ResourceTypeOf<MonsterCreateExcelData>()) {
    return [mode](int, const Node& row) -> std::optional<Setup> {
      const Node* level = row.Find("Level");
      const std::optional<int> number = level ? ParseInt(level->text) : std::nullopt;
      if (!number || *number < 1 || (mode == Mode::Play && *number != 1)) return {};
      return Setup{.level = *number - 1,
                   .everyTalent = *number > MonsterCreateExcelData::kLevelsPerTable};
    };
  }
  if (&kind.type == &ResourceTypeOf<HeroInfoExcelData>()) {
    return [](int index, const Node&) -> std::optional<Setup> { return Setup{.hero = index}; };
  }
  if (&kind.type == &ResourceTypeOf<TalentTreeExcelData>()) {
    return [](int, const Node&) -> std::optional<Setup> { return Setup{.everyTalent = true}; };
  }
  return [](int, const Node&) -> std::optional<Setup> { return Setup{}; };
}

void AddTableCases(Workbench::Draft& draft, std::vector<Case>& cases) {
  for (const Workbench::DataAssetKind& kind : Workbench::DataAssetKinds()) {
    for (const std::string& path : TablePaths(kind)) {
      Workbench::AssetSubject subject(kind, path, draft);
      for (const Mode mode : {Mode::Edit, Mode::Play}) {
        AddSettingCases(subject, {mode, "table", path}, RowsOf(kind, mode), cases);
        // A typed number reads the same in every row: the first row of the first table stands
        // for the rest.
        if (path != TablePaths(kind).front()) continue;
        const Rows rows = RowsOf(kind, mode);
        const Rows first = [&rows](int index, const Node& row) -> std::optional<Setup> {
          return index == 0 ? rows(index, row) : std::nullopt;
        };
        AddSettingCases(subject, {mode, "table", path}, first, cases, true);
      }
    }
  }
}

// The table's list of rows.
const Setting* RowsSetting(const Description& description) {
  for (const Setting& setting : description.settings) {
    if (setting.type->kind == ValueType::Kind::List && setting.type->element->fields) {
      return &setting;
    }
  }
  return nullptr;
}

// Of each table, its rows copied past what the reader takes; one row typed with a great many keys;
// and a level's waves flooded to every limit, played until the last has come, and then home.
void AddHeavyCases(std::vector<Case>& cases) {
  for (const Workbench::DataAssetKind& kind : Workbench::DataAssetKinds()) {
    const Setting* rows = RowsSetting(kind.description);
    if (!rows) continue;
    const std::string path = TablePaths(kind).front();
    cases.push_back({Mode::Edit, "table", path, std::string(rows->name), "", kPastTheCaps});
    if (&kind == &Workbench::DataAssetKinds().front()) {
      cases.push_back({Mode::Edit, "table", path, std::string(rows->name), "/0", kManyKeys});
    }
  }
  cases.push_back(
      {Mode::Edit, "flood", MonsterCreateExcelData::PathOf(1), "MonsterCreateInfos", "", kFlooded});
}

const ComponentType* ComponentTypeNamed(std::string_view name) {
  for (const ComponentType* type : RegisteredComponentTypes()) {
    if (type->description.name == name) return type;
  }
  return nullptr;
}

// Of an object in a template's file and of every child below it, each required setting that the
// file gives.
void AddLeftOut(const Case& base, const Node& object, const std::string& keys,
                std::vector<Case>& cases) {
  for (const Node& entry : object.children) {
    const ComponentType* type = ComponentTypeNamed(entry.key);
    if (!type || !entry.IsMap()) continue;
    for (const Setting& setting : type->description.settings) {
      if (setting.required == 0 || !entry.Find(setting.name)) continue;
      Case c = base;
      c.setting = entry.key + "." + std::string(setting.name);
      c.path = keys;
      c.value = kLeftOut;
      cases.push_back(std::move(c));
    }
  }
  if (const Node* children = object.Find("children")) {
    for (const Node& child : children->children) {
      AddLeftOut(base, child, keys.empty() ? child.key : keys + kPathStep + child.key, cases);
    }
  }
}

std::vector<std::string> AllTemplatePaths() {
  std::vector<std::string> paths = Workbench::TemplatePaths();
  for (const char* folder : kSceneFolders) {
    std::ranges::move(Resources::List(folder, ".yaml"), std::back_inserter(paths));
  }
  return paths;
}

Node TemplateText(const std::string& path) {
  const std::optional<std::string> file = Resources::Locate(path + ".yaml");
  if (!file) throw Error(Format("There is no template {0}", path));
  return Node::FromFile(*file);
}

// A template's text is written while editing, and the next world reads it.
void AddTemplateCases(std::vector<Case>& cases) {
  for (const std::string& path : AllTemplatePaths()) {
    AddLeftOut({Mode::Edit, "template", path}, TemplateText(path), "", cases);
  }
}

// Where `path` leads inside `root`; null when it leads nowhere.
Node* Within(Node& root, const std::string& path) {
  Node* node = &root;
  for (const std::string& step : Split(path, '/')) {
    if (step.empty()) continue;
    if (node->IsList()) {
      const std::optional<int> index = ParseInt(step);
      if (!index || *index < 0 || *index >= Count(node->children)) return nullptr;
      node = &node->children[*index];
    } else {
      const auto found = std::ranges::find(node->children, step, &Node::key);
      if (found == node->children.end()) return nullptr;
      node = &*found;
    }
  }
  return node;
}

// Takes out the last step of `path`, a field of the record that the rest leads to.
bool LeaveOut(Node& root, const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return false;
  Node* record = Within(root, path.substr(0, slash));
  if (!record) return false;
  return std::erase_if(record->children,
                       [&](const Node& field) { return field.key == path.substr(slash + 1); }) > 0;
}

Node* EntryOf(Node& map, std::string_view key) {
  const auto found = std::ranges::find(map.children, key, &Node::key);
  return found == map.children.end() ? nullptr : &*found;
}

std::vector<std::string> SplitOn(const std::string& text, std::string_view separator) {
  std::vector<std::string> parts;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(separator, at);
    parts.push_back(text.substr(at, end - at));
    if (end == std::string::npos) return parts;
    at = end + separator.size();
  }
}

// Writes the template's text without the setting, as a designer who left it out would.
void EnterTemplate(const Case& c, Workbench::Draft& draft) {
  Node text = TemplateText(c.subject);
  Node* object = &text;
  if (!c.path.empty()) {
    for (const std::string& key : SplitOn(c.path, kPathStep)) {
      Node* children = EntryOf(*object, "children");
      object = children ? EntryOf(*children, key) : nullptr;
      if (!object) throw Error(Format("{0} has no object {1}", c.subject, c.path));
    }
  }
  const std::vector<std::string> names = Split(c.setting, '.');
  if (Count(names) != 2 || !LeaveOut(*object, names[0] + "/" + names[1])) {
    throw Error(Format("{0} gives no {1} at '{2}'", c.subject, c.setting, c.path));
  }
  TimedStep timed("change");
  draft.KeepAsset(c.subject, text);
}

bool IsTyped(const Case& c) { return c.value.starts_with(kTypedMark); }
std::string TypedText(const Case& c) { return c.value.substr(std::string_view(kTypedMark).size()); }

std::unique_ptr<Workbench::Subject> SubjectOf(const Case& c, Workbench::Draft& draft) {
  if (c.where == "table" || c.where == "flood") {
    const Workbench::DataAssetKind* kind = Workbench::DataAssetKindOf(c.subject);
    if (!kind) throw Error(Format("No table holds {0}", c.subject));
    return std::make_unique<Workbench::AssetSubject>(*kind, c.subject, draft);
  }
  Component* component = FindLive(c.subject);
  if (!component) throw Error(Format("There is no {0} now", c.subject));
  return std::make_unique<Workbench::ComponentSubject>(*component, draft);
}

const Setting& SettingOf(const Case& c, const Workbench::Subject& subject) {
  const Setting* setting = subject.description.FindSetting(c.setting);
  if (!setting) throw Error(Format("{0} has no setting {1}", c.subject, c.setting));
  return *setting;
}

using Note = std::function<void(std::string figure)>;

// The nodes that the reader makes of it: a map's keys are nodes too.
int NodesIn(const Node& node) {
  int nodes = 1;
  for (const Node& child : node.children) nodes += NodesIn(child) + (node.IsMap() ? 1 : 0);
  return nodes;
}

// The row's text with keys added, until it holds `keys`, as a designer could paste it.
std::string RowWithKeys(const Node& row, int keys) {
  Node many = row;
  for (int key = Count(many.children); key < keys; ++key) {
    many.Add(Format("Key{0}", key), Node::Scalar("0"));
  }
  return many.ToYaml();
}

// Reads the text as the inspector reads a row typed as text: what it cannot read is logged, naming
// the setting. Answers the processor time it took, and the row, if it was read.
std::pair<double, std::optional<Node>> ReadTyped(const std::string& text, const std::string& name) {
  std::optional<Node> row;
  const std::int64_t start = Now();
  {
    TimedStep timed("read");
    Guard(nullptr, [&] { row = Node::Parse(text, name); });
  }
  return {Seconds(Now() - start), std::move(row)};
}

// The row of many keys must cost, per key, about what a row of a few costs.
std::optional<Node> ReadManyKeys(const Case& c, const Node& row, const Emit& find,
                                 const Note& note) {
  const std::string name = Format("{0}.{1}", c.subject, c.setting);
  double few = 0;
  for (int tries = 0; tries < kFewKeyTries; ++tries) {
    const double seconds = ReadTyped(RowWithKeys(row, kFewKeyCount), name).first;
    few = tries == 0 ? seconds : std::min(few, seconds);
  }
  const std::string text = RowWithKeys(row, kManyKeyCount);
  auto [many, read] = ReadTyped(text, name);
  const double ratio = (many / kManyKeyCount) / std::max(few / kFewKeyCount, 1e-12);
  note(Format("a row of {0} keys ({1} KB) read in {2} ms, {3} times the cost per key of {4} keys",
              kManyKeyCount, text.size() >> 10, RoundToInt(many * 1000), RoundToInt(ratio),
              kFewKeyCount));
  if (ratio > kMostCostPerKey) {
    find("slow", Format("a row of {0} keys cost {1} times as much per key as one of {2}",
                        kManyKeyCount, RoundToInt(ratio), kFewKeyCount));
  }
  return read;
}

const Setting& SettingNamed(const Workbench::Subject& subject, std::string_view name) {
  const Setting* setting = subject.description.FindSetting(name);
  if (!setting) throw Error(Format("{0} has no setting {1}", subject.description.name, name));
  return *setting;
}

const Setting::Bounds& LimitsOf(const Description& description, std::string_view name) {
  const Setting* setting = description.FindSetting(name);
  if (!setting || !setting->limits) throw Error(Format("{0} has no limits", name));
  return *setting->limits;
}

// The first hero with the most health and armour, so that the lane fills before it falls.
void EnterSturdyHero(Workbench::Draft& draft) {
  const Workbench::DataAssetKind* kind = Workbench::DataAssetKindOf(HeroInfoExcelData::kPath);
  if (!kind) throw Error(Format("No table holds {0}", HeroInfoExcelData::kPath));
  Workbench::AssetSubject heroes(*kind, HeroInfoExcelData::kPath, draft);
  const Setting* rows = RowsSetting(heroes.description);
  if (!rows) throw Error(Format("{0} has no rows", HeroInfoExcelData::kPath));
  Node value = heroes.Read(*rows);
  if (value.children.empty()) throw Error(Format("{0} has no heroes", HeroInfoExcelData::kPath));
  for (const char* stat : {"HpArray", "ArmorArray"}) {
    Node* levels = EntryOf(value.children.front(), stat);
    if (!levels) throw Error(Format("The first hero has no {0}", stat));
    const std::string most = ToText(LimitsOf(*rows->type->element->fields, stat).max);
    for (Node& level : levels->children) level.text = most;
  }
  heroes.Change(*rows, value);
}

// The fastest rows that the spawner takes, and the first level's waves all alike: as many monsters
// as a wave may send, with the most health, no attack and no wait, of the first level's first id.
void EnterFlood(const Case& c, Workbench::Draft& draft) {
  Component* spawner = FindLive("MonsterMgr");
  if (!spawner) throw Error("There is no MonsterMgr now");
  Workbench::ComponentSubject spawning(*spawner, draft);
  const Setting& speed = SettingNamed(spawning, "monsterMoveSpeed");
  spawning.Change(speed, Node::Scalar(ToText(speed.limits->max)));
  EnterSturdyHero(draft);

  const std::unique_ptr<Workbench::Subject> waves = SubjectOf(c, draft);
  const Setting& rows = SettingOf(c, *waves);
  const Description& wave = *rows.type->element->fields;
  const auto most = [&](std::string_view field) { return ToText(LimitsOf(wave, field).max); };
  const auto least = [&](std::string_view field) { return ToText(LimitsOf(wave, field).min); };
  const auto one = [](std::string text) {
    Node list = Node::List();
    list.children.push_back(Node::Scalar(std::move(text)));
    return list;
  };
  Node value = waves->Read(rows);
  if (value.children.empty()) throw Error(Format("{0} has no waves", c.subject));
  Node flood = value.children.front();
  const Node* ids = flood.Find("CreateMonsterId");
  if (!ids || ids->children.empty()) throw Error(Format("{0} names no monster", c.subject));
  const std::string id = ids->children.front().text;
  for (Node& field : flood.children) {
    const std::string key = field.key;
    if (key == "MonsterAmount") field = Node::Scalar(most(key));
    if (key == "NextWaveTime") field = Node::Scalar(least(key));
    if (key == "CreateMonsterId") field = one(id);
    if (key == "CreateMonsterCount" || key == "CreateMonsterHp") field = one(most(key));
    if (key == "CreateMonsterAttack") field = one(least(key));
    field.key = key;
  }
  const std::string level = flood.Find("Level")->text;
  std::erase_if(value.children, [&](const Node& row) {
    const Node* of = row.Find("Level");
    return of && of->text == level;
  });
  value.children.insert(value.children.begin(), kFloodWaves, flood);
  TimedStep timed("change");
  waves->Change(rows, value);
}

// Makes the change as the inspector does: the setting's whole value, with one part replaced or
// left out. A typed text goes as the one scalar that the box gives.
void Enter(const Case& c, Workbench::Draft& draft, const Emit& find, const Note& note) {
  if (c.where == "template") return EnterTemplate(c, draft);
  if (c.where == "flood") return EnterFlood(c, draft);
  const std::unique_ptr<Workbench::Subject> subject = SubjectOf(c, draft);
  const Setting* setting = &SettingOf(c, *subject);
  Node value = subject->Read(*setting);
  if (c.value == kPastTheCaps) {
    if (value.children.empty()) throw Error(Format("{0}.{1} has no rows", c.subject, c.setting));
    const Node row = value.children.front();
    value.children.assign(kPastTheReader / NodesIn(row) + 1, row);
  } else if (c.value == kManyKeys) {
    Node* row = Within(value, c.path);
    if (!row) throw Error(Format("{0}.{1} holds nothing at {2}", c.subject, c.setting, c.path));
    std::optional<Node> read = ReadManyKeys(c, *row, find, note);
    if (!read) return;  // Refused, as its error says.
    std::string key = row->key;
    *row = std::move(*read);
    row->key = std::move(key);
  } else if (c.value == kCutShort) {
    Node* list = Within(value, c.path);
    if (!list || list->children.empty()) {
      throw Error(Format("{0}.{1} holds no list at {2}", c.subject, c.setting, c.path));
    }
    list->children.pop_back();
  } else if (c.value == kLeftOut) {
    if (!LeaveOut(value, c.path)) {
      throw Error(Format("{0}.{1} holds nothing at {2}", c.subject, c.setting, c.path));
    }
  } else {
    Node* part = Within(value, c.path);
    if (!part) throw Error(Format("{0}.{1} holds nothing at {2}", c.subject, c.setting, c.path));
    std::string key = part->key;
    *part = IsTyped(c) ? Node::Scalar(TypedText(c)) : ValueOf(c.value);
    part->key = std::move(key);
  }
  TimedStep timed("change");
  subject->Change(*setting, value);
}

// The number that a typed text means, if it is one that a number can hold: all of it read, and
// finite.
std::optional<double> NumberIn(const std::string& text) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return {};
  char* end = nullptr;
  errno = 0;
  const double number = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(number)) return {};
  return number;
}

bool SameNumber(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b)); }

// A typed number must be taken as the number that the setting's type holds, or refused with one
// error that names the setting and what was typed. Of a table's row, the field is named; a
// refusal by the limits may name the number that was read, if that is the number typed.
void JudgeTyped(const Case& c, Workbench::Draft& draft, const std::vector<std::string>& refusals,
                const Emit& find) {
  const std::string text = TypedText(c);
  const std::optional<double> meant = NumberIn(text);
  const std::vector<std::string> steps = Split(c.path, '/');
  const auto field = std::ranges::find_if(
      steps.rbegin(), steps.rend(),
      [](const std::string& step) { return !step.empty() && !ParseInt(step); });
  const std::string name = field == steps.rend() ? Format("{0}.{1}", c.subject, c.setting) : *field;
  if (!refusals.empty()) {
    const std::string& error = refusals.front();
    const auto limit = error.rfind("cannot be ");
    const std::optional<double> named =
        limit == std::string::npos ? std::nullopt : NumberIn(error.substr(limit + 10));
    const bool namesText = Contains(error, text) || (meant && named && SameNumber(*named, *meant));
    if (Count(refusals) > 1 || !Contains(error, name) || !namesText) {
      find("typed", Format("'{0}' was refused with {1} error{2}, the first: {3}", text,
                           Count(refusals), Count(refusals) == 1 ? "" : "s", error));
    }
    return;
  }
  const std::unique_ptr<Workbench::Subject> subject = SubjectOf(c, draft);
  Node value = subject->Read(SettingOf(c, *subject));
  const Node* part = Within(value, c.path);
  const std::string taken = part ? part->text : "nothing";
  const std::optional<double> got = part ? NumberIn(part->text) : std::nullopt;
  if (!meant || !got || !SameNumber(*got, *meant)) {
    find("typed", Format("'{0}' was taken as {1}", text, taken));
  }
}

// Runs every command of the workbench, one after another, each followed by a frame as the
// workbench gives it. An error that gets out of one, or that a guard catches during it or its
// frame, is found; an error that says what is missing is the command's answer. `raised` holds the
// errors that were raised before, which the battle's frames may raise again: they are not the
// commands'.
void RunEveryCommand(TestWorld& world, Workbench::Draft& draft, std::set<std::string>& raised,
                     const Emit& find) {
  world.TakeErrors();
  for (const Workbench::CommandName& command : Workbench::ListCommands()) {
    const std::string name = command.first + " " + command.second;
    try {
      TimedStep timed("command");
      Workbench::RunCommand(command, draft);
    } catch (const std::exception& failure) {
      find("command", Format("{0}: raised {1}", name, failure.what()));
    }
    if (std::optional<std::string> escaped = Step(world)) {
      find("command", Format("{0}: the next frame raised {1}", name, *escaped));
    }
    for (const std::string& error : world.TakeErrors()) {
      if (IsRaised(error) && raised.insert(error).second) {
        find("command", Format("{0}: {1}", name, error));
      }
    }
  }
}

// ---- The screens, opened and pressed after an accepted case as a player would.

constexpr float kTapWait = 1;      // Seconds of game time for a button to come within reach.
constexpr float kHomeTime = 10;    // For the battle's way home, its end screen's wait included.
constexpr int kRich = 10'000'000;  // Coins and diamonds, so that every price can be paid.

constexpr int kMostUpgrades = 30;  // Presses of a hero's upgrade, past the top of every table.
constexpr const char* kHeroPageButtons[] = {
    "SpecialSkill1", "SpecialSkill2", "SpecialSkill3", "PurchaseBtn", "UpgradeBtn", "SelectBtn",
    "Possessions/Stamina/AddBtn", "Possessions/Diamond/AddBtn", "Possessions/Coin/AddBtn",
    // Away to the next hero and back, so that the rest is pressed for the hero the card showed.
    "NextBtn", "LastBtn", "LastBtn", "NextBtn"};
constexpr const char* kMenuButtons[] = {
    "MainPanel/Bottom/Shop", "MainPanel/Bottom/Trophies", "MainPanel/Possessions/Stamina/AddBtn",
    "MainPanel/Possessions/Diamond/AddBtn", "MainPanel/Possessions/Coin/AddBtn"};

// Presses the buttons of the screens in turn, and finds an error that gets out of one.
class Tour {
 public:
  // `hero` is the one whose row the case is about, who is taken to the top of its table.
  Tour(TestWorld& world, int hero, std::set<std::string>& raised, const Emit& find)
      : mWorld(world), mHero(hero), mRaised(raised), mFind(find) {}

  void Run() {
    if (!GoHome()) return;
    GameData::SetPlayerMoney(kRich);
    GameData::SetPlayerDiamond(kRich);
    for (const char* button : kMenuButtons) Press(button);
    if (Press(kHeroesTab)) {
      const int cards = IsShown("HeroPanel/英雄界面")
                            ? Count(ObjectAt("HeroPanel/英雄界面").GetAllInChildren<HeroCard>())
                            : 0;
      for (int hero = 0; hero < cards; ++hero) ShowHero(hero);
    }
    if (Press(kTalentsTab)) {
      Press(kTalentButton);
      Press(kTalentButton);
    }
    Press(kBattleTab);
  }

 private:
  // From wherever the play left the battle, by its buttons: the choice's, the end screen's, or the
  // battle screen's, whose speed and pause are pressed on the way. Answers whether the menus came.
  bool GoHome() {
    bool choiceSeen = false, hudSeen = false;
    for (float time = 0; time < kHomeTime; time += kFrame) {
      if (IsShown("MainPanel") && GameMgr::Instance() &&
          GameMgr::Instance()->CurStatus() == EGameStatus::None) {
        return true;
      }
      if (IsShown("ChoosePanel") && !std::exchange(choiceSeen, true)) {
        Press(kRollButton);
        if (!PressAnOffer()) Guard(GameMgr::Instance().Get(), [] { BattleWorld::CloseChoice(); });
      } else if (IsShown(kPauseButton) && !IsShown("ChoosePanel") &&
                 !std::exchange(hudSeen, true)) {
        for (int press = 0; press < 3; ++press) Press("GamingPanel/InformationPanel/Speed");
        Press(kPauseButton);
        Press("GamingPanel/PauseGamePage/ContinueBtn");
      }
      for (const char* way :
           {"GameCompletePanel/ContinueBtn", "GameFailPanel/RetryBtn", kHomeButton, kPauseButton}) {
        if (Tappable(way)) {
          Press(way);
          break;
        }
      }
      if (const std::optional<std::string> escaped = Step(mWorld)) {
        mFind("escaped", Format("on the way home: {0}", *escaped));
        return false;
      }
      Hear("on the way home");
    }
    return false;
  }

  // An offer that needs no mixing, as the player's pick would be.
  bool PressAnOffer() {
    if (!IsShown("ChoosePanel/Choose/ChooseGroup")) return false;
    for (const Ref<ChooseObj>& card :
         ObjectAt("ChoosePanel/Choose/ChooseGroup").GetAllInChildren<ChooseObj>()) {
      if (card->curChooseType != BulletType::Normal && CanTap(card->Owner())) {
        return Press(card->Owner().Path().substr(std::string_view("Canvas/").size()));
      }
    }
    return false;
  }

  // The hero's card, then every button of the page that it opens, and back. Only the case's own
  // hero is upgraded on to the top of its table, since every store write is synced: a change of
  // another hero's row is played with that hero.
  void ShowHero(int hero) {
    if (!Press(Card(hero))) return;
    for (const char* button : kHeroPageButtons) {
      Press(OnInfoPage(button));
      if (std::string_view(button).starts_with("SpecialSkill")) Press("HeroPanel/角色属性页");
    }
    for (int press = 0; hero == mHero && press < kMostUpgrades; ++press) {
      const int level = GameData::GetHeroLevel(hero);
      if (!Press(OnInfoPage("UpgradeBtn")) || GameData::GetHeroLevel(hero) == level) break;
    }
    Press(OnInfoPage("BackBtn"));
  }

  static bool Tappable(std::string_view path) { return IsShown(path) && CanTap(ObjectAt(path)); }

  // Presses it once it can be reached, if it is shown. Answers whether it was pressed.
  bool Press(const std::string& path) {
    if (!IsShown(path)) return false;
    if (!Tappable(path) && !mWorld.RunUntil([&] { return Tappable(path); }, kTapWait)) {
      return false;
    }
    try {
      TimedStep timed("frame");
      TapOn(mWorld, path);
    } catch (const std::exception& failure) {
      mFind("button", Format("{0}: a frame of the press raised {1}", path, failure.what()));
    }
    Hear(path);
    return true;
  }

  // Each error once, though every button that reads the same list raises it.
  void Hear(const std::string& what) {
    static const std::regex kWhose(R"(^(\w+ on )?'[^']*': )");
    for (const std::string& error : mWorld.TakeErrors()) {
      if (IsRaised(error) && mRaised.insert(std::regex_replace(error, kWhose, "")).second) {
        mFind("button", Format("{0}: {1}", what, error));
      }
    }
  }

  TestWorld& mWorld;
  int mHero;
  std::set<std::string>& mRaised;
  const Emit& mFind;
};

}  // namespace

std::string Setup::Text() const {
  std::vector<std::string> parts;
  if (level != 0) parts.push_back(Format("level {0}", SaturatingAdd(level, 1)));
  if (hero != 0) parts.push_back(Format("hero {0}", hero));
  if (everyTalent) parts.push_back("every talent");
  return Join(parts, ", ");
}

Setup Setup::FromText(std::string_view text) {
  Setup setup;
  for (const std::string& part : SplitOn(std::string(text), ", ")) {
    if (part == "every talent") {
      setup.everyTalent = true;
    } else if (part.starts_with("level ")) {
      setup.level = ParseInt(part.substr(6)).value_or(1) - 1;
    } else if (part.starts_with("hero ")) {
      setup.hero = ParseInt(part.substr(5)).value_or(0);
    } else if (!part.empty()) {
      throw Error(Format("Not a setup: {0}", text));
    }
  }
  return setup;
}

std::string Case::Line() const {
  return Join(
      std::vector<std::string>{ModeName(mode), where, subject, setting, path, value, setup.Text()},
      "\t");
}

Case Case::FromLine(std::string_view line) {
  const std::vector<std::string> fields = Split(line, '\t');
  if (Count(fields) != 7) throw Error(Format("Not a case: {0}", line));
  return {fields[0] == "edit" ? Mode::Edit : Mode::Play,
          fields[1],
          fields[2],
          fields[3],
          fields[4],
          fields[5],
          Setup::FromText(fields[6])};
}

bool Case::IsHeavy() const {
  return value == kPastTheCaps || value == kManyKeys || value == kFlooded;
}

std::string Case::Name() const {
  const std::string who = setup == Setup{} ? "" : Format(" ({0})", setup.Text());
  if (IsBaseline()) return Format("{0} {1}, unchanged{2}", ModeName(mode), where, who);
  if (where == "template") {
    return Format("{0} template {1}{2}{3} {4} left out{5}", ModeName(mode), subject,
                  path.empty() ? "" : kPathStep, path, setting, who);
  }
  const std::string change = value == kLeftOut ? " left out"
                             : value.starts_with(kTypedMark)
                                 ? " " + value
                                 : " = " + (value == kNone ? std::string("none") : value);
  return Format("{0} {1} {2}.{3}{4}{5}{6}", ModeName(mode), where, subject, setting, path, change,
                who);
}

std::vector<Case> ListCases() {
  std::vector<Case> cases{{Mode::Edit, "scene"}, {Mode::Play, "menus"}, {Mode::Play, "battle"}};
  std::vector<Case> changes;
  Workbench::Draft draft;
  {
    std::unique_ptr<TestWorld> world = Open(draft, Mode::Edit);
    AddComponentCases(draft, Mode::Edit, "scene", changes);
    AddTableCases(draft, changes);
    AddTemplateCases(changes);
    AddHeavyCases(changes);
    world->TakeErrors();
  }
  {
    std::unique_ptr<TestWorld> world = Open(draft, Mode::Play);
    AddComponentCases(draft, Mode::Play, "menus", changes);
    StartBattle(*world, [](std::string, std::string) {});
    BattleWatch watch([](std::string, std::string) {});
    std::vector<std::string> ignored;
    Play(
        *world, kSettle, watch, [](std::string, std::string) {}, ignored);
    AddComponentCases(draft, Mode::Play, "battle", changes);
    world->TakeErrors();
  }
  // A baseline for each other setup that a change is played with, in a battle.
  std::vector<Setup> setups;
  for (const Case& c : changes) {
    if (c.setup != Setup{} && std::ranges::find(setups, c.setup) == setups.end()) {
      setups.push_back(c.setup);
    }
  }
  for (const Setup& setup : setups) cases.push_back({Mode::Play, "battle", {}, {}, {}, {}, setup});
  std::ranges::move(changes, std::back_inserter(cases));
  return cases;
}

// Plays the flooded battle until its last wave has come and a little after, then goes home by the
// pause page, or by the end screen if the battle ends. Every frame is timed, and so is each press
// on the way home with the frames it takes. None may cost many times what a frame with the lane at
// its fullest does.
Played PlayFlood(TestWorld& world, const Emit& find, const Note& note,
                 std::vector<std::string>& errors) {
  std::vector<double> frames;
  double worst = 0;
  std::string worstWas;
  int most = 0;
  const auto timed = [&](const std::string& what, const std::function<void()>& step) {
    const std::int64_t start = Now();
    try {
      TimedStep timing("frame");
      step();
    } catch (const std::exception& failure) {
      find("escaped", Format("{0}: {1}", what, failure.what()));
      return false;
    }
    const double seconds = Seconds(Now() - start);
    if (seconds > worst) {
      worst = seconds;
      worstWas = what;
    }
    frames.push_back(seconds);
    for (std::string& error : world.TakeErrors()) errors.push_back(std::move(error));
    return true;
  };

  float time = 0, allCame = -1;
  for (; time < kFloodTime; time += kFrame) {
    const Ref<MonsterMgr> spawner = MonsterMgr::Instance();
    const int alive = spawner ? spawner->GetAliveMonsterCount() : 0;
    most = std::max(most, alive);
    if (!timed(Format("a frame with {0} monsters", alive), [&] { world.Step(); })) return {};
    const Ref<GameMgr> game = GameMgr::Instance();
    if (!game || !IsPlaying(static_cast<int>(game->CurStatus()))) break;
    if (allCame < 0 && spawner && spawner->IsCreateComplete()) allCame = time;
    if (allCame >= 0 && time - allCame > kFloodLinger) break;
  }
  const int battleFrames = Count(frames);
  std::vector<double> full(frames.end() - std::min(battleFrames, kFullLane), frames.end());
  std::ranges::sort(full);
  const double middle = full.empty() ? 0 : full[full.size() / 2];

  bool home = false;
  for (float way = 0; way < kHomeTime && !home; way += kFrame) {
    home = IsShown("MainPanel") && GameMgr::Instance() &&
           GameMgr::Instance()->CurStatus() == EGameStatus::None;
    const char* press = nullptr;
    for (const char* button :
         {"GameCompletePanel/ContinueBtn", "GameFailPanel/RetryBtn", kHomeButton, kPauseButton}) {
      if (!press && IsShown(button) && CanTap(ObjectAt(button))) press = button;
    }
    const bool went = press ? timed(Format("the press on {0}", press), [&] { TapOn(world, press); })
                            : timed("a frame on the way home", [&] { world.Step(); });
    if (!went) return {};
  }
  note(Format(
      "flooded battle: {0} monsters at most, {1} of {2} s of play ({3}), {4} frames; a "
      "frame with the lane full {5} ms, the worst {6} ms ({7}); {8}",
      most, RoundToInt(time), RoundToInt(kFloodTime),
      allCame >= 0 ? "every wave came" : "not every wave came", battleFrames,
      RoundToInt(middle * 1000), RoundToInt(worst * 1000), worstWas, home ? "home" : "not home"));
  if (worst > kFastFrame && worst > kMostFrameCost * middle) {
    find("slow", Format("{0} took {1} ms, where a frame with the lane full takes {2} ms", worstWas,
                        RoundToInt(worst * 1000), RoundToInt(middle * 1000)));
  }
  return {};
}

// The scratch folder's path, which differs from run to run, is left out of what is reported.
std::string Reported(std::string detail) {
  static const std::regex kScratch(R"(/\S*quarrow-\w+/content/)");
  return std::regex_replace(detail, kScratch, "");
}

Outcome RunCase(const Case& c, const std::function<void(const Finding&)>& emit) {
  Outcome outcome;
  const Emit find = [&](std::string kind, std::string detail) {
    outcome.findings.push_back({std::move(kind), Reported(std::move(detail))});
    emit(outcome.findings.back());
  };
  const Note note = [&](std::string figure) { outcome.figures.push_back(std::move(figure)); };
  std::optional<Heavy> heavy;
  if (c.IsHeavy()) heavy.emplace();
  BattleWatch watch(find);
  Workbench::Draft draft;
  std::unique_ptr<TestWorld> world = Open(draft, c.mode, c.setup);
  std::vector<std::string> errors;
  const bool midBattle = c.mode == Mode::Play && c.where != "menus" && c.where != "scene";
  if (midBattle) {
    StartBattle(*world, find);
    if (!Play(*world, kSettle, watch, find, errors).still) {
      throw Error("The battle ended before the change");
    }
  }
  for (std::string& error : world->TakeErrors()) errors.push_back(std::move(error));

  if (!c.IsBaseline()) {
    try {
      Enter(c, draft, find, note);
    } catch (const std::exception& failure) {
      find("escaped", Format("from the change: {0}", failure.what()));
      return outcome;
    }
    const std::vector<std::string> refusals = world->TakeErrors();
    if (!refusals.empty()) {
      outcome.refused = true;
      outcome.refusal = Reported(refusals.front());
    }
    if (IsTyped(c)) JudgeTyped(c, draft, refusals, find);
  }

  if (c.mode == Mode::Edit) {
    world->TakeErrors();
    world.reset();
    try {
      world = Open(draft, Mode::Play, c.setup);
    } catch (const SceneNotUp& failure) {
      // A scene's file that cannot be read is said at its file and line, as every mistake in it
      // is, and no game can be played with it: that is its refusal.
      const auto atItsLine = [&](const std::string& error) {
        return c.where == "template" && error.find(c.subject + ".yaml:") != std::string::npos;
      };
      const auto said = std::ranges::find_if(failure.errors, atItsLine);
      if (said != failure.errors.end()) {
        outcome.refused = true;
        outcome.refusal = Reported(*said);
        return outcome;
      }
      // A table that the workbench took must come up as it was taken.
      const auto kept = std::ranges::find_if(failure.errors, [&](const std::string& error) {
        return c.where != "template" && !outcome.refused && Contains(error, c.subject + ".yaml:");
      });
      if (kept == failure.errors.end()) throw;
      find("reopen", Format("the next world's scene did not come up: {0}", *kept));
      return outcome;
    }
  }
  if (!midBattle) StartBattle(*world, find);
  const bool started = std::ranges::none_of(
      outcome.findings, [](const Finding& finding) { return finding.kind == "start"; });
  const Played played = c.where == "flood" ? PlayFlood(*world, find, note, errors)
                                           : Play(*world, kPlay, watch, find, errors);

  for (std::string& error : world->TakeErrors()) errors.push_back(std::move(error));
  // A row that was taken must be played whole: the spawner says so when it leaves out part of one.
  if (!outcome.refused && !c.IsBaseline()) {
    const auto partly = std::ranges::find_if(
        errors, [](const std::string& error) { return Contains(error, "; it is left out"); });
    if (partly != errors.end()) find("leftout", *partly);
  }
  // What the workbench kept, the next world must read as it was taken.
  if (c.mode == Mode::Edit && !outcome.refused && (c.where == "table" || c.where == "flood")) {
    const auto atItsLine = [&](const std::string& error) {
      return Contains(error, c.subject + ".yaml:");
    };
    if (const auto said = std::ranges::find_if(errors, atItsLine); said != errors.end()) {
      find("reopen", Format("the next world says {0}", *said));
    }
  }
  std::set<std::string> raised;
  for (const std::string& error : errors) {
    if (IsRaised(error) && raised.insert(error).second) {
      find(error.starts_with("Button on ") ? "button" : "raised", error);
    }
  }
  // A battle may stand still for what it says once is missing, but not while it fails again and
  // again, nor without a word.
  if (started && played.still && *played.still >= kStill &&
      (errors.empty() || played.stillLogging || c.IsBaseline())) {
    const Progress now = Measure();
    find("still", Format("nothing moved for the last {0} s: status {1}, wave {2}, {3} monsters{4}",
                         RoundToInt(*played.still), now.status, now.waves, now.monsters,
                         played.stillLogging ? ", logging " + *played.stillLogging : ""));
  }
  if (!played.still && c.IsBaseline() && !IsPlaying(Measure().status)) {
    // The baseline must play a battle that lasts, or the sweep would tell nothing.
    find("baseline", "the battle ended within the play");
  }
  if (!outcome.refused) {
    RunEveryCommand(*world, draft, raised, find);
    Tour(*world, c.setup.hero, raised, find).Run();
  }
  world.reset();
  return outcome;
}

constexpr int kAliveTicks = 200;  // Of 50 ms: ten seconds between two words of life.

struct Watchdog::State {
  std::atomic<bool> stop{false};
  std::thread thread;
};

Watchdog::Watchdog(std::function<void(const Finding&)> emit, std::function<void()> alive)
    : mState(new State) {
  gWatch.emit = std::move(emit);
  gWatch.alive = std::move(alive);
  pthread_getcpuclockid(pthread_self(), &gWatch.clock);
  mState->thread = std::thread([state = mState] {
    bool reported = false;
    std::int64_t reportedStep = 0;
    std::int64_t stepsTold = 0;
    for (int tick = 1; !state->stop; ++tick) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (tick % kAliveTicks == 0 && gWatch.alive && gWatch.steps != stepsTold) {
        stepsTold = gWatch.steps;
        gWatch.alive();
      }
      const long resident = ResidentBytes();
      if (resident > gWatch.mostMemory) {
        gWatch.emit({"memory", Format("{0} MB resident", resident >> 20)});
        _exit(3);
      }
      const std::int64_t start = gWatch.stepStart;
      if (start == 0) continue;
      const double seconds = (Now() - start) * 1e-9;
      const char* what = gWatch.what;
      const double bound = gWatch.slowStep;
      if (std::string_view(what) != "start" && seconds > bound &&
          !(reported && reportedStep == start)) {
        reported = true;
        reportedStep = start;
        gWatch.emit({"slow", Format("a {0} over {1} s", what, bound)});
      }
      if (seconds > kFreeze) {
        gWatch.emit({"freeze", Format("a {0} still running after {1} s", what, kFreeze)});
        _exit(3);
      }
    }
  });
}

Watchdog::~Watchdog() {
  mState->stop = true;
  mState->thread.join();
  delete mState;
}

}  // namespace Quarrow::Sweep
