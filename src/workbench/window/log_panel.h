// The panel that shows the latest lines of the log. They go to standard error as well.
#pragma once

#include <deque>

#include "engine/core/log.h"

namespace Quarrow::Workbench {

class LogPanel {
 public:
  LogPanel();

  void Draw();

 private:
  void Add(const Log::Line& line);
  void CopyToClipboard() const;

  std::deque<Log::Line> mLines;
  Log::Listener mListener;
};

}  // namespace Quarrow::Workbench
