// The designers' commands by name, to list and to run without a window.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "workbench/draft.h"

namespace Quarrow::Workbench {

// The class of a component or data asset, and the menu text.
using CommandName = std::pair<std::string, std::string>;

std::vector<CommandName> ListCommands();

// Plays the game up to its main screen, and runs each command there on the first component or asset
// of its class. Their log goes to `out`, as does any warning or error of the start. Answers whether
// no error was logged. An unknown name raises before anything runs, listing the known ones.
bool RunCommands(const std::vector<CommandName>& names, Draft& draft, std::ostream& out);

// Runs one command in the world as it stands, as RunCommands runs each, and logs what goes wrong.
// An unknown name raises, listing the known ones.
void RunCommand(const CommandName& name, Draft& draft);

// A line as the workbench prints it, with "警告：" or "错误：" before a warning or an error.
std::string Labelled(const Log::Line& line);

}  // namespace Quarrow::Workbench
