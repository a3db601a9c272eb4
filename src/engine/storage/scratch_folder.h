// A fresh temporary folder that is removed with all it holds.
#pragma once

#include <string>
#include <string_view>

namespace Quarrow {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return mPath; }
  std::string Path(const std::string& name) const { return mPath + "/" + name; }

  // Makes the folders on the way.
  void Write(const std::string& name, std::string_view text) const;

 private:
  std::string mPath;
};

}  // namespace Quarrow
