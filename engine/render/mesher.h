#pragma once
// Turns a model recipe into a mesh.
#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/recipe.h"

namespace eng {

// Builds the recipe's mesh; `detail` is about the number of segments per unit of the recipe's own length.
// Throws LoadError when a part cannot be built (too few profile or path points).
std::unique_ptr<Mesh> BuildMesh(const ModelRecipe& recipe, float detail);

}  // namespace eng
