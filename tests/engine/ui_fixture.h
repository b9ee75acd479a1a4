#pragma once
// An interface under a headless engine: an orthographic camera, a canvas with a raycaster, a pointer fed
// into the frame loop, and a batch that records what is drawn.
#include <filesystem>
#include <functional>

#include "engine/app/systems.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "tests/engine/fixture.h"

namespace test {

struct RecordingBatch : eng::QuadBatch {
    struct Call {
        const eng::Texture* texture;
        std::vector<eng::Vertex2D> vertices;
        int clipDepth;
    };
    std::vector<Call> calls;
    std::vector<eng::Vector4> clips;
    int clipDepth = 0;
    eng::Camera* camera = nullptr;

    void Triangles(const eng::Texture* t, const eng::Vertex2D* v, size_t n, eng::BlendMode) override {
        calls.push_back({t, std::vector<eng::Vertex2D>(v, v + n), clipDepth});
    }
    void PushClip(const eng::Vector4& r) override {
        clips.push_back(r);
        ++clipDepth;
    }
    void PopClip() override { --clipDepth; }
    void Flush() override {}
    void DrawMeshesOf(eng::Node&) override {}
    const eng::Camera& CurrentCamera() const override { return *camera; }
    size_t VertexCount() const {
        size_t n = 0;
        for (auto& c : calls) n += c.vertices.size();
        return n;
    }
};

class UiTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Node* eye = eng::Node::Create("UICamera");
        eye->SetPosition({0, 0, -100});
        camera = eye->AddComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        root = eng::Node::Create("Canvas");
        canvas = root->AddComponent<eng::Canvas>();
        canvas->camera = eye;
        root->AddComponent<eng::GraphicRaycaster>();
        eng::Systems::Add(eng::Phase::Physics, "test.pointer", [this] {
            if (pointer) pointer();
            pointer = nullptr;
        });
        canvas->Layout();
    }
    // A node with a rectangle of `size` centred at canvas point `at` (from the canvas centre).
    eng::Node* Box(const char* name, eng::Vector2 at, eng::Vector2 size, eng::Node* parent = nullptr) {
        eng::Node* n = eng::Node::Create(name, parent ? parent : root);
        n->Rect().anchoredPosition = at;
        n->Rect().sizeDelta = size;
        return n;
    }
    // Screen pixels of a canvas point (540 x 960 screen, canvas 1125 units wide).
    static eng::Vector2 Screen(eng::Vector2 canvasPoint) { return eng::Vector2(270, 480) + canvasPoint * 0.48f; }
    // One frame with the pointer pressed, moved or released at a canvas point.
    void Press(eng::Vector2 at) {
        Pointer([=] { eng::Input::MouseButton(0, true, Screen(at)); });
    }
    void Move(eng::Vector2 at) {
        Pointer([=] { eng::Input::MouseMove(Screen(at)); });
    }
    void Release(eng::Vector2 at) {
        Pointer([=] { eng::Input::MouseButton(0, false, Screen(at)); });
    }
    void Tap(eng::Vector2 at) {
        Press(at);
        Release(at);
    }
    void Pointer(std::function<void()> f) {
        pointer = std::move(f);
        Frames(1);
    }
    RecordingBatch Draw() {
        RecordingBatch b;
        b.camera = camera;
        canvas->Draw(b);
        return b;
    }
    // Puts the game's two fonts into the test's content folder.
    void CopyFonts() {
        std::filesystem::create_directories(_content / "fonts");
        for (const char* f : {"/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf",
                              "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"})
            std::filesystem::copy_file(f, _content / "fonts" / std::filesystem::path(f).filename());
        WriteContent("fonts/CherryBomb-Regular.font.json", R"({"fallbacks": ["fonts/Dosis-ExtraBold"]})");
    }

    eng::Camera* camera = nullptr;
    eng::Node* root = nullptr;
    eng::Canvas* canvas = nullptr;
    std::function<void()> pointer;
};

}  // namespace test
