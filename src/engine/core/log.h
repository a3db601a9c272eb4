// The log. Lines go to standard error unless a listener is alive to take them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace Quarrow::Log {

enum class Level { Info, Warning, Error };

struct Line {
  // After "warning: " or "error: ", if it is one, or after the labels given for those.
  std::string Labelled(std::string_view warning = "warning: ",
                       std::string_view error = "error: ") const;

  Level level;
  std::string text;
};

void Write(Level level, std::string text);
void Print(const Line& line);  // To standard error.

// Each takes a pattern and its values, as Format does. A text alone is logged as it stands.
template <class... Values>
void Info(std::string_view pattern, const Values&... values) {
  Write(Level::Info, Format(pattern, values...));
}

template <class... Values>
void Warning(std::string_view pattern, const Values&... values) {
  Write(Level::Warning, Format(pattern, values...));
}

template <class... Values>
void Error(std::string_view pattern, const Values&... values) {
  Write(Level::Error, Format(pattern, values...));
}

// Hears every line for as long as it lives.
class Listener {
 public:
  explicit Listener(std::function<void(const Line&)> hear);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  std::function<void(const Line&)> mHear;
};

}  // namespace Quarrow::Log
