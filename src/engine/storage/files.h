// Whole files, read at once and written all or nothing, and the folders they live in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quarrow {

// Nothing when there is no such file; raises when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// The steps of a safe write, in order.
enum class WriteStep { MakeFolder, Create, Write, Sync, Rename, SyncFolder };

// Runs before each step; raising from it fails that step.
using WriteProbe = std::function<void(WriteStep)>;

// Whenever the program dies or a step fails, `path` holds the old contents or the new, never a
// mixture. Makes missing folders. With `backupPath`, the old contents are first written there in
// the same way. Raises on failure.
void WriteFileSafely(const std::string& path, std::string_view contents,
                     const std::string& backupPath = {}, const WriteProbe& probe = {});

// Renames a file to "<path>.unreadable-<n>", with the first number that is free, and answers that
// path. Raises on failure.
std::string SetFileAside(const std::string& path);

std::string JoinPath(const std::string& folder, std::string_view name);

// "$XDG_DATA_HOME/<application>", or its default under the home folder.
std::string UserDataFolder(std::string_view application);

// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace Quarrow
