/*
 * Checks the reading of a level's monster waves from a CSV table, from splitting one line to the
 * finished wave records. The first test calls the two splitters directly; the others set up the
 * table in a TestWorld's content folder and load it through MonsterMgr, which gives a null result
 * when it has no waves to return. Complaints go to the world's log, so the tests compare messages
 * as well as data.
 */
#include "game/battle/monsters/wave_csv.h"

#include <gmock/gmock.h>

#include "game/battle/monsters/monster_mgr.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr char kFile[] = "CSVs/MonsterCreateCSV.csv";

TEST(WaveCsv, SplitsCellsAndLists) {
  // An empty line is one empty cell, not none. A quote may open in the middle of a cell, and one
  // that is never closed runs to the end of the line, so its comma no longer separates.
  const std::pair<const char*, CsvLine> lines[] = {
      {"", {""}},
      {" a , b,", {"a", "b", ""}},
      {R"("1,2",x)", {"1,2", "x"}},
      {R"("say ""hi""",a""b)", {R"(say "hi")", "ab"}},
      {R"(a"b,c)", {"ab,c"}},
  };
  for (const auto& [line, cells] : lines) EXPECT_EQ(ParseCSVLine(line), cells) << line;

  // Unlike cells, lists drop their empty entries, and quotes do not protect a comma.
  EXPECT_THAT(SplitArrayString("1001, 1002,,1003"), ElementsAre("1001", "1002", "1003"));
  EXPECT_THAT(SplitArrayString(R"( "1,2" )"), ElementsAre("1", "2"));
  EXPECT_THAT(SplitArrayString(""), ElementsAre());
  EXPECT_THAT(SplitArrayString("\""), ElementsAre());
}

TEST(WaveCsv, ReadsOneLevelAndLeavesOutRowsThatDoNotRead) {
  TestWorld world;
  // The ninth cell names the level. The first line would pass as a row of level 2 but is skipped
  // as the header; only the row with "many" for an amount logs an error.
  world.WriteContent(kFile,
                     "header,1,1001,1,1,1,1,1,2\r\n"
                     "a,1.5,1001,\"2,3\",10,4,30,5, 2 ,extra\r\n"
                     "other level,1,1001,1,1,1,1,1,3\r\n"
                     ",1,1001,1,1,1,1,1,2\r\n"
                     "too short,2\r\n"
                     "bad,1,1001,many,1,1,1,1,2\r\n"
                     "b,0,\"1001,1002\",\"1,1,1\",\"7,8\",\"1,2\",0,0,2\r\n");

  const auto waves = MonsterMgr::LoadMonsterDataFromCSV(2)->MonsterCreateInfos;
  ASSERT_EQ(waves.size(), 2u);
  // The single id is repeated to match the two amounts, and 5 is their sum, 2 + 3.
  EXPECT_THAT(waves[0],
              testing::FieldsAre(2, 5, 1.5f, ElementsAre("1001", "1001"), ElementsAre(2, 3),
                                 ElementsAre(10), ElementsAre(4), 30, 5));
  EXPECT_THAT(waves[1].CreateMonsterId, ElementsAre("1001", "1002"));
  EXPECT_EQ(waves[1].MonsterAmount, 3);
  // The number in the message follows the waves kept, not the lines: one wave was read before this
  // row, so it fails as wave 2.
  EXPECT_THAT(world.TakeErrors(), ElementsAre(StartsWith("解析关卡生成CSV第2波数据失败: "),
                                              "问题数据行: bad,1,1001,many,1,1,1,1,2"));
}

TEST(WaveCsv, GivesNoTableWithoutRows) {
  TestWorld world;
  EXPECT_TRUE(MonsterMgr::LoadMonsterDataFromCSV(1));
  EXPECT_FALSE(MonsterMgr::LoadMonsterDataFromCSV(999));
  EXPECT_TRUE(world.Logged("未找到关卡999的数据"));

  // Level 1 loaded a moment ago, so a null result here also shows that the table is read again.
  world.WriteContent(kFile, "only a header\n");
  EXPECT_FALSE(MonsterMgr::LoadMonsterDataFromCSV(1));
  EXPECT_THAT(world.TakeErrors(),
              ElementsAre("CSV文件数据不足: " + world.ContentFolder() + "/" + kFile));
}

TEST(WaveCsv, SaysWhatKeptItFromTheFile) {
  TestWorld world(WorldSetup{});  // Without the shipped content.
  EXPECT_FALSE(MonsterMgr::LoadMonsterDataFromCSV(1));
  EXPECT_THAT(world.TakeErrors(),
              ElementsAre("CSV文件不存在: " + world.ContentFolder() + "/" + kFile));

  world.WriteContent(std::string(kFile) + "/inside", "");  // A folder where the file belongs.
  EXPECT_FALSE(MonsterMgr::LoadMonsterDataFromCSV(3));
  EXPECT_THAT(world.TakeErrors(), ElementsAre(StartsWith("加载关卡3的CSV数据失败: ")));
}

}  // namespace
}  // namespace Quarrow
