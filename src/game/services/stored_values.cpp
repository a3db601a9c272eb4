/*
 * Logs each distinct error text once, by keeping the texts already reported in a set that is a
 * service of the current world.
 */
#include "game/services/stored_values.h"

#include <set>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Quarrow {
namespace {

struct ReportedErrors final : Service {
  std::set<std::string> errors;
};

}  // namespace

void ReportStoredValue(std::string error) {
  const auto [entry, isNew] =
      World::Current().Get<ReportedErrors>().errors.insert(std::move(error));
  if (isNew) Log::Error(*entry);
}

}  // namespace Quarrow
