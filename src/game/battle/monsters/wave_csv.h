// The designers' export of the wave sheet, "CSVs/MonsterCreateCSV.csv": a header line, then a wave
// on each line.
//
//   key, wait, ids, counts, health, attack, coins, diamonds, level
//   1-2, 12, "1001,1002", "4,4", "37,29", "10,9", 30, 0, 1
//
// MonsterMgr::LoadMonsterDataFromCSV reads it with these. Battles use the tables in Excels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quarrow {

using CsvLine = std::vector<std::string>;

std::vector<CsvLine> ReadCSVFile(const std::string& filePath);  // Raises when it cannot be read.

// Trimmed cells. Commas between quotes belong to the cell, and there "" is one quote.
CsvLine ParseCSVLine(std::string_view line);

// The trimmed entries of a list cell, without the empty ones.
std::vector<std::string> SplitArrayString(std::string_view arrayString);

}  // namespace Quarrow
