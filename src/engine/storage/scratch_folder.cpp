/*
 * Makes a uniquely named temporary folder, puts files in it on request, and deletes it with the
 * object.
 */
#include "engine/storage/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/error.h"

namespace Quarrow {

ScratchFolder::ScratchFolder() : mPath(std::filesystem::temp_directory_path() / "quarrow-XXXXXX") {
  // Replaces the X's in place, so mPath names the real folder from here on.
  if (!mkdtemp(mPath.data())) throw Error("Cannot make a folder like " + mPath);
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(mPath, ignored);
}

void ScratchFolder::Write(const std::string& name, std::string_view text) const {
  const std::filesystem::path file = Path(name);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace Quarrow
