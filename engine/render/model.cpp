#include "engine/render/model.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/render/mesher.h"

namespace eng {

namespace {

// The finest mesh that stays within `budget` triangles. Triangles grow with the square of the detail, so a
// few corrected guesses get close.
std::unique_ptr<Mesh> WithinBudget(const ModelRecipe& recipe, size_t budget, float* chosen = nullptr) {
    std::unique_ptr<Mesh> best;
    float detail = 4, lo = 0, hi = 1e9f, bestDetail = 0.05f;
    for (int step = 0; step < 8; ++step) {
        auto mesh = BuildMesh(recipe, detail);
        size_t count = mesh->TriangleCount();
        if (count <= budget) {
            bool better = !best || count > best->TriangleCount();
            lo = std::max(lo, detail);
            if (better) {
                best = std::move(mesh);
                bestDetail = detail;
            }
            if (count > budget * 0.9f || detail >= 200) break;
        } else {
            hi = std::min(hi, detail);
        }
        float guess = detail * std::sqrt(0.95f * budget / std::max<size_t>(1, count));
        // Stay between the bounds found so far, since minimum segment counts bend the curve.
        detail = std::clamp(guess, lo > 0 ? lo * 1.02f : guess, hi < 1e9f ? hi * 0.98f : guess);
        if (detail < 0.05f) break;
    }
    if (chosen) *chosen = bestDetail;
    return best ? std::move(best) : BuildMesh(recipe, 0.05f);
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

// The triangles of `whole` that belong to parts drawn by `slot`, with their own vertex list.
void SplitBySlot(const ModelRecipe& recipe, const Mesh& whole, int slot, Mesh& out) {
    std::vector<int64_t> remap(whole.vertices.size(), -1);
    size_t begin = 0;
    for (size_t part = 0; part < recipe.parts.size() && part < whole.partEnds.size(); ++part) {
        size_t end = whole.partEnds[part];
        if (recipe.parts[part].slot == slot)
            for (size_t i = begin; i < end; ++i) {
                uint32_t v = whole.indices[i];
                if (remap[v] < 0) {
                    remap[v] = static_cast<int64_t>(out.vertices.size());
                    out.vertices.push_back(whole.vertices[v]);
                }
                out.indices.push_back(static_cast<uint32_t>(remap[v]));
            }
        begin = end;
    }
}

// One mesh per material slot of a mesh of the whole model (the mesh itself for one slot).
std::vector<std::unique_ptr<Mesh>> BySlot(const ModelRecipe& recipe, std::unique_ptr<Mesh> whole, int slots) {
    std::vector<std::unique_ptr<Mesh>> out;
    if (slots == 1) {
        out.push_back(std::move(whole));
        return out;
    }
    for (int slot = 0; slot < slots; ++slot) {
        auto mesh = std::make_unique<Mesh>();
        // Parts keep their vertices in order, so each slot's triangles are a subset of the whole mesh's.
        SplitBySlot(recipe, *whole, slot, *mesh);
        out.push_back(std::move(mesh));
    }
    return out;
}

}  // namespace

const Mesh& Model::Fine(int slot) const {
    static const Mesh empty;
    if (slot < 0 || slot >= SlotCount()) return empty;
    if (_fine.empty()) BuildFine();
    return *_fine[slot];
}

const Mesh& Model::Coarse(int slot) const {
    static const Mesh empty;
    return slot >= 0 && slot < SlotCount() ? *_coarse[slot] : empty;
}

const Mesh& Model::Small(int slot) const {
    if (_small.empty() || slot < 0 || slot >= SlotCount()) return Coarse(slot);
    return *_small[slot];
}

void Model::BuildFine() const { _fine = BySlot(_recipe, WithinBudget(_recipe, kFineTriangles), SlotCount()); }

std::shared_ptr<Model> Model::Build(const ModelRecipe& recipe) {
    if (recipe.parts.empty()) throw LoadError("a model needs at least one part");
    auto model = std::make_shared<Model>();
    int slots = 1;
    for (const ModelPart& part : recipe.parts) {
        if (part.slot < 0) throw LoadError("a part's material slot cannot be negative");
        slots = std::max(slots, part.slot + 1);
    }
    model->_recipe = recipe;
    // The whole model gives the placement, bounds and hull; with several slots each slot's parts are meshed
    // again on their own, with the same detail, so that they line up. Every mesh is scaled to the recipe's size
    // and centred, so the coarse one gives the bounds of both.
    float detail = 0;
    auto coarse = WithinBudget(recipe, kCoarseTriangles, &detail);
    Vector3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : coarse->vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        model->_radius = std::max(model->_radius, glm::length(v.position));
    }
    model->_boundsMin = lo;
    model->_boundsMax = hi;
    model->_size = recipe.size;
    model->_hull = HullOf(*coarse, 24);
    // The small mesh in a guess or two: triangles grow with the square of the detail. Minimum segment counts
    // keep small parts round, so a model of many small parts saves little and keeps its coarse mesh.
    const size_t coarseCount = coarse->TriangleCount();
    std::unique_ptr<Mesh> small;
    for (int guess = 0; guess < 2 && (small ? small->TriangleCount() : coarseCount) > kSmallTriangles * 5 / 4;
         ++guess) {
        detail *= std::sqrt(static_cast<float>(kSmallTriangles) / (small ? small->TriangleCount() : coarseCount));
        small = BuildMesh(recipe, detail);
    }
    if (small && small->TriangleCount() < coarseCount * 3 / 4) model->_small = BySlot(recipe, std::move(small), slots);
    model->_coarse = BySlot(recipe, std::move(coarse), slots);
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
        return Model::FromJson(Assets::ParseJsonFile(file), file);
    });
}

}  // namespace eng
