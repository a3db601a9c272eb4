/*
 * Sends each line to the living listeners in the order they were made, or to standard error when
 * there are none. The list holds pointers to functions that the listeners own.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <vector>

namespace Quarrow::Log {
namespace {

std::vector<const std::function<void(const Line&)>*> gListeners;

}  // namespace

std::string Line::Labelled(std::string_view warning, std::string_view error) const {
  // Indexed by Level, so the order must match the enum's.
  const std::string_view labels[] = {"", warning, error};
  return std::string(labels[static_cast<int>(level)]) + text;
}

void Write(Level level, std::string text) {
  const Line line{level, std::move(text)};
  if (gListeners.empty()) Print(line);
  // A listener must not be made or destroyed during this loop, which walks the list itself.
  for (const auto* hear : gListeners) (*hear)(line);
}

void Print(const Line& line) { std::fprintf(stderr, "%s\n", line.Labelled().c_str()); }

Listener::Listener(std::function<void(const Line&)> hear) : mHear(std::move(hear)) {
  gListeners.push_back(&mHear);
}

// Found by address, which is why a Listener can't be copied.
Listener::~Listener() { std::erase(gListeners, &mHear); }

}  // namespace Quarrow::Log
