// Models, the renderer and its pictures. Frames are drawn offscreen with software GL.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/outline.h"
#include "engine/render/render.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "tests/engine/fixture.h"

namespace {

// Tests index this with i % 8 or loop up to 8, so it must keep at least eight names, each a model
// under models/toys.
const char* const kToys[] = {"apple", "banana", "donut", "burger", "car", "duck", "beachball", "star"};

using Key = std::tuple<long, long, long>;
// Rounds a position to a grid of a ten-thousandth of a unit, so that vertices repeated at a seam
// for another normal or colour compare as one point: x of 0.12341 and of 0.12344 both become 1234.
Key Weld(const eng::Vector3& p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

// Edges that are not matched by one running the other way: a closed, consistently wound surface has none.
size_t OpenEdges(const eng::Mesh& mesh) {
    // Holds the directed edges still waiting for their reverse, with a count. Triangles a b c and
    // c b d share one edge: the first adds ab, bc and ca, then cb cancels bc, and ab, ca, bd and
    // dc remain, so the result is 4. A closed surface cancels down to 0, while a triangle wound
    // the wrong way repeats its neighbours' directions and leaves edges behind.
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t t = 0; t < mesh.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            Key a = Weld(mesh.vertices[mesh.indices[t + e]].position);
            Key b = Weld(mesh.vertices[mesh.indices[t + (e + 1) % 3]].position);
            // Where two corners weld into one point, as at a pole, the edge has no length and no
            // neighbour to match it.
            if (a == b) continue;
            if (auto back = edges.find({b, a}); back != edges.end() && back->second > 0)
                --back->second;
            else
                ++edges[{a, b}];
        }
    // Cancelled edges stay in the map with a count of 0, so the counts are summed and the size of
    // the map is not used.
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
        // The cross product is left unnormalised because just the sign of the dot product matters.
        // A triangle without area gives 0 and counts as not agreeing.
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
    // The virtual clock and the fixed seed make runs repeatable, which comparing pictures pixel by
    // pixel depends on. Each call makes new temporary folders and overwrites the paths to the old
    // ones, so a test that starts the engine again must first shut it down and remove _data
    // itself.
    void Start(bool graphics, int width = 540, int height = 960) {
        eng::AppConfig c;
        c.graphics = graphics;
        c.offscreen = graphics;
        c.virtualClock = true;
        c.seed = 7;
        c.width = width;
        c.height = height;
        _data = test::TempFolder("render-data");
        _pictures = test::TempFolder("render-frames");
        c.dataDir = _data.string();
        std::string error;
        ASSERT_TRUE(eng::Application::Init(c, error)) << error;
    }
    void SetUp() override { Start(false); }
    void TearDown() override {
        eng::Application::Shutdown();
        std::filesystem::remove_all(_data);
    }
    // An unturned camera looks along positive z, so the default stands 14 units in front of the
    // origin and a toy with a smaller z is nearer.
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
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return nullptr;
        // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any platform, which
        // the indexing in the tests relies on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        std::vector<uint8_t> rows(static_cast<size_t>(rgba->w) * rgba->h * 4);
        // SDL puts the top row first and textures the bottom one, so in a picture 320 high row 0
        // goes to row 319. Rows are copied singly because SDL's pitch can be wider than four bytes
        // a pixel.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&rows[static_cast<size_t>(rgba->h - 1 - y) * rgba->w * 4],
                        static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
        auto t = eng::Texture::Create(rgba->w, rgba->h, eng::Texture::Format::Rgba8, rows.data());
        SDL_FreeSurface(rgba);
        return t;
    }
    // Counts the pixels whose red and green changes add up to more than 24, so small rounding
    // differences pass: changes of 12 and 12 do not count, 13 and 12 do. Blue and alpha are not
    // looked at. Both pictures must have the same size, since the loop runs over the first.
    static int Differing(const eng::Texture& a, const eng::Texture& b) {
        int n = 0;
        for (size_t i = 0; i < a.Pixels().size(); i += 4)
            if (std::abs(a.Pixels()[i] - b.Pixels()[i]) + std::abs(a.Pixels()[i + 1] - b.Pixels()[i + 1]) > 24) ++n;
        return n;
    }
    std::filesystem::path _data, _pictures;
};

class RenderFrameTest : public RenderTest {
  protected:
    void SetUp() override { Start(true); }
};

// Small frames, for speed.
class RenderSmallFrameTest : public RenderTest {
  protected:
    // Pixel positions in the tests that use this fixture assume 180 by 320, so x 90 and y 160 is
    // the centre.
    void SetUp() override { Start(true, 180, 320); }
};

// Draws through the batch whatever the test asks, for the cameras of layer 0.
struct TestDrawer : eng::CameraDrawer {
    // May stay empty, in which case the drawer adds nothing. Creating a TestDrawer is enough for
    // the cameras to call it. The tests capture locals by reference, so it must not outlive the
    // scope it is made in.
    std::function<void(eng::QuadBatch&)> draw;
    void Draw(eng::QuadBatch& batch) override {
        if (draw) draw(batch);
    }
    int DrawLayer() const override { return 0; }
};

// The quad is set out along the world's x and y axes, so the camera must be a perspective one and
// unturned.
void FullScreenQuad(eng::QuadBatch& batch, const eng::Texture* texture, eng::Color color, eng::BlendMode blend) {
    const eng::Camera& cam = batch.CurrentCamera();
    eng::Vector3 c = cam.GetNode().Position() + cam.GetNode().Forward() * 5.0f;
    // Half the height seen 5 units away, plus one percent so that the borders are covered. With a
    // field of view of 60 degrees that is 5 * 0.577 * 1.01, about 2.92, and at 180 by 320 the half
    // width is 0.5625 of it, about 1.64.
    float h = 5 * std::tan(cam.fieldOfView * eng::kDegToRad * 0.5f) * 1.01f, w = h * cam.Aspect();
    const eng::Vertex2D corners[4] = {{c + eng::Vector3(-w, -h, 0), {0, 0}, color},
                                      {c + eng::Vector3(-w, h, 0), {0, 1}, color},
                                      {c + eng::Vector3(w, h, 0), {1, 1}, color},
                                      {c + eng::Vector3(w, -h, 0), {1, 0}, color}};
    batch.Quad(texture, corners, blend);
}

// y counts from the bottom row, and the 4 assumes an RGBA texture. The pointer leads into the
// texture's pixels, so it must not be kept longer than the texture; x and y are not checked.
const uint8_t* PixelAt(const eng::Texture& t, int x, int y) { return &t.Pixels()[(y * t.Width() + x) * 4u]; }

}  // namespace

TEST_F(RenderTest, ToysAreClosedSmoothAndWithinBudget) {
    for (const char* name : kToys) {
        SCOPED_TRACE(name);
        auto model = eng::Assets::Require<eng::Model>(std::string("models/toys/") + name);
        const eng::Mesh &coarse = model->Coarse(), &fine = model->Fine(), &small = model->Small();
        EXPECT_GE(coarse.TriangleCount(), 500u);
        EXPECT_LE(coarse.TriangleCount(), eng::Model::kCoarseTriangles);
        EXPECT_GT(fine.TriangleCount(), 3 * coarse.TriangleCount());
        EXPECT_LE(small.TriangleCount(), coarse.TriangleCount());
        for (const eng::Mesh* mesh : {&coarse, &fine, &small}) {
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

// Every toy the game ships, in every themed folder, draws its crowd mesh within the budget.
TEST_F(RenderTest, EveryToyFitsTheCoarseBudget) {
    const auto root = std::filesystem::path(eng::Assets::Root());
    int toys = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "models/toys")) {
        if (entry.path().extension() != ".json") continue;
        // Assets are named relative to the root, without extension and with forward slashes:
        // models/toys/apple.json becomes models/toys/apple.
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        SCOPED_TRACE(path);
        auto model = eng::Assets::Require<eng::Model>(path);
        EXPECT_LE(model->Coarse().TriangleCount(), eng::Model::kCoarseTriangles);
        EXPECT_GT(model->Fine().TriangleCount(), model->Coarse().TriangleCount());
        ++toys;
    }
    // An empty folder would pass the loop unchecked, so the count has to show that the toys were
    // found.
    EXPECT_GT(toys, 100);
}

TEST_F(RenderTest, PartsSplitIntoMaterialSlots) {
    auto model = eng::Model::Build(ReadRecipe(R"({"parts": [
        {"shape": "Ball", "radii": [0.5, 0.5, 0.5], "color": "#ff0000"},
        {"shape": "Box", "halfSize": [0.2, 0.2, 0.2], "at": [0, 0.6, 0], "color": "#00ff00", "slot": 1}]})"));
    ASSERT_EQ(model->SlotCount(), 2);
    for (int slot = 0; slot < 2; ++slot) {
        const eng::Mesh& mesh = model->Fine(slot);
        ASSERT_GT(mesh.TriangleCount(), 0u);
        EXPECT_EQ(OpenEdges(mesh), 0u);
        // Each slot holds only its own part's colour.
        for (const auto& v : mesh.vertices) EXPECT_EQ(v.color[slot == 0 ? 0 : 1], 255);
    }
    // A slot past the last one gives an empty mesh, not an error.
    EXPECT_EQ(model->Fine(2).TriangleCount(), 0u);
}

// Mirroring on one or three axes reverses the winding and on two keeps it, so turning triangles
// back has to follow the number of mirrored axes. A wrong choice still leaves each copy closed;
// the share of outward triangles is what shows it.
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
    // Colours are collected exactly, so a single vertex with a blend of two stripes would add a
    // fifth entry and fail the count.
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
    _pictures = test::TempFolder("pictures");  // kept for looking at
    eng::Camera* cam = MakeCamera({0, 0, -15});
    cam->background = {0.24f, 0.55f, 0.96f, 1};
    cam->backgroundBottom = {0.15f, 0.17f, 0.52f, 1};
    std::vector<eng::Node*> grid;
    for (int i = 0; i < 8; ++i) {
        // i % 2 picks the column and the whole-number i / 2 the row: toy 5 stands at x 1.25 and y
        // 3.6 - 2.4 * 2 = -1.2.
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
        // Points of the cube are drawn again until one falls in the unit ball, which spreads the
        // toys evenly through it; without the retry the cube's corners would stick out of the
        // ball.
        do p = {unit(rng), unit(rng), unit(rng)};
        while (glm::length(p) > 1);
        auto* r = Toy(kToys[i % 8], p * 2.4f);
        r->GetNode().SetEulerAngles({angle(rng), angle(rng), angle(rng)});
        if (i == 0) {  // one highlighted toy at the front
            r->GetNode().SetPosition({0.3f, -0.4f, -2.2f});
            r->GetNode().SetLocalScale(1.5f);
            r->GetNode().AddComponent<eng::Outline>()->width = 5;
        }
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

TEST_F(RenderSmallFrameTest, ToysShowAndRenderersOfOneModelShareACall) {
    eng::Camera* cam = MakeCamera({0, 0, -6});
    auto empty = Frame("empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Width(), 180);
    // The background is a gradient from the bottom colour to the top one.
    EXPECT_NEAR(PixelAt(*empty, 90, 2)[2] / 255.0f, cam->backgroundBottom.b, 0.02f);
    EXPECT_NEAR(PixelAt(*empty, 90, 317)[2] / 255.0f, cam->background.b, 0.02f);
    // Later checks compare with this number, so they hold however many calls the background takes.
    int backgroundCalls = eng::Render::DrawCalls();

    Toy("apple", {0, 0, 0});
    auto one = Frame("one");
    EXPECT_GT(Differing(*empty, *one), 1000);
    // One toy costs one call here; the two further apples below add triangles but no call, and the
    // banana adds one for its own model.
    EXPECT_EQ(eng::Render::DrawCalls(), backgroundCalls + 1);
    int oneTriangles = eng::Render::Triangles();

    Toy("apple", {-1.5f, 1, 0});
    Toy("apple", {1.5f, -1, 0});
    Frame("three");
    EXPECT_EQ(eng::Render::DrawCalls(), backgroundCalls + 1);
    EXPECT_GT(eng::Render::Triangles(), oneTriangles);
    Toy("banana", {0, 2, 0});
    Frame("four");
    EXPECT_EQ(eng::Render::DrawCalls(), backgroundCalls + 2);
}

TEST_F(RenderSmallFrameTest, LayersHiddenRenderersAndScreensDecideWhatTheCameraDraws) {
    eng::Camera* cam = MakeCamera({0, 0, -4});
    auto empty = Frame("empty");
    auto* hidden = Toy("apple", {0, 0, 0});
    hidden->GetNode().SetLayer(5);
    // 1u << 5 is the bit of layer 5, and inverting it gives a mask with the other layers left on.
    cam->cullingMask = ~(1u << 5);
    auto* off = Toy("duck", {0, 0, 0});
    off->SetEnabled(false);
    // A model inside a screen is left to the screen, which draws it in its place among the sprites.
    eng::Node* screen = eng::Node::Create("Screen");
    screen->Rect();
    auto* inScreen = Toy("car", {0, 0, 0}, screen);
    EXPECT_TRUE(inScreen->InScreen());
    // The three toys share one place in front of the camera, so a single one that slipped through
    // would change pixels.
    EXPECT_EQ(Differing(*empty, *Frame("nothing")), 0);

    TestDrawer drawer;
    drawer.draw = [&](eng::QuadBatch& batch) {
        FullScreenQuad(batch, nullptr, {1, 1, 1, 1}, eng::BlendMode::Alpha);
        batch.DrawMeshesOf(inScreen->GetNode());
    };
    auto drawn = Frame("screen");
    // The car stands over the white quad drawn before it.
    int white = 0, other = 0;
    // Blue above 250 tells the white quad from the car. The frame has 57600 pixels, and more than
    // 1000 on each side prove that both are visible.
    for (size_t i = 0; i < drawn->Pixels().size(); i += 4) (drawn->Pixels()[i + 2] > 250 ? white : other)++;
    EXPECT_GT(other, 1000);
    EXPECT_GT(white, 1000);
}

TEST_F(RenderSmallFrameTest, OutlinesDrawOnlyWhileEnabled) {
    MakeCamera();
    auto* toy = Toy("beachball", {0, 0, 0});
    auto plain = Frame("plain");
    auto* outline = toy->GetNode().AddComponent<eng::Outline>();
    outline->color = {1, 0, 1, 1};
    outline->width = 3;
    auto outlined = Frame("outlined");
    int magenta = 0;
    for (size_t i = 0; i < outlined->Pixels().size(); i += 4) {
        const uint8_t* p = &outlined->Pixels()[i];
        if (p[0] > 240 && p[1] < 20 && p[2] > 240) ++magenta;
    }
    EXPECT_GT(magenta, 100);
    outline->SetEnabled(false);
    EXPECT_EQ(Differing(*plain, *Frame("again")), 0);
}

TEST_F(RenderSmallFrameTest, BatchClipsBlendsAndDrawsCoverage) {
    eng::Camera* cam = MakeCamera();
    // One colour at both ends turns the gradient into a flat blue, 0.5 * 255 or about 128, which
    // the expected pixels build on.
    cam->background = cam->backgroundBottom = {0, 0, 0.5f, 1};
    // Rows run from the bottom: below, the left texel is 0 and the right 255; above, the left is
    // 255 and the right 0.
    const uint8_t coverage[4] = {0, 255, 255, 0};
    auto mask = eng::Texture::Create(2, 2, eng::Texture::Format::Alpha8, coverage, false);
    TestDrawer drawer;
    // The order decides the result. Top left: red replaces the blue, then green at half strength
    // is added, giving 255, 128, 0. Bottom left: the clip keeps the red out, so green is added to
    // the blue for 0, 128, 128. The white mask comes last, in the bottom half, and covers what is
    // there where its coverage is 1.
    drawer.draw = [&](eng::QuadBatch& batch) {
        // A clip is left, bottom, width and height in pixels. The second one starts at y 160 and
        // so means the top half; together they leave x 0 to 90 and y 160 to 320. Each push needs
        // its pop, or the clip would hold for the quads after it.
        batch.PushClip({0, 0, 90, 320});     // the left half
        batch.PushClip({0, 160, 180, 160});  // and of it the top: nested clips intersect
        FullScreenQuad(batch, nullptr, {1, 0, 0, 1}, eng::BlendMode::Alpha);
        batch.PopClip();
        FullScreenQuad(batch, nullptr, {0, 1, 0, 0.5f}, eng::BlendMode::Additive);
        batch.PopClip();
        batch.PushClip({0, 0, 180, 160});
        FullScreenQuad(batch, mask.get(), {1, 1, 1, 1}, eng::BlendMode::Alpha);
        batch.PopClip();
    };
    auto f = Frame("batch");
    auto near = [](const uint8_t* p, int r, int g, int b) {
        return std::abs(p[0] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[2] - b) < 8;
    };
    EXPECT_TRUE(near(PixelAt(*f, 40, 250), 255, 128, 0));    // red, then half green added
    EXPECT_TRUE(near(PixelAt(*f, 40, 60), 0, 128, 128));     // only the green added
    EXPECT_TRUE(near(PixelAt(*f, 140, 250), 0, 0, 128));     // outside every clip
    EXPECT_TRUE(near(PixelAt(*f, 140, 10), 255, 255, 255));  // coverage 1: white
    EXPECT_TRUE(near(PixelAt(*f, 140, 300), 0, 0, 128));     // coverage 1 too, but clipped
    EXPECT_TRUE(near(PixelAt(*f, 40, 10), 0, 128, 128));     // coverage 0 leaves the green
}

TEST_F(RenderSmallFrameTest, QualityChoosesMeshDetail) {
    eng::Camera* cam = MakeCamera({0, 0, -4});
    auto* donut = Toy("donut", {0, 0, 0});
    // Up close, level 0 draws the coarse mesh and level 2 the fine one, so the triangle count
    // alone tells them apart.
    eng::Render::SetQualityLevel(0);
    Frame("coarse");
    int coarse = eng::Render::Triangles();
    eng::Render::SetQualityLevel(2);
    Frame("fine");
    EXPECT_GT(eng::Render::Triangles(), 3 * coarse);
    EXPECT_EQ(eng::Render::QualityLevel(), 2);
    eng::Render::SetQualityLevel(7);
    EXPECT_EQ(eng::Render::QualityLevel(), 2);
    // Far away, as in a crowd, the lowest quality draws the small mesh and the others the coarse one.
    donut->GetNode().SetActive(false);
    auto apple = Toy("apple", {0, 0, 0})->model;
    cam->GetNode().SetPosition({0, 0, -16});
    eng::Render::SetQualityLevel(1);
    Frame("far");
    const int far = eng::Render::Triangles();
    eng::Render::SetQualityLevel(0);
    Frame("far and small");
    // Background triangles appear in both frames and cancel out, so the difference is that of the
    // two meshes alone. The casts to int come first because unsigned counts would wrap if the
    // difference were negative.
    EXPECT_EQ(far - eng::Render::Triangles(),
              static_cast<int>(apple->Coarse().TriangleCount()) - static_cast<int>(apple->Small().TriangleCount()));
    EXPECT_LT(apple->Small().TriangleCount(), apple->Coarse().TriangleCount() * 3 / 4);
}

// The lowest quality lights a crowd of toys at their corners and draws them with fewer triangles; seen whole,
// they look as they do at the higher qualities.
TEST_F(RenderFrameTest, TheLowestQualityLooksLikeTheOthers) {
    eng::Camera* cam = MakeCamera({0, 0, -16});
    // On black, a pixel with any brightness belongs to a toy, which the count and the sums below
    // rely on.
    cam->background = cam->backgroundBottom = {0, 0, 0, 1};
    for (int i = 0; i < 8; ++i) {
        auto* r = Toy(kToys[i], {i % 2 ? 1.1f : -1.1f, 3.3f - 2.2f * (i / 2), 0});
        r->GetNode().SetEulerAngles({-30, 20 + 40.0f * i, 0});
    }
    eng::Render::SetQualityLevel(1);
    auto full = Frame("full");
    eng::Render::SetQualityLevel(0);
    auto lite = Frame("lite");
    ASSERT_TRUE(full && lite);
    long toy = 0, sumFull = 0, sumLite = 0;
    for (size_t i = 0; i < full->Pixels().size(); i += 4) {
        int a = full->Pixels()[i] + full->Pixels()[i + 1] + full->Pixels()[i + 2];
        int b = lite->Pixels()[i] + lite->Pixels()[i + 1] + lite->Pixels()[i + 2];
        if (a > 0) ++toy;
        sumFull += a;
        sumLite += b;
    }
    // Two black pictures would match perfectly, so enough of the 518400 pixels must show a toy
    // before the comparison means something.
    ASSERT_GT(toy, 20000);
    EXPECT_NEAR(static_cast<double>(sumLite), static_cast<double>(sumFull), 0.03 * sumFull);
    EXPECT_LT(Differing(*full, *lite), toy / 5);
}

TEST_F(RenderSmallFrameTest, ToysDeepInsideGlassAreDarker) {
    eng::Camera* cam = MakeCamera({0, 0, -10});
    cam->orthographic = true;  // the same size at every depth
    cam->orthographicSize = 3;
    cam->background = cam->backgroundBottom = {0, 0, 0, 1};
    Toy("apple", {-1.2f, 0, -2.2f});  // at the front of the ball
    Toy("apple", {1.2f, 0, 2.2f});    // at its back
    // Sums red over the columns from x0 up to but not including x1; the background is black, so
    // the apples alone count.
    auto brightness = [](const eng::Texture& t, int x0, int x1) {
        long sum = 0;
        for (int y = 0; y < t.Height(); ++y)
            for (int x = x0; x < x1; ++x) sum += PixelAt(t, x, y)[0];
        return sum;
    };
    auto open = Frame("open");
    // Without glass the two halves have to match, or the darker right half later could come from
    // the placing and not from the depth.
    EXPECT_NEAR(brightness(*open, 0, 90), brightness(*open, 90, 180), 0.02 * brightness(*open, 0, 90));
    eng::Node* glass = eng::Node::Create("Glass");
    auto* shell = glass->AddComponent<eng::MeshRenderer>();
    shell->model = eng::Assets::Require<eng::Model>("models/sphere");
    shell->material = eng::Assets::Require<eng::Material>("materials/glass");
    shell->material->rimColor = {1, 1, 1, 0};  // no rim, to compare the toys alone
    glass->SetLocalScale(3.0f);
    auto inside = Frame("inside");
    EXPECT_LT(brightness(*inside, 90, 180), 0.7 * brightness(*inside, 0, 90));
}

TEST_F(RenderTest, SpritesLoadWithTheirSidecarAndNoGL) {
    std::filesystem::path content = test::TempFolder("render-sprites");
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(content / name) << text; };
    write("badge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
        <rect width="40" height="10" fill="#ff0000"/><rect y="10" width="40" height="10" fill="#0000ff"/></svg>)");
    write("badge.sprite.json", R"({"border": [4, 2, 4, 2], "pixelsPerUnit": 20, "scale": 2})");
    write("plain.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
    write("broken.svg", "not an image");
    write("wild.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    write("wild.sprite.json", R"({"scale": 1000})");
    eng::Assets::SetRoot(content.string());

    auto badge = eng::Assets::Require<eng::Sprite>("badge");
    EXPECT_EQ(badge->texture->Width(), 80);  // rasterised at twice the size
    EXPECT_EQ(badge->size, eng::Vector2(80, 40));
    // The sidecar is written for the image at its own size, so its border and its 20 pixels per
    // unit are doubled along with the picture: 80 / 40 and 40 / 20 are both 2 units.
    EXPECT_EQ(badge->border, eng::Vector4(8, 4, 8, 4));
    EXPECT_EQ(badge->pixelsPerUnit, 40);  // so the sprite keeps its size in the world
    // Rows run from the bottom: the blue lower half comes first.
    EXPECT_EQ(badge->texture->Pixels()[2], 255);
    EXPECT_EQ(badge->texture->Pixels()[0], 0);
    auto plain = eng::Assets::Require<eng::Sprite>("plain");
    EXPECT_EQ(plain->size, eng::Vector2(8, 8));
    EXPECT_EQ(plain->pixelsPerUnit, 100);
    EXPECT_THROW(eng::Assets::Load<eng::Sprite>("broken"), eng::LoadError);
    EXPECT_THROW(eng::Assets::Load<eng::Sprite>("wild"), eng::LoadError);
    EXPECT_EQ(badge->texture->GlName(), 0u);  // no context: nothing uploaded, nothing fails
    EXPECT_FALSE(eng::Application::SaveScreenshot((content / "shot.png").string()));
    std::filesystem::remove_all(content);
}

// A sprite is rasterised no finer than the screen shows it, nor finer than its sidecar asks, and keeps its borders
// and its size in the world whatever it is rasterised at.
TEST_F(RenderTest, SvgSpritesAreRasterisedAtWhatTheScreenShows) {
    std::filesystem::path content = test::TempFolder("render-density");
    std::ofstream(content / "badge.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
        <rect width="40" height="20" fill="#ff0000"/></svg>)";
    std::ofstream(content / "badge.sprite.json") << R"({"border": [4, 2, 4, 2], "pixelsPerUnit": 20, "scale": 2})";
    std::ofstream(content / "plain.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    // The density goes up to the next quarter and is capped by the sidecar's scale, or by 1
    // without a sidecar: 0.48 gives 0.5, 1.6 gives 1.75 for the badge but 1 for the plain one, and
    // 4 gives 2 and 1. The smallest step is a quarter, as for 0.01.
    struct Case {
        float density;
        float badgeScale, plainScale;
    };
    for (Case c :
         {Case{0.48f, 0.5f, 0.5f}, Case{0.9f, 1, 1}, Case{1.6f, 1.75f, 1}, Case{4, 2, 1}, Case{0.01f, 0.25f, 0.25f}}) {
        // The density has to be set before the sprites load, since it takes effect then and the
        // cache would return one rasterised earlier.
        eng::SetSpriteDensity(c.density);
        eng::Assets::SetRoot(content.string());  // a fresh cache
        auto badge = eng::Assets::Require<eng::Sprite>("badge");
        EXPECT_EQ(badge->size, eng::Vector2(40, 20) * c.badgeScale) << c.density;
        EXPECT_EQ(badge->texture->Width(), static_cast<int>(40 * c.badgeScale)) << c.density;
        EXPECT_EQ(badge->border, eng::Vector4(4, 2, 4, 2) * c.badgeScale) << c.density;
        EXPECT_FLOAT_EQ(badge->size.x / badge->pixelsPerUnit, 2) << c.density;  // two world units wide throughout
        EXPECT_EQ(badge->texture->Pixels()[0], 255) << c.density;
        EXPECT_EQ(eng::Assets::Require<eng::Sprite>("plain")->size, eng::Vector2(8, 8) * c.plainScale) << c.density;
    }
    // The density applies to whatever sprites load after it, so it is put back before other tests
    // run.
    eng::SetSpriteDensity(0);
    std::filesystem::remove_all(content);
}

TEST_F(RenderTest, TextureUpdatesStayInsideTheTexture) {
    auto t = eng::Texture::Create(4, 4, eng::Texture::Format::Alpha8, nullptr);
    const uint8_t block[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Of the block, just the left two columns of the lower two rows fit: 1 and 2 land on row 2, 4
    // and 5 on row 3, so the texture's last pixel is 5.
    t->Update(2, 2, 3, 3, block);  // reaches past the top right corner
    EXPECT_EQ(t->Pixels()[2 * 4 + 2], 1);
    EXPECT_EQ(t->Pixels()[3 * 4 + 3], 5);
    // Now the block's first row and column fall outside, so reading starts at its middle: 5 lands
    // on pixel 0, 0 and 9 on 1, 1.
    t->Update(-1, -1, 3, 3, block);  // and past the bottom left
    EXPECT_EQ(t->Pixels()[0], 5);
    EXPECT_EQ(t->Pixels()[1 * 4 + 1], 9);
    EXPECT_EQ(t->Pixels().size(), 16u);
}

// An image decoded from a file is let go once uploaded; it must still read and draw the same afterwards, also
// when a new GL context (a relaunch) needs it uploaded again.
TEST_F(RenderSmallFrameTest, ImagesFromFilesStayReadableAndDrawnAfterUpload) {
    std::filesystem::path content = test::TempFolder("render-upload");
    std::ofstream(content / "halves.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
        <rect width="40" height="10" fill="#ff0000"/><rect y="10" width="40" height="10" fill="#0000ff"/></svg>)";
    const std::string root = eng::Assets::Root();
    eng::Assets::SetRoot(content.string());
    auto texture = eng::Assets::Require<eng::Sprite>("halves")->texture;
    // The root goes back before anything is drawn; the texture pointer held here keeps the image
    // alive through that and through the shutdown below.
    eng::Assets::SetRoot(root);
    // Copied before the first draw, to compare with what Pixels gives once the image has been
    // uploaded.
    const std::vector<uint8_t> decoded = texture->Pixels();
    auto draw = [&](const std::string& name) {
        MakeCamera();
        TestDrawer drawer;
        drawer.draw = [&](eng::QuadBatch& batch) {
            FullScreenQuad(batch, texture.get(), {1, 1, 1, 1}, eng::BlendMode::Alpha);
        };
        auto f = Frame(name);
        EXPECT_GT(PixelAt(*f, 90, 40)[2], 240) << name;   // the lower half blue
        EXPECT_GT(PixelAt(*f, 90, 280)[0], 240) << name;  // the upper half red
        EXPECT_LT(PixelAt(*f, 90, 280)[2], 16) << name;
    };
    draw("uploaded");
    EXPECT_EQ(texture->Pixels(), decoded);
    // Restarting by hand gives a new GL context, in which the name of the old upload means
    // nothing. The old data folder is removed here because TearDown knows just the latest one.
    eng::Application::Shutdown();
    std::filesystem::remove_all(_data);
    Start(true, 180, 320);
    draw("relaunched");
    EXPECT_EQ(texture->Pixels(), decoded);
    std::filesystem::remove_all(content);
}

TEST_F(RenderSmallFrameTest, WorldSpritesAreHiddenByMeshesInFrontOfThem) {
    MakeCamera({0, 0, -6});
    Toy("apple", {0, 0, 0});
    auto sprite = [](eng::Vector3 at, eng::Color color, float size) {
        eng::Node* n = eng::Node::Create("Sprite");
        n->SetPosition(at);
        auto* s = n->AddComponent<eng::SpriteRenderer>();
        s->color = color;
        s->size = {size, size};
        return s;
    };
    sprite({0, 0, 1}, {1, 1, 1, 1}, 3);  // behind the apple
    auto behind = Frame("behind");
    const uint8_t* centre = PixelAt(*behind, 90, 160);
    // White would have equal red and blue, so this ratio shows that the apple hides the sprite
    // behind it.
    EXPECT_GT(centre[0], 2 * centre[2]);                       // the apple's red
    EXPECT_GT(PixelAt(*behind, 90, 160 + 40)[2], 250);         // the white sprite around it
    sprite({0, 0, -1}, {0, 1, 0, 1}, 0.5f)->billboard = true;  // in front of it
    auto front = Frame("front");
    centre = PixelAt(*front, 90, 160);
    EXPECT_GT(centre[1], 250);
    EXPECT_LT(centre[0], 10);
}

TEST_F(RenderSmallFrameTest, ShadowsDarkenWherePartsShadeEachOther) {
    MakeCamera({0, 0, -3});
    auto* burger = Toy("burger", {0, 0, 0});
    auto lit = Frame("shadowed");
    eng::Render::SetShadows(false);
    auto open = Frame("open");
    EXPECT_FALSE(eng::Render::Shadows());
    auto sum = [](const eng::Texture& t) {
        long s = 0;
        for (size_t i = 0; i < t.Pixels().size(); i += 4) s += t.Pixels()[i] + t.Pixels()[i + 1];
        return s;
    };
    EXPECT_LT(sum(*lit), sum(*open));
    // A renderer can opt out.
    eng::Render::SetShadows(true);
    // Shadows are on again for the whole renderer, so matching the picture taken without them
    // proves that the burger's own flag took effect.
    burger->shadows = false;
    EXPECT_EQ(Differing(*open, *Frame("opted out")), 0);
}

// Sprites marked for an atlas share pages, look as they would from textures of their own (sliced, plain, and one
// packed after its page was first drawn), and draw in fewer calls, plain rectangles included.
TEST_F(RenderSmallFrameTest, PackedSpritesLookAsAloneInFewerCalls) {
    std::filesystem::path content = test::TempFolder("render-atlas");
    // Writes the same image twice: under its own name with an atlas in the sidecar, and as _alone
    // without one, so the two differ in packing and nothing else.
    auto write = [&](const std::string& name, const std::string& svg, const std::string& sidecar) {
        for (const char* suffix : {"", "_alone"}) {
            std::ofstream(content / (name + suffix + ".svg")) << svg;
            std::string side = sidecar;
            // An empty suffix marks the packed copy. Position 1 is just after the opening brace,
            // so {"pixelsPerUnit": 20} becomes {"atlas": "t", "pixelsPerUnit": 20}.
            if (*suffix == 0) side.insert(1, R"("atlas": "t", )");
            std::ofstream(content / (name + suffix + ".sprite.json")) << side;
        }
    };
    // A frame with a red rim and a green middle, a blue dot with clear corners, a yellow square.
    write("frame", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <rect width="40" height="40" fill="#ff0000"/><rect x="8" y="8" width="24" height="24" fill="#00ff00"/></svg>)",
          R"({"border": [8, 8, 8, 8], "pixelsPerUnit": 20})");
    write("dot", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <circle cx="10" cy="10" r="9" fill="#0000ff"/></svg>)",
          R"({"pixelsPerUnit": 20})");
    write("late", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
        <rect width="16" height="16" fill="#ffff00"/></svg>)",
          R"({"pixelsPerUnit": 20})");
    write("huge", R"(<svg xmlns="http://www.w3.org/2000/svg" width="3000" height="4"/>)", R"({"pixelsPerUnit": 20})");
    eng::Assets::SetRoot(content.string());

    auto frame = eng::Assets::Require<eng::Sprite>("frame");
    auto dot = eng::Assets::Require<eng::Sprite>("dot");
    EXPECT_EQ(frame->texture, dot->texture);
    EXPECT_EQ(frame->size, eng::Vector2(40, 40));
    EXPECT_EQ(eng::Assets::Require<eng::Sprite>("huge")->texture->Width(), 3000);  // too wide for a page
    // Around the sprite its page repeats its edge, so that smoothing reads no neighbour.
    const eng::Texture& page = *frame->texture;
    // uv is a share of the page, so times its width it gives the sprite's left pixel; lround is
    // needed because the float product can end a little below the whole number, and cutting it off
    // would point one pixel away.
    const int x0 = static_cast<int>(std::lround(frame->uv.x * page.Width()));
    const int y0 = static_cast<int>(std::lround(frame->uv.y * page.Height()));
    for (int d : {1, 2}) EXPECT_EQ(PixelAt(page, x0 - d, y0 - d)[0], 255) << d;
    EXPECT_EQ(PixelAt(page, x0 - 1, y0 - 1)[1], 0);

    MakeCamera({0, 0, -6});
    auto place = [](eng::Vector3 at, eng::Vector2 size) {
        eng::Node* n = eng::Node::Create("Sprite");
        n->SetPosition(at);
        auto* s = n->AddComponent<eng::SpriteRenderer>();
        s->size = size;
        return s;
    };
    // The frame is 2 by 2 units by its own size, so 3 by 1.4 stretches it unevenly and makes the
    // slicing with its borders matter.
    eng::SpriteRenderer* sliced = place({0, 1.2f, 0}, {3, 1.4f});
    sliced->sliced = true;
    eng::SpriteRenderer* plain = place({-0.8f, -0.6f, 0}, {1, 1});
    eng::SpriteRenderer* white = place({0.8f, -0.6f, 0}, {0.8f, 0.8f});
    white->color = {1, 1, 1, 0.8f};
    auto draw = [&](const std::string& suffix, const std::string& second) {
        sliced->sprite = eng::Assets::Require<eng::Sprite>("frame" + suffix);
        plain->sprite = eng::Assets::Require<eng::Sprite>(second + suffix);
        auto picture = Frame(second + suffix);
        return std::make_pair(picture, eng::Render::DrawCalls());
    };
    auto [packed, packedCalls] = draw("", "dot");
    auto [alone, aloneCalls] = draw("_alone", "dot");
    EXPECT_EQ(Differing(*packed, *alone), 0);
    // Alone, the frame, the dot and the rectangle take one call each; packed, the three share one,
    // hence two fewer.
    EXPECT_EQ(packedCalls + 2, aloneCalls);
    // Packed after its page went to the GPU.
    auto late = eng::Assets::Require<eng::Sprite>("late");
    EXPECT_EQ(late->texture, frame->texture);
    auto [latePacked, lateCalls] = draw("", "late");
    EXPECT_EQ(Differing(*latePacked, *draw("_alone", "late").first), 0);
    EXPECT_EQ(lateCalls, packedCalls);
    // Shows that the last two comparisons looked at the late sprite and not again at the dot.
    EXPECT_GT(Differing(*latePacked, *packed), 100);
    std::filesystem::remove_all(content);
}

TEST_F(RenderSmallFrameTest, ATapAfterTheWindowChangesShapeLandsOnTheNewLayout) {
    eng::Camera* cam = MakeCamera({0, 0, -100});
    cam->orthographic = true;
    cam->orthographicSize = 5;
    eng::Node* root = eng::Node::Create("Canvas");
    root->AddComponent<eng::Canvas>()->camera = &cam->GetNode();
    root->AddComponent<eng::GraphicRaycaster>();
    // A strip down the right fifth of the screen, whatever its shape.
    eng::Node* strip = eng::Node::Create("Strip", root);
    strip->Rect().anchorMin = {0.8f, 0};
    strip->Rect().anchorMax = {1, 1};
    strip->AddComponent<eng::Image>();
    // Counts as a hit just when the strip is the foremost thing found; an empty list is tested
    // first because front needs an element.
    auto hits = [&](eng::Vector2 at) {
        auto found = eng::EventSystem::RaycastAll(at);
        return !found.empty() && found.front().node.Get() == strip;
    };
    eng::Application::Step(1.0f / 60, true);
    // The strip starts at 0.8 of the width: 144 of 180, so 171 is on it. After the resize it
    // starts at 256 of 320, so 300 is on it and 171 no longer is.
    ASSERT_TRUE(hits({171, 160}));
    // Resized between two frames: the next frame's taps meet the strip where that frame shows it.
    eng::Application::Resize(320, 180);
    eng::Application::Step(1.0f / 60, false);
    EXPECT_TRUE(hits({300, 90}));
    EXPECT_FALSE(hits({171, 90}));
}
