#include "engine/render/model.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/render/mesher.h"

namespace eng {

namespace {

// The finest mesh that stays within `budget` triangles.
std::unique_ptr<Mesh> WithinBudget(const ModelRecipe& recipe, size_t budget) {
    float lo = 0.5f, hi = 64;
    std::unique_ptr<Mesh> best = BuildMesh(recipe, lo);
    for (int step = 0; step < 9; ++step) {
        float mid = std::sqrt(lo * hi);
        auto mesh = BuildMesh(recipe, mid);
        if (mesh->TriangleCount() <= budget) {
            best = std::move(mesh);
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return best;
}

// Support points in evenly spread directions: each lies on the hull, and together they span it.
std::vector<Vector3> HullOf(const Mesh& mesh, int directions) {
    std::vector<Vector3> hull;
    if (mesh.vertices.empty()) return hull;
    // The six axes first, so that the hull spans the bounding box, then a spiral over the sphere.
    std::vector<Vector3> dirs{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const float golden = 2.39996323f;
    int spiral = directions - 6;
    for (int i = 0; i < spiral; ++i) {
        float y = 1 - 2 * (i + 0.5f) / spiral, r = std::sqrt(std::max(0.0f, 1 - y * y));
        dirs.emplace_back(r * std::cos(golden * i), y, r * std::sin(golden * i));
    }
    for (const Vector3& dir : dirs) {
        const MeshVertex* best = &mesh.vertices[0];
        for (const MeshVertex& v : mesh.vertices)
            if (glm::dot(v.position, dir) > glm::dot(best->position, dir)) best = &v;
        bool known = std::any_of(hull.begin(), hull.end(),
                                 [&](const Vector3& h) { return glm::length(h - best->position) < 1e-4f; });
        if (!known) hull.push_back(best->position);
    }
    return hull;
}

}  // namespace

std::shared_ptr<Model> Model::Build(const ModelRecipe& recipe) {
    if (recipe.parts.empty()) throw LoadError("a model needs at least one part");
    auto model = std::make_shared<Model>();
    model->_coarse = WithinBudget(recipe, kCoarseTriangles);
    model->_fine = WithinBudget(recipe, kFineTriangles);
    Vector3 lo(1e9f), hi(-1e9f);
    for (const Mesh* mesh : {model->_fine.get(), model->_coarse.get()})
        for (const MeshVertex& v : mesh->vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            model->_radius = std::max(model->_radius, glm::length(v.position));
        }
    model->_boundsMin = lo;
    model->_boundsMax = hi;
    model->_size = recipe.size;
    model->_hull = HullOf(*model->_coarse, 24);
    return model;
}

std::shared_ptr<Model> Model::FromJson(const Json& json, const std::string& file) {
    ModelRecipe recipe;
    ReadJson(json, recipe, file);
    try {
        return Build(recipe);
    } catch (const LoadError& e) {
        throw LoadError(file + ": " + e.what());
    }
}

void RegisterModelLoader() {
    Assets::RegisterLoader<Model>({".json"}, [](const std::string& file, const std::string&) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        Json json;
        try {
            json = Json::Parse(text.str());
        } catch (const JsonError& e) {
            throw LoadError(file + ": " + e.what());
        }
        return Model::FromJson(json, file);
    });
}

}  // namespace eng
