// Whole files, read at once and written all or nothing, and the folders they live in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quarrow {

// Nothing when there is no such file; raises when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Whenever the program dies or a step fails, `path` holds the old contents or the new, never a
// mixture. Makes missing folders. With `backupPath`, the old contents stay there. Raises on
// failure.
void WriteFileSafely(const std::string& path, std::string_view contents,
                     const std::string& backupPath = {});

// "$XDG_DATA_HOME/<application>", or its default under the home folder.
std::string UserDataFolder(std::string_view application);

// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace Quarrow
