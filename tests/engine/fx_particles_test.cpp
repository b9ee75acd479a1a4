/*
 * Checks how a particle system emits, ages, stops, replays from a seed, draws and loads from
 * templates. Tests usually take a quiet system from Make, set just the fields they need, start it
 * with Play or Emit, and advance it either with the fixture's Run and Frames or alone with
 * Simulate. The results are then read from the particle count, the particle list or, for drawing,
 * from a RecordingBatch that stands in for the renderer and keeps the triangles it is given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/fx/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "tests/engine/fixture.h"

namespace {

using eng::ParticleSystem;

class ParticlesTest : public test::EngineTest {
  protected:
    // A system that emits only what the test asks for, with long-lived, motionless particles.
    ParticleSystem* Make(eng::Node* parent = nullptr) {
        // Playing on awake and the rate are both switched off before any frame runs, so what a
        // test counts comes from its own rate, bursts or Emit.
        eng::Node* n = eng::Node::Create("Effect", parent);
        auto* ps = n->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 0;
        // Longer than any run below, so unless a test shortens it the particle count equals the
        // number emitted.
        ps->startLifetime = 100;
        ps->startSpeed = 0;
        return ps;
    }
};

// Records what a system draws.
class RecordingBatch : public eng::QuadBatch {
  public:
    explicit RecordingBatch(const eng::Camera& camera) : _camera(camera) {}
    void Triangles(const eng::Texture*, const eng::Vertex2D* v, size_t count, eng::BlendMode blend) override {
        // Successive calls append, so a batch mixes everything drawn into it; use a fresh one for
        // each system to be compared. Only the blend mode of the last call is kept.
        vertices.insert(vertices.end(), v, v + count);
        lastBlend = blend;
    }
    void PushClip(const eng::Vector4&) override {}
    void PopClip() override {}
    void Flush() override {}
    void DrawMeshesOf(eng::Node&) override {}
    const eng::Camera& CurrentCamera() const override { return _camera; }
    // The middle of each drawn quad.
    std::vector<eng::Vector3> Centres() const {
        std::vector<eng::Vector3> out;
        // Six vertices make one quad of two triangles, and corners 0 and 2 lie on its diagonal, so
        // their midpoint is the centre. Writing the bound as i + 5 < size avoids unsigned
        // wrap-around on an empty list and skips an incomplete quad.
        for (size_t i = 0; i + 5 < vertices.size(); i += 6)
            out.push_back((vertices[i].position + vertices[i + 2].position) * 0.5f);
        return out;
    }
    std::vector<eng::Vertex2D> vertices;
    eng::BlendMode lastBlend = eng::BlendMode::Alpha;

  private:
    // Held by reference, so the camera must outlive the batch.
    const eng::Camera& _camera;
};

TEST_F(ParticlesTest, EmitsByRateAndBurstsOverKnownTimes) {
    struct Case {
        const char* what;
        float rate;
        std::vector<eng::Burst> bursts;
        bool looping;
        float delay;
        float seconds;
        int expected;
    };
    // A cycle here lasts one second. Looping bursts over 1.9 s fire at 0, 0.5, 1 and 1.5, giving 5
    // + 3 + 5 + 3 = 16. With a 0.5 s delay, a 2 s run leaves 1.5 s, enough for the whole single
    // cycle: 10 by rate plus 5 by burst.
    const Case cases[] = {
        {"rate for one cycle", 10, {}, false, 0, 1.5f, 10},
        {"rate while looping", 20, {}, true, 0, 2, 40},
        {"bursts in each of two cycles", 0, {{0, 5}, {0.5f, 3}}, true, 0, 1.9f, 16},
        {"bursts once without looping", 0, {{0, 5}, {0.5f, 3}}, false, 0, 3, 8},
        {"start delay holds everything back", 10, {{0, 5}}, false, 0.5f, 0.45f, 0},
        {"start delay then a full cycle", 10, {{0, 5}}, false, 0.5f, 2, 15},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = Make();
        ps->rateOverTime = c.rate;
        ps->bursts = c.bursts;
        ps->looping = c.looping;
        ps->startDelay = c.delay;
        ps->Play();
        Run(c.seconds);
        EXPECT_EQ(ps->ParticleCount(), c.expected) << c.what;
        // A looping system never finishes; a single cycle ends one second after its delay, even
        // though its particles live on.
        EXPECT_EQ(ps->IsPlaying(), c.looping || c.seconds < c.delay + 1) << c.what;
        // Destruction is completed by the following frame, so each case starts without the
        // previous system.
        eng::Node::Destroy(&ps->GetNode());
        Frames(1);
    }
}

TEST_F(ParticlesTest, OneLongStepFiresEveryBurstOfEveryCycle) {
    ParticleSystem* ps = Make();
    ps->looping = true;
    ps->bursts = {{0, 5}, {0.5f, 3}};
    ps->Play();
    ps->Simulate(2.5f);  // cycles starting at 0, 1 and 2
    // The third cycle's second burst falls exactly at 2.5 s and is not counted: a step includes
    // its start time but not its end.
    EXPECT_EQ(ps->ParticleCount(), 5 + 3 + 5 + 3 + 5);
}

TEST_F(ParticlesTest, GameTimeStopsWithThePauseAndRealTimeGoesOn) {
    ParticleSystem* game = Make();
    ParticleSystem* real = Make();
    real->useUnscaledTime = true;
    for (ParticleSystem* ps : {game, real}) {
        ps->rateOverTime = 10;
        ps->looping = true;
        ps->Play();
    }
    // Frames still pass at scale 0, but game time gains nothing from them, so a rate of 10 yields
    // 0 particles on one clock and 10 on the other.
    eng::Time::SetTimeScale(0);
    Run(1);
    eng::Time::SetTimeScale(1);
    EXPECT_EQ(game->ParticleCount(), 0);
    EXPECT_EQ(real->ParticleCount(), 10);
}

TEST_F(ParticlesTest, ParticlesExpireAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = Make();
    ps->startLifetime = {0.5f, 1.0f};
    ps->Emit(50);
    // Emit adds particles without starting the system, so it is alive but not playing.
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Run(0.45f);
    EXPECT_EQ(ps->ParticleCount(), 50);
    // At 0.75 s, halfway through the lifetime range, some of the 50 random lifetimes have ended
    // and others have not. The last run reaches 1.05 s, past the longest possible one.
    Run(0.3f);
    EXPECT_GT(ps->ParticleCount(), 0);
    EXPECT_LT(ps->ParticleCount(), 50);
    Run(0.3f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticlesTest, MaxParticlesCapsEmission) {
    ParticleSystem* ps = Make();
    ps->maxParticles = 12;
    // A burst too large for the cap is cut down to what fits, not refused as a whole.
    ps->bursts = {{0, 30}};
    ps->Play();
    Frames(2);
    EXPECT_EQ(ps->ParticleCount(), 12);
}

TEST_F(ParticlesTest, StopLetsParticlesLiveOutWhileClearRemovesThem) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 1;
    ps->rateOverTime = 20;
    ps->looping = true;
    ps->Play();
    Run(0.5f);
    int before = ps->ParticleCount();
    ASSERT_GT(before, 5);

    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // The oldest particle is now about 0.7 s old, still short of its 1 s, so any change in the
    // count would come from emission going on.
    Run(0.2f);
    EXPECT_EQ(ps->ParticleCount(), before);  // none added, none gone yet
    Run(1);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    // Clear empties at once and leaves emission running; Stop with clear does both.
    ps->Play();
    Run(0.5f);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());
    Run(0.25f);
    EXPECT_GT(ps->ParticleCount(), 0);
    ps->Stop(eng::StopAction::ClearParticles);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticlesTest, ChildSystemsPlayStopAndClearWithTheirParent) {
    ParticleSystem* parent = Make();
    ParticleSystem* child = Make(&parent->GetNode());
    for (ParticleSystem* ps : {parent, child}) {
        ps->rateOverTime = 10;
        ps->looping = true;
    }
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    Run(0.5f);
    EXPECT_GT(child->ParticleCount(), 0);

    parent->Stop();
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_TRUE(parent->IsAlive());
    parent->Clear();
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());

    // The child was stopped above, so it could only be playing now if this call had reached it.
    parent->Play(false);  // without children
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticlesTest, TurningOffClearsAndPlayOnAwakePlaysAgainWhenTurnedOn) {
    ParticleSystem* ps = Make();
    ps->playOnAwake = true;
    ps->rateOverTime = 10;
    // playOnAwake was set after the component was attached, so the node is switched off and on to
    // make it take effect; Play is never called here.
    ps->GetNode().SetActive(false);
    ps->GetNode().SetActive(true);
    Run(0.5f);
    EXPECT_TRUE(ps->IsPlaying());
    ASSERT_GT(ps->ParticleCount(), 0);
    ps->GetNode().SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
    auto run = [&](uint64_t engineSeed, uint32_t systemSeed) {
        eng::Random::InitState(engineSeed);
        ParticleSystem* ps = Make();
        // A system seed of 0 means the engine's generator decides; any other value here makes the
        // result independent of it.
        ps->seed = systemSeed;
        ps->rateOverTime = 30;
        ps->startSpeed = {1, 4};
        ps->startLifetime = {0.5f, 2};
        ps->startColor = eng::ColorRange(eng::Color{1, 0, 0, 1}, eng::Color{0, 0, 1, 1});
        ps->gravity = 0.5f;
        ps->shape.type = eng::ShapeType::Sphere;
        ps->Play();
        Run(1);
        std::vector<float> out;
        for (const auto& p : ps->Particles())
            out.insert(out.end(), {p.position.x, p.position.y, p.position.z, p.color.r});
        eng::Node::Destroy(&ps->GetNode());
        Frames(1);
        return out;
    };
    auto first = run(7, 0);
    // Two empty lists would compare equal and prove nothing. The lists are compared exactly,
    // without a tolerance, so a replay must match to the last bit.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(7, 0), first);        // the engine's seed decides
    EXPECT_NE(run(8, 0), first);        // and a different one differs
    EXPECT_EQ(run(8, 42), run(9, 42));  // a system's own seed replays whatever the engine's
}

TEST_F(ParticlesTest, LocalParticlesFollowTheNodeInWorldUnitsAndWorldParticlesStayBehind) {
    eng::Node* camNode = eng::Node::Create("Camera");
    camNode->SetPosition({0, 0, -10});
    auto* camera = camNode->AddComponent<eng::Camera>();

    // The local system sits under a canvas-like parent whose scale must not shrink it.
    eng::Node* canvas = eng::Node::Create("Canvas");
    canvas->SetLocalScale(0.01f);
    ParticleSystem* local = Make(canvas);
    ParticleSystem* world = Make();
    world->simulationSpace = eng::SimulationSpace::World;
    for (ParticleSystem* ps : {local, world}) {
        ps->shape.type = eng::ShapeType::Edge;
        ps->shape.radius = 0;  // born exactly at the node
        ps->startSize = 2;
        // Born at x = 0 before the node moves to x = 3. A local particle is drawn relative to its
        // node, at 3, while a world one stays at 0.
        ps->Emit(1);
        ps->GetNode().SetPosition({3, 0, 0});
    }
    RecordingBatch localDraw(*camera), worldDraw(*camera);
    local->Draw(localDraw);
    world->Draw(worldDraw);
    ASSERT_EQ(localDraw.Centres().size(), 1u);
    ASSERT_EQ(worldDraw.Centres().size(), 1u);
    EXPECT_NEAR(localDraw.Centres()[0].x, 3, 1e-4);
    EXPECT_NEAR(worldDraw.Centres()[0].x, 0, 1e-4);

    // Quads face the camera: corners differ in x and y only, by the particle's size in world units.
    const auto& v = localDraw.vertices;
    // Were the canvas scale of 0.01 applied to the quad, this would be 0.02 instead of 2.
    EXPECT_NEAR(v[2].position.x - v[0].position.x, 2, 1e-4);  // top right minus bottom left
    EXPECT_NEAR(v[2].position.y - v[0].position.y, 2, 1e-4);
    EXPECT_NEAR(v[2].position.z, v[0].position.z, 1e-4);
}

TEST_F(ParticlesTest, ColourAndSizeFollowTheirKeysOverLifetime) {
    eng::Node* camNode = eng::Node::Create("Camera");
    auto* camera = camNode->AddComponent<eng::Camera>();
    ParticleSystem* ps = Make();
    ps->startLifetime = 1;
    ps->startSize = 1;
    ps->startColor = eng::Color{1, 0.5f, 1, 1};
    ps->colorOverLifetime = {{0, eng::Color{1, 1, 1, 1}}, {1, eng::Color{1, 1, 1, 0}}};
    ps->sizeOverLifetime = {{0, 1}, {0.5f, 3}};
    ps->additive = true;
    ps->Emit(1);
    // With a lifetime of 1, the particle is a quarter through its life. Alpha falls from 1 to 0
    // over the whole life and is 0.75 here; size climbs from 1 to 3 by the half and is 2. Key
    // colours multiply the start colour, so green stays 0.5.
    ps->Simulate(0.25f);
    RecordingBatch batch(*camera);
    ps->Draw(batch);
    ASSERT_EQ(batch.vertices.size(), 6u);
    EXPECT_NEAR(batch.vertices[0].color.a, 0.75f, 1e-4);
    EXPECT_NEAR(batch.vertices[0].color.g, 0.5f, 1e-4);
    EXPECT_NEAR(batch.vertices[2].position.x - batch.vertices[0].position.x, 2, 1e-4);  // halfway to 3
    EXPECT_EQ(batch.lastBlend, eng::BlendMode::Additive);
}

TEST_F(ParticlesTest, TemplatesSetFieldsAndMisspeltOnesStopTheLoad) {
    // A two-element array fills a range, first its minimum and then its maximum, for numbers and
    // colours alike.
    WriteContent("fx/puff.json", R"({"name": "Puff", "components": [{"type": "ParticleSystem",
        "playOnAwake": false, "startLifetime": [0.5, 1], "startColor": ["#ff0000", "#0000ff"],
        "shape": {"type": "Hemisphere", "radius": 0.5}, "bursts": [{"time": 0, "count": 7}],
        "sizeOverLifetime": [{"time": 0, "value": 1}, {"time": 1, "value": 0}], "additive": true}]})");
    auto* ps = eng::Instantiate("fx/puff")->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FLOAT_EQ(ps->startLifetime.max, 1);
    EXPECT_EQ(ps->startColor.max, (eng::Color{0, 0, 1, 1}));
    EXPECT_EQ(ps->shape.type, eng::ShapeType::Hemisphere);
    EXPECT_EQ(ps->bursts.at(0).count, 7);

    // An unknown shape name must throw instead of falling back to a default shape.
    WriteContent("fx/bad.json", R"({"name": "Bad", "components": [{"type": "ParticleSystem",
        "shape": {"type": "Donut"}}]})");
    EXPECT_THROW(eng::Instantiate("fx/bad"), eng::LoadError);
}

TEST_F(ParticlesTest, ExampleEffectsLoadAndPlay) {
    // Content is looked up beside the test executable, through Linux's /proc, so the working
    // directory does not matter.
    auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
    ASSERT_TRUE(std::filesystem::is_directory(folder / "fx")) << folder;
    eng::Assets::SetRoot(folder.string());
    int effects = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "fx")) {
        if (entry.path().extension() != ".json") continue;
        ++effects;
        // Asset paths are relative to the root and carry no extension, hence the stem.
        std::string path = "fx/" + entry.path().stem().string();
        eng::Node* n = eng::Instantiate(path);
        auto* ps = n->GetComponent<ParticleSystem>();
        ASSERT_NE(ps, nullptr) << path;
        ps->Play();
        Run(0.5f);
        // Holds only for effects still emitting or showing particles after half a second; a
        // shorter one would fail here.
        EXPECT_TRUE(ps->IsAlive()) << path;
        eng::Node::Destroy(n);
    }
    // Keeps an empty folder from passing; a lower bound lets effects be added freely.
    EXPECT_GE(effects, 4);
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
