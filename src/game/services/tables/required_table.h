// The one way to load a table that the game cannot go on without.
#pragma once

#include <string_view>

#include "engine/core/text.h"
#include "engine/scene/resources.h"

namespace Quarrow {

// The table at `path`. Raises when there is none; a file with a mistake in it raises with its file
// and line, as every content file does.
template <class Table>
Asset<const Table> LoadRequiredTable(std::string_view path) {
  Asset<const Table> table = Resources::Load<Table>(path);
  if (!table) throw Error(Format("The table {0} is missing", path));
  return table;
}

}  // namespace Quarrow
