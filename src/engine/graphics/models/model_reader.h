// Builds a mesh's geometry from a model file's list of shapes; mesh.h describes the format.
#pragma once

#include "engine/graphics/models/mesh.h"
#include "engine/scene/node.h"

namespace Quarrow {

MeshData ReadModel(const Node& node);

}  // namespace Quarrow
