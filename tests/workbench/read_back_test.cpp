// What the workbench keeps, the next world reads as it reads any content file, so a change that
// would leave a file past the reader's caps is refused when it is made, and the next world plays on
// with what the draft held before.
#include <gmock/gmock.h>

#include <functional>

#include "engine/graphics/effects/line_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/level_mgr.h"
#include "game/services/tables/excel_data_mgr.h"
#include "game/services/tables/hero_table.h"
#include "game/services/tables/talent_table.h"
#include "support/test_world.h"
#include "support/workbench/designer_edits.h"
#include "workbench/subject.h"

namespace Quarrow::Workbench {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kRefused =
    "The change is refused, since the next world could not read the draft's file: ";

// As shipped.
constexpr int kTalents = 36;
constexpr int kHeroes = 5;

std::unique_ptr<TestWorld> Open(Draft& draft, Mode mode) {
  auto world = std::make_unique<TestWorld>(draft.Begin(mode));
  EXPECT_TRUE(world->RunUntil([] { return static_cast<bool>(Object::Find(kToolsObject)); }, 5));
  return world;
}

template <class Row>
void GrowTo(std::vector<Row>& rows, int count) {
  while (Count(rows) < count) rows.push_back(rows.back());
}

int TalentRows() {
  return Count(Resources::Load<TalentTreeExcelData>(TalentTreeExcelData::kPath)->TalentInfos);
}

// The next world, on the menus and then in a battle, with the tables as shipped and nothing logged.
void ExpectTheNextWorldToPlayAsShipped(Draft& draft, std::unique_ptr<TestWorld>& world) {
  world.reset();
  world = Open(draft, Mode::Play);
  const auto onTheMenus = [] {
    return ExcelDataMgr::Instance() && !ExcelDataMgr::Instance()->HeroInfos().empty();
  };
  ASSERT_TRUE(world->RunUntil(onTheMenus, 10));
  EXPECT_EQ(Count(ExcelDataMgr::Instance()->HeroInfos()), kHeroes);
  EXPECT_EQ(Count(ExcelDataMgr::Instance()->TalentTreeExcelData()->TalentInfos), kTalents);
  GameMgr::Instance()->GameStart();
  world->Step();
  EXPECT_TRUE(LevelMgr::Instance()->hero) << "the level is set up";
  EXPECT_GT(LevelMgr::Instance()->MaxWaveAmount(), 0);
  EXPECT_THAT(world->TakeErrors(), IsEmpty());
}

TEST(ReadBack, ATableChangePastTheReadersCapsIsRefusedAndTheNextWorldPlaysTheTableItHad) {
  // A table is kept for the next world in either mode, in the same way.
  struct Case {
    std::string what;
    Mode mode;
    std::function<void(Draft&)> edit;
    std::string file, cap;
  };
  const std::vector<Case> cases{
      {"40,000 talents", Mode::Play,
       [](Draft& draft) {
         EditRows(draft, TalentTreeExcelData::kPath, "TalentInfos",
                  &TalentTreeExcelData::TalentInfos, [](std::vector<TalentTreeItemInfo>& rows) {
                    GrowTo(rows, 40'000);
                    for (int i = 0; i < Count(rows); ++i) rows[i].Index = i + 1;
                  });
       },
       "Excels/TalentTreeData.yaml:", "this is too large: a file holds 200000 values at most"},
      {"a hero's name of 4 MiB and a byte", Mode::Edit,
       [](Draft& draft) {
         EditRows(draft, HeroInfoExcelData::kPath, "HeroInfoList", &HeroInfoExcelData::HeroInfoList,
                  [](std::vector<HeroInfo>& rows) { rows[1].Name.assign((4 << 20) + 1, 'x'); });
       },
       "Excels/HeroInfoData.yaml:",
       "this is too large: a file holds 4194304 bytes of text at most"},
  };
  for (const auto& [what, mode, edit, file, cap] : cases) {
    SCOPED_TRACE(Format("{0}, {1}", what, ModeName(mode)));
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, mode);
    edit(draft);
    EXPECT_THAT(world->TakeErrors(),
                ElementsAre(AllOf(HasSubstr(kRefused + file), HasSubstr(cap))));
    EXPECT_EQ(TalentRows(), kTalents) << "nothing changes in this world either";
    EXPECT_EQ(Resources::Load<HeroInfoExcelData>(HeroInfoExcelData::kPath)->HeroInfoList[1].Name,
              "Rivet");
    ExpectTheNextWorldToPlayAsShipped(draft, world);
  }
}

// A scene is kept change by change, so it is the whole of the draft's scene that must keep to the
// caps; and a template is kept as the file that it would be.
TEST(ReadBack, ASceneOrTemplateChangePastTheReadersCapsIsRefusedAndChangesNothing) {
  Draft draft;
  std::unique_ptr<TestWorld> world = Open(draft, Mode::Edit);
  const Ref<LineRenderer> aim = Object::Find("ShootManager")->Get<LineRenderer>();
  ASSERT_TRUE(aim);
  const std::vector<Vec3> shipped = aim->points;

  Change(ComponentSubject(*aim, draft), "points",
         ToNode(std::vector<Vec3>(50'000, Vec3(1, 0.5f, 2))));
  EXPECT_THAT(world->TakeErrors(),
              ElementsAre(AllOf(HasSubstr(kRefused + "Workbench/Draft.yaml:"),
                                HasSubstr("a file holds 200000 values at most"))));
  EXPECT_EQ(aim->points, shipped);

  Change(ComponentSubject(*aim, draft), "points",
         Node::Parse("[[1, 0.5, 2], [0, 0.5, 9]]", "edit"));
  EXPECT_THAT(world->TakeErrors(), IsEmpty()) << "a change within the caps is kept";

  Node line = Node::Map();
  line.Add("points", ToNode(std::vector<Vec3>(50'000)));
  Node wake = Node::Map();
  wake.Add("LineRenderer", std::move(line));
  EXPECT_THAT([&] { draft.KeepAsset("Prefabs/Ball/Wake", wake); },
              testing::ThrowsMessage<Error>(AllOf(HasSubstr(kRefused + "Prefabs/Ball/Wake.yaml:"),
                                                  HasSubstr("200000 values at most"))));

  world.reset();
  world = Open(draft, Mode::Edit);
  EXPECT_THAT(Object::Find("ShootManager")->Get<LineRenderer>()->points,
              ElementsAre(Vec3(1, 0.5f, 2), Vec3(0, 0.5f, 9)));
  EXPECT_TRUE(Resources::LoadTemplate("Prefabs/Ball/Wake"));
  EXPECT_THAT(world->TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Quarrow::Workbench
