#include "sweep/cases.h"

#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <regex>
#include <set>
#include <thread>

#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/screens/choice/choice_items.h"
#include "game/screens/guide/tutorial.h"
#include "game/services/game_data.h"
#include "game/services/tables/wave_table.h"
#include "support/game/battle_world.h"
#include "support/game/on_screen.h"
#include "support/game/tactics.h"
#include "support/test_world.h"
#include "workbench/subject.h"

namespace Quarrow::Sweep {
namespace {

using Workbench::Mode;

// Every number is tried at both ends of what an int can hold, and at the texts one past them,
// which the entry must refuse. A float goes as far as a designer can type.
constexpr const char* kInts[] = {"0",           "-1",         "2147483647",
                                 "-2147483648", "2147483648", "-2147483649"};
constexpr const char* kFloats[] = {"0", "-1", "2147483648", "-2147483648", "1e30", "-1e30"};
constexpr char kEmptyText[] = "\"\"";
constexpr char kEmptyList[] = "[]";
constexpr char kNone[] = "~";

constexpr std::uint64_t kSeed = 7;
constexpr float kBoot = 5;     // Seconds of game time, at most, until the game scene is up.
constexpr float kSettle = 1;   // Of a battle, before it is changed.
constexpr float kPlay = 20;    // Of a battle, after the change: time for a wave and a choice.
constexpr float kStill = 5;    // Of a battle in which nothing happens, at the end of the play.
constexpr float kLooking = 1;  // Before an offer is taken, while the choice comes in.
constexpr float kFrame = HeadlessHost::kFrame;

const char* ModeName(Mode mode) { return mode == Mode::Edit ? "edit" : "play"; }

Node ValueOf(const std::string& yaml) {
  return yaml == kNone ? Node{} : Node::Parse(yaml, "sweep");
}

// The watchdog's view of the main thread. Steps are timed by the processor time that the thread
// has had, which other work on the machine does not lengthen.
struct Watch {
  clockid_t clock = CLOCK_THREAD_CPUTIME_ID;  // The main thread's, once there is a watchdog.
  std::atomic<std::int64_t> stepStart{0};     // In nanoseconds of that clock; 0 between steps.
  std::atomic<const char*> what{""};
  std::function<void(const Finding&)> emit;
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

std::unique_ptr<TestWorld> Open(Workbench::Draft& draft, Mode mode) {
  WorldSetup setup = draft.Begin(mode);
  setup.seed = kSeed;
  std::unique_ptr<TestWorld> world;
  {
    TimedStep timed("start");
    world = std::make_unique<TestWorld>(std::move(setup));
  }
  // The battle, not the tutorial's, which waits for the player's every move.
  GameData::SetGuideIndex(static_cast<int>(GuideStep::Finished));
  for (float time = 0; time < kBoot && !IsUp(); time += kFrame) {
    if (std::optional<std::string> escaped = Step(*world)) throw Error(*escaped);
  }
  if (!IsUp()) throw Error("The workbench's scene did not come up");
  return world;
}

// As the start button does it, in a frame of its own, whose failure the view logs.
void StartBattle() {
  const Ref<GameMgr> game = GameMgr::Instance();
  TimedStep timed("frame");
  if (game) Guard(game.Get(), [&] { game->GameStart(); });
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

// Plays on for `seconds`, aiming and taking what is offered between waves. Answers how long the
// battle stood still at the end, or nothing once it has ended or an error escaped.
std::optional<float> Play(TestWorld& world, float seconds, Outcome& outcome,
                          const std::function<void(const Finding&)>& emit) {
  Tactics tactics(kSeed);
  Progress last = Measure();
  float changed = 0;
  float nextAim = 0;
  std::optional<float> choosing;  // Since when.
  float time = 0;
  for (; time < seconds; time += kFrame) {
    if (std::optional<std::string> escaped = Step(world)) {
      outcome.findings.push_back({"escaped", *escaped});
      emit(outcome.findings.back());
      return {};
    }
    const Ref<GameMgr> game = GameMgr::Instance();
    if (game && game->CurStatus() == EGameStatus::Pause) {
      if (!choosing) choosing = time;
      if (time - *choosing > kLooking) {
        Choose(world, tactics);
        choosing.reset();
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
  return time - changed;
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

// The first path of each kind: the one a battle of the first level reads.
std::optional<std::string> TablePath(const Workbench::DataAssetKind& kind) {
  std::vector<std::string> paths = kind.Paths();
  if (paths.empty()) return {};
  std::ranges::sort(paths, [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return paths.front();
}

using Rows = std::function<bool(const Node&)>;  // Whether a row of a table is tried.

// Each value to try in `value`, a setting of `type`, and in what it holds. Only the top list of a
// table has its items tried, those that `rows` takes; the first stands for the rest elsewhere.
void AddValues(const ValueType& type, const Node& value, const std::string& path, const Rows& rows,
               const std::function<void(const std::string&, const char*)>& add) {
  using Kind = ValueType::Kind;
  switch (type.kind) {
    case Kind::Int:
      for (const char* number : kInts) add(path, number);
      return;
    case Kind::Float:
    case Kind::Vector:  // One number stands for every axis.
      for (const char* number : kFloats) add(path, number);
      return;
    case Kind::Text:
      if (!value.text.empty()) add(path, kEmptyText);
      return;
    case Kind::List: {
      if (value.children.empty()) return;
      add(path, kEmptyList);
      for (int i = 0; i < Count(value.children); ++i) {
        if (rows ? !rows(value.children[i]) : i > 0) continue;
        AddValues(*type.element, value.children[i], path + "/" + ToText(i), {}, add);
      }
      return;
    }
    case Kind::Record:
      for (const Setting& field : type.fields->settings) {
        const Node* inner = value.Find(field.name);
        if (inner) AddValues(*field.type, *inner, path + "/" + std::string(field.name), {}, add);
      }
      return;
    case Kind::Other:  // A reference, a resource, or a value with a form of its own.
      if (!value.IsNone()) add(path, kNone);
      return;
    case Kind::Bool:
    case Kind::Color:
    case Kind::Enum:
      return;  // Nothing a designer can overrun or empty.
  }
}

void AddSettingCases(Workbench::Subject& subject, Case base, const Rows& rows,
                     std::vector<Case>& cases) {
  for (const Setting& setting : subject.description.settings) {
    base.setting = setting.name;
    AddValues(*setting.type, subject.Read(setting), "", rows,
              [&](const std::string& path, const char* value) {
                base.path = path;
                base.value = value;
                cases.push_back(base);
              });
  }
}

void AddComponentCases(Workbench::Draft& draft, Mode mode, const std::string& where,
                       std::vector<Case>& cases) {
  for (const std::string& type : LiveTypes()) {
    Workbench::ComponentSubject subject(*FindLive(type), draft);
    AddSettingCases(subject, {mode, where, type}, {}, cases);
  }
}

void AddTableCases(Workbench::Draft& draft, std::vector<Case>& cases) {
  for (const Workbench::DataAssetKind& kind : Workbench::DataAssetKinds()) {
    const std::optional<std::string> path = TablePath(kind);
    if (!path) continue;
    Workbench::AssetSubject subject(kind, *path, draft);
    // The battle plays the first level, and no other level's waves.
    const bool waves = &kind.type == &ResourceTypeOf<MonsterCreateExcelData>();
    const Rows rows = [waves](const Node& row) {
      const Node* level = row.Find("Level");
      return !waves || (level && level->text == "1");
    };
    for (const Mode mode : {Mode::Edit, Mode::Play}) {
      AddSettingCases(subject, {mode, "table", *path}, rows, cases);
    }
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

// Makes the change as the inspector does: the setting's whole value, with one part replaced.
void Enter(const Case& c, Workbench::Draft& draft) {
  std::unique_ptr<Workbench::Subject> subject;
  if (c.where == "table") {
    const Workbench::DataAssetKind* kind = Workbench::DataAssetKindOf(c.subject);
    if (!kind) throw Error(Format("No table holds {0}", c.subject));
    subject = std::make_unique<Workbench::AssetSubject>(*kind, c.subject, draft);
  } else {
    Component* component = FindLive(c.subject);
    if (!component) throw Error(Format("There is no {0} now", c.subject));
    subject = std::make_unique<Workbench::ComponentSubject>(*component, draft);
  }
  const Setting* setting = subject->description.FindSetting(c.setting);
  if (!setting) throw Error(Format("{0} has no setting {1}", c.subject, c.setting));
  Node value = subject->Read(*setting);
  Node* part = Within(value, c.path);
  if (!part) throw Error(Format("{0}.{1} holds nothing at {2}", c.subject, c.setting, c.path));
  std::string key = part->key;
  *part = ValueOf(c.value);
  part->key = std::move(key);
  TimedStep timed("change");
  subject->Change(*setting, value);
}

}  // namespace

std::string Case::Line() const {
  return Join(std::vector<std::string>{ModeName(mode), where, subject, setting, path, value}, "\t");
}

Case Case::FromLine(std::string_view line) {
  const std::vector<std::string> fields = Split(line, '\t');
  if (Count(fields) != 6) throw Error(Format("Not a case: {0}", line));
  return {fields[0] == "edit" ? Mode::Edit : Mode::Play,
          fields[1],
          fields[2],
          fields[3],
          fields[4],
          fields[5]};
}

std::string Case::Name() const {
  if (IsBaseline()) return Format("{0} {1}, unchanged", ModeName(mode), where);
  return Format("{0} {1} {2}.{3}{4} = {5}", ModeName(mode), where, subject, setting, path,
                value == kNone ? "none" : value);
}

std::vector<Case> ListCases() {
  std::vector<Case> cases{{Mode::Edit, "scene"}, {Mode::Play, "menus"}, {Mode::Play, "battle"}};
  Workbench::Draft draft;
  {
    std::unique_ptr<TestWorld> world = Open(draft, Mode::Edit);
    AddComponentCases(draft, Mode::Edit, "scene", cases);
    AddTableCases(draft, cases);
    world->TakeErrors();
  }
  std::unique_ptr<TestWorld> world = Open(draft, Mode::Play);
  AddComponentCases(draft, Mode::Play, "menus", cases);
  StartBattle();
  Outcome ignored;
  Play(*world, kSettle, ignored, [](const Finding&) {});
  AddComponentCases(draft, Mode::Play, "battle", cases);
  world->TakeErrors();
  return cases;
}

Outcome RunCase(const Case& c, const std::function<void(const Finding&)>& emit) {
  Outcome outcome;
  const auto find = [&](std::string kind, std::string detail) {
    outcome.findings.push_back({std::move(kind), std::move(detail)});
    emit(outcome.findings.back());
  };
  Workbench::Draft draft;
  std::unique_ptr<TestWorld> world = Open(draft, c.mode);
  const bool midBattle = c.mode == Mode::Play && c.where != "menus" && c.where != "scene";
  if (midBattle) {
    StartBattle();
    if (!Play(*world, kSettle, outcome, emit)) throw Error("The battle ended before the change");
  }
  std::vector<std::string> before = world->TakeErrors();

  if (!c.IsBaseline()) {
    try {
      Enter(c, draft);
    } catch (const std::exception& failure) {
      find("escaped", Format("from the change: {0}", failure.what()));
      return outcome;
    }
    const std::vector<std::string> refusals = world->TakeErrors();
    if (!refusals.empty()) {
      outcome.refused = true;
      outcome.refusal = refusals.front();
    }
  }

  if (c.mode == Mode::Edit) {
    world->TakeErrors();
    world.reset();
    world = Open(draft, Mode::Play);
  }
  if (!midBattle) StartBattle();
  const std::optional<float> still = Play(*world, kPlay, outcome, emit);

  std::vector<std::string> errors = std::move(before);
  for (std::string& error : world->TakeErrors()) errors.push_back(std::move(error));
  std::set<std::string> raised;
  for (const std::string& error : errors) {
    if (IsRaised(error) && raised.insert(error).second) find("raised", error);
  }
  if (still && *still >= kStill && (errors.empty() || c.IsBaseline())) {
    const Progress now = Measure();
    find("still", Format("nothing moved for the last {0} s: status {1}, wave {2}, {3} monsters",
                         RoundToInt(*still), now.status, now.waves, now.monsters));
  }
  if (!still && c.IsBaseline() && !IsPlaying(Measure().status)) {
    // The baseline must play a battle that lasts, or the sweep would tell nothing.
    find("baseline", "the battle ended within the play");
  }
  world.reset();
  return outcome;
}

struct Watchdog::State {
  std::atomic<bool> stop{false};
  std::thread thread;
};

Watchdog::Watchdog(std::function<void(const Finding&)> emit) : mState(new State) {
  gWatch.emit = std::move(emit);
  pthread_getcpuclockid(pthread_self(), &gWatch.clock);
  mState->thread = std::thread([state = mState] {
    bool reported = false;
    std::int64_t reportedStep = 0;
    while (!state->stop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const long resident = ResidentBytes();
      if (resident > kMostMemory) {
        gWatch.emit({"memory", Format("{0} MB resident", resident >> 20)});
        _exit(3);
      }
      const std::int64_t start = gWatch.stepStart;
      if (start == 0) continue;
      const double seconds = (Now() - start) * 1e-9;
      const char* what = gWatch.what;
      if (std::string_view(what) != "start" && seconds > kSlowStep &&
          !(reported && reportedStep == start)) {
        reported = true;
        reportedStep = start;
        gWatch.emit({what, Format("a {0} over {1} s", what, kSlowStep)});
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
