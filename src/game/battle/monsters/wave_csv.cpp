/*
 * Turns the wave sheet into a table of one level's waves. LoadMonsterDataFromCSV finds the file,
 * has it split into lines and cells, keeps the lines of the level and builds a wave from each. A
 * wave that cannot be read is logged and left out, and the rest still load. When the load as a
 * whole fails, the result is an empty asset, so it has to be checked before use.
 */
#include "game/battle/monsters/wave_csv.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "game/battle/monsters/monster_mgr.h"

namespace Quarrow {
namespace {

constexpr char kWaveFile[] = "CSVs/MonsterCreateCSV.csv";

// These index the cells of a line, so their order must match the columns of the sheet.
enum Column { kKey, kWait, kIds, kCounts, kHealth, kAttack, kCoins, kDiamonds, kLevel };

template <class Number>
Number Require(std::optional<Number> number, const std::string& text) {
  // Names the offending text. ReadLevel catches the error for each wave, so one bad number costs
  // that wave and not the table.
  if (!number) throw Error(Format("\"{0}\" is not a number of the kind expected", text));
  return *number;
}

int IntegerIn(const std::string& text) { return Require(ParseInt(text), text); }

std::vector<int> IntegersIn(const std::string& cell) {
  std::vector<int> numbers;
  for (const std::string& entry : SplitArrayString(cell)) numbers.push_back(IntegerIn(entry));
  return numbers;
}

// Where a designer's export belongs: the first of the content folders, which are searched in order.
std::string PlaceOfWaveFile() {
  const std::vector<std::string>& folders = World::Current().Setup().contentFolders;
  return folders.empty() ? kWaveFile : JoinPath(folders.front(), kWaveFile);
}

bool IsWaveOfLevel(const CsvLine& line, int level) {
  // The level is the last column, so a line that has it has all the others, and ReadWave can take
  // them without a check. A level that is not a number parses to nothing and equals no level.
  return HasIndex(line, kLevel) && !At(line, kKey).empty() && ParseInt(At(line, kLevel)) == level;
}

MonsterWaveCreateInfo ReadWave(const CsvLine& line, int level) {
  MonsterWaveCreateInfo wave{.Level = level,
                             .NextWaveTime = Require(ParseFloat(At(line, kWait)), At(line, kWait)),
                             .CreateMonsterId = SplitArrayString(At(line, kIds)),
                             .CreateMonsterCount = IntegersIn(At(line, kCounts)),
                             .CreateMonsterHp = IntegersIn(At(line, kHealth)),
                             .CreateMonsterAttack = IntegersIn(At(line, kAttack)),
                             .WaveGoldCoinIncome = IntegerIn(At(line, kCoins)),
                             .WaveDiamondIncome = IntegerIn(At(line, kDiamonds))};
  const auto& counts = wave.CreateMonsterCount;
  wave.MonsterAmount = std::accumulate(counts.begin(), counts.end(), 0, SaturatingAdd);

  // A lone id stands for every entry of the other lists.
  if (wave.CreateMonsterId.size() == 1) {
    // With one id, two counts and three health values, the id is repeated three times. The 1 keeps
    // the id when the other lists are all empty. Those lists keep their own lengths.
    const int longest =
        std::max({1, Count(counts), Count(wave.CreateMonsterHp), Count(wave.CreateMonsterAttack)});
    wave.CreateMonsterId = std::vector(longest, wave.CreateMonsterId.front());
  }
  return wave;
}

Asset<MonsterCreateExcelData> ReadLevel(int level) {
  const std::optional<std::string> path = Resources::Locate(kWaveFile);
  if (!path) {
    Log::Error("CSV文件不存在: {0}", PlaceOfWaveFile());
    return {};
  }
  std::vector<CsvLine> lines = ReadCSVFile(*path);
  // The header counts as a line, so a sheet with waves has at least two.
  if (lines.size() < 2) {
    Log::Error("CSV文件数据不足: {0}", *path);
    return {};
  }

  lines.erase(lines.begin());
  std::erase_if(lines, [&](const CsvLine& line) { return !IsWaveOfLevel(line, level); });
  if (lines.empty()) {
    Log::Warning("未找到关卡{0}的数据", level);
    return {};
  }

  auto table = MakeAsset<MonsterCreateExcelData>();
  for (int i = 0; i < Count(lines); ++i) {
    try {
      // A wave is added only once it is complete, so a failure leaves no half-filled entry, and
      // the waves after it move up one place.
      table->MonsterCreateInfos.push_back(ReadWave(At(lines, i), level));
    } catch (const Error& failure) {
      // The number counts the lines kept for this level, not those of the file, so the text of the
      // line is logged too.
      Log::Error("解析关卡生成CSV第{0}波数据失败: {1}", i + 1, failure.what());
      Log::Error("问题数据行: {0}", Join(At(lines, i), ","));
    }
  }
  return table;
}

}  // namespace

std::vector<CsvLine> ReadCSVFile(const std::string& filePath) {
  const std::optional<std::string> text = ReadFile(filePath);
  if (!text) throw Error("There is no file " + filePath);

  // The carriage return of a two-character line break is trimmed off with the last cell's blanks.
  std::vector<CsvLine> lines;
  for (const std::string& line : Split(*text, '\n')) lines.push_back(ParseCSVLine(line));
  // A text that ends in a line break leaves an empty piece behind it: two lines with their breaks
  // give three pieces, and the third is dropped. Without a final break, the last piece is a real
  // line and stays.
  if (!lines.empty() && (text->empty() || text->ends_with('\n'))) lines.pop_back();
  return lines;
}

CsvLine ParseCSVLine(std::string_view line) {
  // Starting with one cell means that even an empty line yields one.
  CsvLine cells(1);
  bool quoted = false;
  for (; !line.empty(); line.remove_prefix(1)) {
    // Tested before the single quote, which would otherwise close and reopen the quotes and lose
    // the character. One of the pair is removed here and the other by the loop's own step.
    if (quoted && line.starts_with("\"\"")) {
      cells.back() += '"';
      line.remove_prefix(1);
    } else if (line.front() == '"') {
      quoted = !quoted;
    } else if (line.front() == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += line.front();
    }
  }
  // The quotes are gone by now, so blanks at the ends of a quoted cell are trimmed too.
  for (std::string& cell : cells) cell = std::string(Trim(cell));
  return cells;
}

std::vector<std::string> SplitArrayString(std::string_view arrayString) {
  std::string_view list = Trim(arrayString);
  // Cells from ParseCSVLine have already lost their outer quotes; this serves text that still has
  // them. For a lone quote the length wraps round to a huge number, which substr cuts down to
  // nothing.
  if (list.starts_with('"') && list.ends_with('"')) list = list.substr(1, list.size() - 2);

  std::vector<std::string> entries;
  for (const std::string& part : Split(list, ',')) {
    if (const std::string_view entry = Trim(part); !entry.empty()) entries.emplace_back(entry);
  }
  return entries;
}

Asset<MonsterCreateExcelData> MonsterMgr::LoadMonsterDataFromCSV(int levelToRead) {
  try {
    return ReadLevel(levelToRead);
  } catch (const std::exception& failure) {
    Log::Error("加载关卡{0}的CSV数据失败: {1}", levelToRead, failure.what());
    return {};
  }
}

}  // namespace Quarrow
