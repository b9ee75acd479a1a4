#pragma once
// A 3-D model built from a recipe (see recipe.h), loaded from content/models/*.json. It carries a fine mesh
// for close-ups, a coarse one for crowds, and a collider description for physics. The fine mesh is built when
// first asked for: most models are only ever seen in a crowd, and building it is most of a load's time.
#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "engine/render/recipe.h"

namespace eng {

class Model : public Asset {
  public:
    // The most triangles of the coarse mesh, and about as many as the fine and the small ones get.
    static constexpr size_t kCoarseTriangles = 800;
    static constexpr size_t kFineTriangles = 6000;
    static constexpr size_t kSmallTriangles = 400;

    // Builds a model; throws LoadError when a part cannot be built.
    static std::shared_ptr<Model> Build(const ModelRecipe& recipe);
    // Reads a recipe (`file` names it in errors) and builds it.
    static std::shared_ptr<Model> FromJson(const Json& json, const std::string& file);

    // The mesh for close-ups, and the one for crowds, of the parts drawn by material slot `slot` (empty meshes
    // for a slot no part uses).
    const Mesh& Fine(int slot = 0) const;
    const Mesh& Coarse(int slot = 0) const;
    // The mesh for a model a few dozen pixels wide at the lowest quality: the coarse one meshed with less detail
    // (the coarse one itself when that would save little).
    const Mesh& Small(int slot = 0) const;
    // One more than the highest material slot a part uses.
    int SlotCount() const { return static_cast<int>(_coarse.size()); }
    // The largest extent, as the recipe asked; the model is centred on its bounding box.
    float Size() const { return _size; }
    // The distance from the centre to the farthest point.
    float Radius() const { return _radius; }
    // The corners of the bounding box of both meshes.
    Vector3 BoundsMin() const { return _boundsMin; }
    Vector3 BoundsMax() const { return _boundsMax; }
    // Points of the surface spanning its convex hull (at most 24), for colliders.
    const std::vector<Vector3>& HullPoints() const { return _hull; }

  private:
    void BuildFine() const;
    ModelRecipe _recipe;
    std::vector<std::unique_ptr<Mesh>> _coarse;        // by slot
    std::vector<std::unique_ptr<Mesh>> _small;         // by slot; empty when the coarse one serves
    mutable std::vector<std::unique_ptr<Mesh>> _fine;  // by slot; empty until first asked for
    float _size = 0, _radius = 0;
    Vector3 _boundsMin{0}, _boundsMax{0};
    std::vector<Vector3> _hull;
};

// Registers the loader of models.
void RegisterModelLoader();

}  // namespace eng
