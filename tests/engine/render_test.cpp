// Models, the renderer and its pictures. Frames are drawn offscreen with software GL.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/outline.h"
#include "engine/render/render.h"
#include "engine/scene/node.h"
#include "tests/engine/fixture.h"

namespace {

const char* const kToys[] = {"apple", "banana", "donut", "burger", "car", "duck", "beachball", "star"};

using Key = std::tuple<long, long, long>;
Key Weld(const eng::Vector3& p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

// Edges that are not matched by one running the other way: a closed, consistently wound surface has none.
size_t OpenEdges(const eng::Mesh& mesh) {
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t t = 0; t < mesh.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            Key a = Weld(mesh.vertices[mesh.indices[t + e]].position);
            Key b = Weld(mesh.vertices[mesh.indices[t + (e + 1) % 3]].position);
            if (a == b) continue;
            if (auto back = edges.find({b, a}); back != edges.end() && back->second > 0)
                --back->second;
            else
                ++edges[{a, b}];
        }
    size_t open = 0;
    for (auto& [edge, count] : edges) open += static_cast<size_t>(count);
    return open;
}

// The share of triangles whose corners' normals point the way the triangle faces.
float OutwardShare(const eng::Mesh& mesh) {
    size_t agree = 0;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const auto &a = mesh.vertices[mesh.indices[t]], &b = mesh.vertices[mesh.indices[t + 1]],
                   &c = mesh.vertices[mesh.indices[t + 2]];
        eng::Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal + b.normal + c.normal) > 0) ++agree;
    }
    return static_cast<float>(agree) / std::max<size_t>(1, mesh.TriangleCount());
}

eng::ModelRecipe ReadRecipe(const std::string& text) {
    eng::ModelRecipe r;
    eng::ReadJson(eng::Json::Parse(text), r, "test.json");
    return r;
}

// The engine with the game's content; `graphics` adds an offscreen GL context.
class RenderTest : public ::testing::Test {
  protected:
    void Start(bool graphics) {
        eng::AppConfig c;
        c.graphics = graphics;
        c.offscreen = graphics;
        c.virtualClock = true;
        c.seed = 7;
        c.width = 540;
        c.height = 960;
        _data = test::TempFolder("render-data");
        _pictures = test::TempFolder("render-pictures");
        c.dataDir = _data.string();
        std::string error;
        ASSERT_TRUE(eng::Application::Init(c, error)) << error;
        _contentRoot = eng::Assets::Root();
    }
    void SetUp() override { Start(false); }
    void TearDown() override {
        eng::Application::Shutdown();
        std::filesystem::remove_all(_data);
    }
    eng::Camera* MakeCamera(eng::Vector3 at = {0, 0, -14}) {
        eng::Node* n = eng::Node::Create("Camera");
        n->SetPosition(at);
        return n->AddComponent<eng::Camera>();
    }
    eng::MeshRenderer* Toy(const std::string& name, eng::Vector3 at, eng::Node* parent = nullptr) {
        eng::Node* n = eng::Node::Create(name, parent);
        n->SetPosition(at);
        auto* r = n->AddComponent<eng::MeshRenderer>();
        r->model = eng::Assets::Require<eng::Model>("models/toys/" + name);
        return r;
    }
    // The frame as RGBA rows from the bottom, read back through a saved PNG.
    std::shared_ptr<eng::Texture> Frame(const std::string& name) {
        eng::Application::Step(1.0f / 60, true);
        std::string file = (_pictures / (name + ".png")).string();
        EXPECT_TRUE(eng::Application::SaveScreenshot(file));
        eng::Assets::SetRoot(_pictures.string());
        auto t = eng::Assets::Load<eng::Texture>(name);
        eng::Assets::SetRoot(_contentRoot);
        return t;
    }
    static int Differing(const eng::Texture& a, const eng::Texture& b) {
        int n = 0;
        for (size_t i = 0; i < a.Pixels().size(); i += 4)
            if (std::abs(a.Pixels()[i] - b.Pixels()[i]) + std::abs(a.Pixels()[i + 1] - b.Pixels()[i + 1]) > 24) ++n;
        return n;
    }
    std::filesystem::path _data, _pictures;
    std::string _contentRoot;
};

class RenderFrameTest : public RenderTest {
  protected:
    void SetUp() override { Start(true); }
};

}  // namespace

TEST_F(RenderTest, ToysAreClosedSmoothAndWithinBudget) {
    for (const char* name : kToys) {
        SCOPED_TRACE(name);
        auto model = eng::Assets::Require<eng::Model>(std::string("models/toys/") + name);
        const eng::Mesh &coarse = model->Coarse(), &fine = model->Fine();
        EXPECT_GE(coarse.TriangleCount(), 500u);
        EXPECT_LE(coarse.TriangleCount(), eng::Model::kCoarseTriangles);
        EXPECT_GT(fine.TriangleCount(), 3 * coarse.TriangleCount());
        for (const eng::Mesh* mesh : {&coarse, &fine}) {
            EXPECT_EQ(OpenEdges(*mesh), 0u);
            EXPECT_GT(OutwardShare(*mesh), 0.99f);
            for (const auto& v : mesh->vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
        }
        eng::Vector3 extent = model->BoundsMax() - model->BoundsMin();
        EXPECT_NEAR(std::max({extent.x, extent.y, extent.z}), model->Size(), 1e-3f);
        EXPECT_NEAR(glm::length(model->BoundsMax() + model->BoundsMin()), 0.0f, 1e-3f);  // centred
        // The hull is small, lies within the model and spans most of it.
        const auto& hull = model->HullPoints();
        EXPECT_GE(hull.size(), 8u);
        EXPECT_LE(hull.size(), 24u);
        eng::Vector3 lo(1e9f), hi(-1e9f);
        for (const auto& p : hull) {
            EXPECT_LE(glm::length(p), model->Radius() + 1e-4f);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (int axis = 0; axis < 3; ++axis) EXPECT_GT(hi[axis] - lo[axis], 0.9f * extent[axis]);
    }
}

TEST_F(RenderTest, MirroredAndRepeatedPartsStayClosedAndOutward) {
    // Mirroring one axis turns triangles inside out unless their winding is flipped back.
    auto model = eng::Model::Build(ReadRecipe(R"({"parts": [
        {"shape": "Ball", "radii": [0.2, 0.3, 0.2], "at": [0.5, 0, 0], "mirror": "x"},
        {"shape": "Tube", "path": [[0, 0, 0, 0.1], [0.3, 0.4, 0, 0.1], [0.6, 0.4, 0.2, 0.05]], "mirror": "xyz"},
        {"shape": "Box", "halfSize": [0.1, 0.05, 0.1], "rounding": 0.03, "at": [0.8, 0, 0], "ring": 5},
        {"shape": "Lathe", "profile": [[0, 0], [0.4, 0.1], [0, 0.3]], "ribs": 6, "ribDepth": 0.1,
         "stripes": ["#ff0000", "#00ff00", "#0000ff"]},
        {"shape": "Extrusion", "outline": [[0, 1], [-0.5, -0.5], [0.5, -0.5]], "depth": 0.1, "bevel": 0.05}]})"));
    for (const eng::Mesh* mesh : {&model->Coarse(), &model->Fine()}) {
        EXPECT_EQ(OpenEdges(*mesh), 0u);
        EXPECT_GT(OutwardShare(*mesh), 0.99f);
    }
    // Stripes give crisp bands: three colours, no blends between them.
    std::set<std::tuple<int, int, int>> colours;
    for (const auto& v : model->Fine().vertices) colours.insert({v.color[0], v.color[1], v.color[2]});
    EXPECT_EQ(colours.size(), 4u);  // the three stripes and the white of the other parts
}

TEST_F(RenderTest, BadRecipesNameTheirFault) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"parts": []})", "at least one part"},
        {R"({"parts": [{"shape": "Lathe", "profile": [[1, 0]]}]})", "two profile points"},
        {R"({"parts": [{"shape": "Tube", "path": []}]})", "two path points"},
        {R"({"parts": [{"shape": "Extrusion", "outline": [[0, 0], [1, 0]]}]})", "three outline points"},
        {R"({"parts": [{"shape": "Ball", "mirror": "w"}]})", "mirror axes"},
        {R"({"parts": [{"shape": "Cone"}]})", "Cone"},
        {R"({"parts": [{"shape": "Ball", "colour": "#ffffff"}]})", "colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            eng::Model::FromJson(eng::Json::Parse(c.json), "bad.json");
            ADD_FAILURE() << "loaded";
        } catch (const eng::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        }
    }
}

// Pictures to look at: the eight toys in a grid, and a ball full of them. Written to a temp folder.
TEST_F(RenderFrameTest, PicturesOfToysAndBall) {
    eng::Camera* cam = MakeCamera({0, 0, -15});
    cam->background = {0.24f, 0.55f, 0.96f, 1};
    cam->backgroundBottom = {0.15f, 0.17f, 0.52f, 1};
    std::vector<eng::Node*> grid;
    for (int i = 0; i < 8; ++i) {
        auto* r = Toy(kToys[i], {i % 2 ? 1.25f : -1.25f, 3.6f - 2.4f * (i / 2), 0});
        r->GetNode().SetLocalScale(2.0f);
        r->GetNode().SetEulerAngles({-30, 20, 0});
        grid.push_back(&r->GetNode());
    }
    auto toys = Frame("toys");
    ASSERT_TRUE(toys);
    for (eng::Node* n : grid) n->SetActive(false);

    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(-1, 1), angle(0, 360);
    for (int i = 0; i < 135; ++i) {
        eng::Vector3 p;
        do p = {unit(rng), unit(rng), unit(rng)};
        while (glm::length(p) > 1);
        auto* r = Toy(kToys[i % 8], p * 2.4f);
        r->GetNode().SetEulerAngles({angle(rng), angle(rng), angle(rng)});
    }
    eng::Node* glass = eng::Node::Create("Glass");
    auto* shell = glass->AddComponent<eng::MeshRenderer>();
    shell->model = eng::Assets::Require<eng::Model>("models/sphere");
    shell->material = eng::Assets::Require<eng::Material>("materials/glass");
    glass->SetLocalScale(3.0f);
    auto ball = Frame("ball");
    ASSERT_TRUE(ball);
    std::cout << "pictures in " << _pictures << "\n";
}
