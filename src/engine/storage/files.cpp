/*
 * Reads files whole and replaces them by writing a temporary neighbour, syncing it and renaming it
 * over the target. A small descriptor owner reports failure as false with the reason in errno, and
 * its callers turn that into an Error. The folder lookups rely on the environment and on Linux's
 * /proc.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace Quarrow {
namespace {

namespace fs = std::filesystem;

// The default code is taken from errno at the call, so nothing that may change errno can come
// between the failed operation and this. Calls that report through an error_code pass theirs.
[[noreturn]] void RaiseFailure(std::string_view action, const std::string& path, int code = errno) {
  throw Error(Format("Cannot {0} {1}: {2}", action, path, std::strerror(code)));
}

// Owns one descriptor for a scope; a copy would close it twice.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags)
      : mDescriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~OpenFile() {
    if (IsOpen()) close(mDescriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // Whatever answers false leaves its reason in errno.
  bool IsOpen() const { return mDescriptor >= 0; }
  bool Sync() const { return fsync(mDescriptor) == 0; }

  bool ReadAll(std::string& contents) const {
    char buffer[16 * 1024];
    // Only 0, the end of the file, ends the loop. A read interrupted by a signal gives -1 with
    // EINTR and is tried again.
    while (const ssize_t count = read(mDescriptor, buffer, sizeof buffer)) {
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) contents.append(buffer, count);
    }
    return true;
  }

  bool WriteAll(std::string_view contents) const {
    while (!contents.empty()) {
      const ssize_t count = write(mDescriptor, contents.data(), contents.size());
      if (count < 0 && errno != EINTR) return false;
      // A write may take only a part: if 4 of 10 bytes go, the next round offers the other 6.
      if (count > 0) contents.remove_prefix(count);
    }
    return true;
  }

 private:
  int mDescriptor;
};

void Replace(const std::string& path, std::string_view contents, const WriteProbe& probe) {
  const auto begin = [&](WriteStep step) {
    if (probe) probe(step);
  };
  // Made absolute because a bare file name has an empty parent path, which could be neither made
  // nor opened.
  const std::string folder = fs::absolute(path).parent_path();
  // In the same folder, since a rename is atomic only within one file system.
  const std::string temporary = path + ".tmp";

  begin(WriteStep::MakeFolder);
  std::error_code failure;
  fs::create_directories(folder, failure);
  if (failure) RaiseFailure("make", folder, failure.value());

  try {
    begin(WriteStep::Create);
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) RaiseFailure("create", temporary);
    begin(WriteStep::Write);
    if (!file.WriteAll(contents)) RaiseFailure("write", temporary);
    begin(WriteStep::Sync);
    // Without this, a power cut after the rename could leave the new name on data that never
    // reached the disk.
    if (!file.Sync()) RaiseFailure("sync", temporary);
    begin(WriteStep::Rename);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) RaiseFailure("replace", path);
  } catch (...) {
    // Also reached when the probe raises. The target is still untouched here, and the message was
    // already built from errno.
    unlink(temporary.c_str());
    throw;
  }

  // Until the folder is synced, a power cut can undo the rename. Some file systems cannot sync one.
  begin(WriteStep::SyncFolder);
  // The new contents are in place by now, so a failure from here on raises without undoing them.
  const OpenFile entries(folder, O_RDONLY | O_DIRECTORY);
  if (!entries.IsOpen() || (!entries.Sync() && errno != EINVAL)) RaiseFailure("sync", folder);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  // ENOTDIR means that a part of the path is a file, so nothing can exist below it. An empty file
  // gives an empty string instead.
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  std::string contents;
  if (!file.IsOpen() || !file.ReadAll(contents)) RaiseFailure("read", path);
  return contents;
}

void WriteFileSafely(const std::string& path, std::string_view contents,
                     const std::string& backupPath, const WriteProbe& probe) {
  std::signal(SIGXFSZ,
              SIG_IGN);  // Or a limit on the size of files ends the program, not the write.
  if (!backupPath.empty()) {
    // The backup is complete before the target is touched. With no old file, an earlier backup
    // stays as it is. When both files are written, the probe sees the six steps twice.
    if (const auto old = ReadFile(path)) Replace(backupPath, *old, probe);
  }
  Replace(path, contents, probe);
}

std::string SetFileAside(const std::string& path) {
  for (int number = 1;; ++number) {
    std::string aside = Format("{0}.unreadable-{1}", path, number);
    // With -1 and -2 taken, the file becomes -3.
    if (access(aside.c_str(), F_OK) == 0) continue;
    if (std::rename(path.c_str(), aside.c_str()) != 0) RaiseFailure("set aside", path);
    return aside;
  }
}

std::string JoinPath(const std::string& folder, std::string_view name) {
  // An absolute name replaces the folder instead of joining it.
  return fs::path(folder) / name;
}

std::string UserDataFolder(std::string_view application) {
  // A relative XDG_DATA_HOME is invalid, and counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
    return JoinPath(data, application);
  }
  const char* home = std::getenv("HOME");
  // An empty HOME would give a relative path, so it counts as unset.
  if (!home || !*home) throw Error("Neither XDG_DATA_HOME nor HOME names a folder to save in");
  return JoinPath(JoinPath(home, ".local/share"), application);
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace Quarrow
