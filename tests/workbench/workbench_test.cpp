/*
 * Drives the workbench's library without a window: it runs designers' commands, makes edits
 * through subjects, and reads back what they leave. Most tests start from a Draft, whose Begin
 * gives the setup for a TestWorld, and the draft outlives the worlds opened on it, so it is what
 * carries a change from one world to the next. Edits go in through ComponentSubject or
 * AssetSubject, and refusals come out as logged errors that the test takes from the world. Worlds
 * are opened one at a time, each closed before the next begins.
 */
#include <gmock/gmock.h>
#include <CLI/CLI.hpp>

#include <sstream>

#include "engine/graphics/debug_lines.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/monsters/occupied_area.h"
#include "game/services/tables/skill_ball_table.h"
#include "game/services/tables/wave_table.h"
#include "game/sound/feedback_presets.h"
#include "support/test_world.h"
#include "support/workbench/designer_edits.h"
#include "tools/balance/balance_validator.h"
#include "workbench/command_line.h"
#include "workbench/commands.h"
#include "workbench/gizmos.h"
#include "workbench/subject.h"
#include "workbench/template_stage.h"

namespace Quarrow::Workbench {
namespace {

using GameCore::Manager::BalanceValidator;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Its bowls are read at the places of its pens.
struct Trough final : Component {
  static void Describe(Schema<Trough>& s) {
    s.Setting("pens", &Trough::pens);
    // Bowls may outnumber pens but not the other way round: beside three pens, two bowls are
    // refused and four are taken.
    s.Setting("bowls", &Trough::bowls).AsLongAs("pens");
  }
  std::vector<int> pens;
  std::vector<int> bowls;
};

void OpenScene(TestWorld& world) {
  // A failed ASSERT leaves only this function, which has to return void for it, so the calling
  // test still goes on to its next line.
  ASSERT_TRUE(world.RunUntil([] { return static_cast<bool>(Object::Find(kToolsObject)); }, 5));
}

TEST(Commands, EveryListedOneRunsOnTheShippedContentWithoutAnError) {
  const std::vector<CommandName> commands = ListCommands();
  // A superset lets new commands join the list freely, while losing or renaming one of these
  // fails. The run below takes the whole list, not just the names given here.
  EXPECT_THAT(commands, testing::IsSupersetOf<CommandName>(
                            {{"FeedbackPresets", "CreateDefaultPresets"},
                             {"ManagerInitializer", "Validate Managers"},
                             {"LineDotsPainter", "Refresh Lines (Active Only)"},
                             {"LineDotsPainter", "Rebuild All"},
                             {"LineDotsPainter", "Clean Orphan Dots Containers"},
                             {"ShaderRoundedImage", "应用圆角效果"},
                             {"BalanceValidator", "验证关卡3平衡"}}));
  Draft draft;
  std::ostringstream log;
  EXPECT_TRUE(RunCommands(commands, draft, log)) << log.str();
}

TEST(Commands, RunInOrderAndPrintOnlyTheirOwnLog) {
  Draft draft;
  std::ostringstream log;
  RunCommands({{"BalanceValidator", "验证关卡2平衡"}, {"BalanceValidator", "生成CSV报告"}}, draft,
              log);
  // The log has to begin with the first command's own words, so anything printed while the world
  // opens would fail this. The second command's report follows, matched from the end of its
  // heading line into its first row, which starts with 1,2.
  EXPECT_THAT(log.str(), AllOf(StartsWith("开始验证关卡 2 "), HasSubstr("Recommendation\n1,2,")));
}

TEST(Commands, ALoggedErrorFailsTheRun) {
  Draft draft;
  // A bare scalar is kept where a table belongs, so the command meets a file that it cannot read.
  // The draft is given it before the run, since the run's world is begun from the draft.
  draft.KeepAsset("Excels/MonsterCreateData3", Node::Scalar("nonsense"));
  std::ostringstream log;
  EXPECT_FALSE(RunCommands({{"BalanceValidator", "验证关卡3平衡"}}, draft, log));
  EXPECT_THAT(log.str(), AllOf(StartsWith("错误："), HasSubstr("MonsterCreateData3.yaml:1")));
}

TEST(Commands, AnUnknownNameListsTheKnownOnesAndRunsNothing) {
  Draft draft;
  std::ostringstream log;
  const auto run = [&](CommandName name) {
    // The name is captured by value because the returned function is called after this one has
    // ended, when its parameter is gone. A valid command is put ahead of the doubtful one, so an
    // empty log shows that every name is checked before the first command runs.
    return [&, name] { RunCommands({{"BalanceValidator", "验证关卡1平衡"}, name}, draft, log); };
  };
  EXPECT_THAT(run({"Validator", "验证关卡1平衡"}),
              ThrowsMessage<Error>(HasSubstr("IceBallEffectTest")));
  // Here the component is known and only its command is not, so the message has to offer a command
  // of that component. In the case above it is the component's name that is unknown.
  EXPECT_THAT(run({"BalanceValidator", "CSV"}), ThrowsMessage<Error>(HasSubstr("生成CSV报告")));
  EXPECT_EQ(log.str(), "");
}

// What the command line says when the library refuses it names the options that the refusal is
// about, whichever they are.
TEST(CommandLine, ARefusalNamesTheOptionsItIsAbout) {
  struct Case {
    const char* line;
    std::string said;
  };
  // The two orders of --quiet and --loud expect the same words, so the refusal must not depend on
  // which was typed first, nor on only --loud declaring the exclusion.
  const Case cases[] = {
      {"--list --run BalanceValidator 生成CSV报告", "--list 和 --run 不能同时使用"},
      {"--quiet --loud", "--quiet 和 --loud 不能同时使用"},
      {"--loud --quiet", "--quiet 和 --loud 不能同时使用"},
      {"--list=abc", "--list 不带值"},
      {"--quiet=abc", "--quiet 不带值"},
      {"--seed x", "--seed 的值无法读取"},
  };
  for (const auto& [line, said] : cases) {
    SCOPED_TRACE(line);
    CLI::App app;
    bool list = false, quiet = false, loud = false;
    std::vector<CommandName> commands;
    int seed = 0;
    app.add_flag("--list", list);
    app.add_option("--run", commands)->excludes("--list");
    app.add_flag("--quiet", quiet);
    app.add_flag("--loud", loud)->excludes("--quiet");
    app.add_option("--seed", seed);
    SpeakChinese(app);
    std::ostringstream out, refusal;
    try {
      // The false says that the line does not begin with the program's name, so its first word is
      // read as an option.
      app.parse(line, false);
      ADD_FAILURE() << "It was taken";
    } catch (const CLI::ParseError& failure) {
      // Takes two streams, of which the second gets the errors, so only the refusal is compared
      // below.
      app.exit(failure, out, refusal);
    }
    EXPECT_EQ(refusal.str(), said + "\n用 --help 查看用法。\n");
  }
}

TEST(Editing, TheGameStandsStillButTheAimDotsShow) {
  Draft draft;
  TestWorld world(draft.Begin(Mode::Edit));
  // Time passes before the checks, so a missing ShootManager instance means that the game was held
  // still and not that no frame had run.
  world.RunFor(0.1f);
  EXPECT_FALSE(ShootManager::Instance());
  EXPECT_TRUE(Object::Find("dot"));
}

TEST(Editing, OnlyChangesOfEditModeCarryIntoTheNextWorldUntilDiscarded) {
  Draft draft;
  // Opens a world on the shared draft, notes the value it finds, changes it and closes the world
  // on return. The result is therefore what earlier worlds left, never this call's own change.
  const auto baseDpsIn = [&](Mode mode, std::string_view changeTo) {
    TestWorld world(draft.Begin(mode));
    OpenScene(world);
    BalanceValidator& validator = *FindFirst<BalanceValidator>();
    const float found = validator.baseDPS;
    Change(ComponentSubject(validator, draft), "baseDPS", changeTo);

    // No file describes this object, so a change to it must not reach the next world.
    Component& passing = *Object::Create("B", Object::Create("A"))->Add<BalanceValidator>();
    Change(ComponentSubject(passing, draft), "baseDPS", "1");
    return found;
  };
  const float shipped = baseDpsIn(Mode::Edit, "77");
  // The first world left 77, so this one finds 77. Its own 88 is made in Play mode and is lost,
  // and the Edit world after it finds 77 again. That world leaves 99, which the discard drops
  // together with the 77, so the last one finds the shipped value.
  EXPECT_EQ(baseDpsIn(Mode::Play, "88"), 77);
  EXPECT_EQ(baseDpsIn(Mode::Edit, "99"), 77);
  draft.DiscardChanges();
  EXPECT_EQ(baseDpsIn(Mode::Play, "88"), shipped);
}

TEST(Editing, AnAssetsCommandLastsButLeavesItsFileAlone) {
  const std::string path = "Sounds/Setup/FeedbackPresets";
  const std::string file = ShippedContentFolders().front() + "/" + path + ".yaml";
  const std::optional<std::string> shipped = ReadFile(file);

  Draft draft;
  std::ostringstream log;
  RunCommands({{"FeedbackPresets", "CreateDefaultPresets"}}, draft, log);
  // The world is begun only after the command's run is over, so the presets loaded below are what
  // that run left in the draft.
  TestWorld world(draft.Begin(Mode::Edit));
  EXPECT_FALSE(
      Resources::Load<FeedbackPresets>(path)->GetAudioClip(GameFeedbackType::Ball_HitWall));
  EXPECT_EQ(ReadFile(file), shipped);
}

TEST(Editing, AFootprintWarnsOfRepeatsAndShowsItsCellsWhileSelected) {
  Draft draft;
  TestWorld world(draft.Begin(Mode::Template));
  const Ref<Object> monster = ShowTemplate("Prefabs/Monsters/Monster");
  OccupiedArea& area = *monster->Get<OccupiedArea>();

  // A repeated cell is warned of but still taken, so the list now holds two entries.
  Change(ComponentSubject(area, draft), "occupiedPositions", "[{x: 1}, {x: 1}]");
  EXPECT_TRUE(world.Logged("中存在重复格子"));

  // The first entry can be read and the second cannot. The change is refused as a whole with one
  // error, and the two earlier entries stay.
  Change(ComponentSubject(area, draft), "occupiedPositions", "[{x: 2}, {x: wide}]");
  EXPECT_EQ(Count(world.TakeErrors()), 1);
  EXPECT_EQ(Count(area.occupiedPositions), 2);

  Gizmos::Current().selected = monster;
  world.Step();
  // Twelve lines are drawn for each of the two entries, 24 in all, and the repeated cell is drawn
  // twice. The selection has to be set before the step, which does the drawing.
  EXPECT_EQ(Count(DebugLines::Current().Lines()), 2 * 12);
}

// A value that cannot be read at all is refused naming what was given it, as a value outside the
// limits is: a setting, or a field of a table's row. A drag gives "nan" for what overflowed.
TEST(Editing, AValueThatCannotBeReadIsRefusedNamingItsSettingOrTheFieldOfItsRow) {
  Draft draft;
  TestWorld world(draft.Begin(Mode::Edit));
  OpenScene(world);
  BalanceValidator& validator = *FindFirst<BalanceValidator>();
  const float baseDps = validator.baseDPS;
  Change(ComponentSubject(validator, draft), "baseDPS", Node::Scalar("nan"));
  // Text is parsed first, so its error carries the place edit:1, while the node made by hand above
  // has no place to give.
  Change(ComponentSubject(validator, draft), "baseDPS", "many");
  EXPECT_EQ(validator.baseDPS, baseDps);

  // A field of a row, a number in a row's list, and a row's own limit, which names it already.
  const auto changeRow = [&](const std::string& path, const char* setting, int row,
                             const char* field, const Node& to) {
    const DataAssetKind& kind = *DataAssetKindOf(path);
    // A setting is changed whole, so the full list is read, one field of one row is replaced, and
    // the list is handed back. The field must already be present in the row as it is read.
    Node rows = AssetSubject(kind, path, draft).Read(*kind.description.FindSetting(setting));
    Node& entry = *std::ranges::find(At(rows.children, row).children, field, &Node::key);
    // Only the contents are copied. Assigning the whole node would also overwrite the key, and the
    // entry would no longer be the field that was looked up.
    entry.children = to.children;
    entry.text = to.text;
    Change(AssetSubject(kind, path, draft), setting, rows);
  };
  const std::string waves = MonsterCreateExcelData::PathOf(1);
  const int monsters =
      Resources::Load<MonsterCreateExcelData>(waves)->MonsterCreateInfos[2].MonsterAmount;
  changeRow(waves, "MonsterCreateInfos", 2, "MonsterAmount", Node::Scalar("many"));
  // Zero can be read as a whole number but lies below the row's limit of 1, so this takes the
  // other path to a refusal, whose message must name the field just once.
  changeRow(waves, "MonsterCreateInfos", 2, "MonsterAmount", Node::Scalar("0"));
  Node levelValues = Node::List();
  levelValues.Add({}, Node::Scalar("1"));
  // The first entry is good and the second is not, and the whole list is refused with a single
  // error.
  levelValues.Add({}, Node::Scalar("a few"));
  changeRow(SkillBallExcelData::kPath, "SkillBallInfoList", 0, "LevelValues", levelValues);
  EXPECT_EQ(Resources::Load<MonsterCreateExcelData>(waves)->MonsterCreateInfos[2].MonsterAmount,
            monsters);

  EXPECT_THAT(
      world.TakeErrors(),
      ElementsAre(
          "BalanceValidator on 'Tools': BalanceValidator.baseDPS: expected a number, not 'nan'",
          "BalanceValidator on 'Tools': edit:1: BalanceValidator.baseDPS: expected a number, not "
          "'many'",
          "MonsterWaveCreateInfo.MonsterAmount: expected a whole number, not 'many'",
          "MonsterWaveCreateInfo.MonsterAmount lies from 1 to 1000, so it cannot be 0",
          "SkillBallInfo.LevelValues: expected a whole number, not 'a few'"));
}

// Whichever of two lists side by side a designer changes, neither is left shorter than it may be.
TEST(Editing, AListIsNeverCutShorterThanTheListItRunsBeside) {
  Draft draft;
  TestWorld world(draft.Begin(Mode::Edit));
  OpenScene(world);
  Trough& trough = *Object::Create("Trough")->Add<Trough>();
  const auto change = [&](std::string_view setting, std::string_view yaml) {
    Change(ComponentSubject(trough, draft), setting, yaml);
  };
  change("bowls", "[5, 6]");
  change("pens", "[1, 2]");
  // Refused, since there are only two bowls for three pens. Cutting the bowls to one is then
  // refused too, since two pens remain. Once there are three bowls the same three pens are taken,
  // and emptying the pens leaves the bowls alone.
  change("pens", "[1, 2, 3]");
  change("bowls", "[5]");
  change("bowls", "[5, 6, 7]");
  change("pens", "[1, 2, 3]");
  change("pens", "[]");
  EXPECT_EQ(trough.pens, std::vector<int>{});
  EXPECT_EQ(trough.bowls, (std::vector<int>{5, 6, 7}));
  EXPECT_THAT(world.TakeErrors(),
              ElementsAre(HasSubstr("Trough.bowls must hold at least as many entries as "
                                    "Trough.pens, 3, so it cannot hold 2"),
                          HasSubstr("Trough.bowls must hold at least as many entries as "
                                    "Trough.pens, 2, so it cannot hold 1")));
}

// Whatever is copied out can be pasted into a file, and whatever is shown can be put back.
TEST(Editing, EverySettingOfTheSceneAndOfEveryTemplateReadsBackAsItWasWritten) {
  Draft draft;
  TestWorld world(draft.Begin(Mode::Template));
  std::vector<std::string> paths = TemplatePaths();
  paths.insert(paths.end(), {"Workbench/Scene", "Workbench/Backdrop"});
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const Ref<Object> copy = ShowTemplate(path);
    world.Step();
    // Inactive children are included, so settings on objects that start switched off are checked
    // as well.
    for (const Ref<Component>& component : copy->GetAllInChildren<Component>(Inactive::Include)) {
      ComponentSubject subject(*component, draft);
      const std::string text = subject.ToContentText();
      const Node pasted = Node::Parse(text, "pasted").Require(subject.description.name);
      for (const Setting& setting : subject.description.settings) {
        // Each setting is put back on its own, so every single step must be acceptable beside the
        // settings not yet rewritten.
        subject.Change(setting, pasted.Require(setting.name));
      }
      ASSERT_EQ(subject.ToContentText(), text);
    }
    Object::Find("Stage")->Destroy();
    // The step comes after the old stage is destroyed and before the next template is shown, so
    // that one template's objects do not linger into the next one's check.
    world.Step();
  }
}

TEST(Editing, EveryDataAssetReadsBackAsItWasCopied) {
  Draft draft;
  TestWorld world(draft.Begin(Mode::Template));
  for (const DataAssetKind& kind : DataAssetKinds()) {
    // A kind with no paths would skip the loop below and pass with nothing checked.
    ASSERT_FALSE(kind.Paths().empty()) << kind.pathPrefix;
    for (const std::string& path : kind.Paths()) {
      const std::string text = AssetSubject(kind, path, draft).ToContentText();
      // The copied text is written under a path of its own, so reading it back goes through a new
      // content file and not the asset it was copied from.
      world.WriteContent("Pasted/" + path + ".yaml", text);
      EXPECT_EQ(AssetSubject(kind, "Pasted/" + path, draft).ToContentText(), text) << path;
    }
  }
}

}  // namespace
}  // namespace Quarrow::Workbench
