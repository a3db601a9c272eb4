// A component's log lines, each behind its name, and written only when a designer asks for them.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace Quarrow {

struct DebugLog {
  template <class... Values>
  void Info(std::string_view pattern, const Values&... values) const {
    Write(Log::Level::Info, pattern, values...);
  }

  template <class... Values>
  void Warning(std::string_view pattern, const Values&... values) const {
    Write(Log::Level::Warning, pattern, values...);
  }

  template <class... Values>
  void Write(Log::Level level, std::string_view pattern, const Values&... values) const {
    if (enabled) Log::Write(level, std::string(prefix) + Format(pattern, values...));
  }

  std::string_view prefix;
  bool enabled = false;
};

}  // namespace Quarrow
