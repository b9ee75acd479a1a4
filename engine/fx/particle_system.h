#pragma once
// Particles from data: emission over time and in bursts from a shape, simulated after LateUpdate and drawn
// as camera-facing quads in world units, also under an interface canvas. Systems on child nodes play, stop
// and clear with their parent.
//   {"type": "ParticleSystem", "duration": 1, "looping": false, "startLifetime": [0.6, 1.2],
//    "startSpeed": [3, 6], "startColor": ["#ff4060", "#40c0ff"], "gravity": 1,
//    "bursts": [{"time": 0, "count": 40}], "shape": {"type": "Hemisphere", "radius": 0.2}}
//   burst->Play();  glow->Stop(StopAction::ClearParticles);
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/fx/curves.h"
#include "engine/fx/particle_shape.h"
#include "engine/render/draw2d.h"
#include "engine/scene/component.h"

namespace eng {

enum class SimulationSpace { Local, World };  // Local follows the node's position and rotation, not its scale
ENG_ENUM_NAMES(SimulationSpace, Local, World)

enum class StopAction { KeepParticles, ClearParticles };

class ParticleSystem : public Component, public CameraDrawer {
  public:
    float duration = 1;  // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = true;  // plays whenever it is enabled (from the next step, so code can set fields first)
    FloatRange startDelay = 0;
    FloatRange startLifetime = 1;
    FloatRange startSpeed = 5;
    FloatRange startSize = 0.2f;
    FloatRange startRotation = 0;  // degrees about the view axis
    ColorRange startColor;
    FloatRange rotationSpeed = 0;  // degrees per second
    float gravity = 0;             // times 9.81 units per second squared, downwards in the world
    float drag = 0;                // share of the speed lost per second
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;  // keeps playing while the game is paused
    float rateOverTime = 10;       // particles per second while emitting
    std::vector<Burst> bursts;
    EmitShape shape;
    std::vector<ColorKey> colorOverLifetime;  // multiplies the start colour
    std::vector<FloatKey> sizeOverLifetime;   // multiplies the start size
    std::shared_ptr<Sprite> sprite;           // nullptr: a soft round dot
    bool additive = false;                    // adds light (glows, sparkles) instead of covering
    int maxParticles = 1000;
    int sortingOrder = 0;  // among everything drawn after a camera's meshes; higher draws later
    uint32_t seed = 0;     // 0: a fresh seed from the shared generator at every Play
    ENG_FIELDS(duration, looping, playOnAwake, startDelay, startLifetime, startSpeed, startSize, startRotation,
               startColor, rotationSpeed, gravity, drag, simulationSpace, useUnscaledTime, rateOverTime, bursts, shape,
               colorOverLifetime, sizeOverLifetime, sprite, additive, maxParticles, sortingOrder, seed)

    // One particle, as the simulation keeps it.
    struct Particle {
        Vector3 position;  // in the node's space (Local) or the world's (World)
        Vector3 velocity;
        Color color;
        float size = 1;
        float rotation = 0, rotationSpeed = 0;
        float age = 0, lifetime = 1;
    };

    // Starts emitting from the beginning of a cycle (after the start delay); no change while playing.
    void Play(bool withChildren = true);
    // Stops emitting; the particles in the air live out their lives unless told to clear them.
    void Stop(StopAction action = StopAction::KeepParticles, bool withChildren = true);
    // Removes every particle at once, without changing whether it plays.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // True from Play until the emission ends (Stop, or the end of a cycle that does not loop).
    bool IsPlaying() const { return _playing; }
    // True while it plays or has particles left, here or in child systems.
    bool IsAlive(bool withChildren = true) const;
    // Particles alive now, and the particles themselves.
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Seconds into the current cycle, the start delay included.
    float PlaybackTime() const { return _time; }

    // Advances by `seconds`: emission, motion, ageing.
    void Simulate(float seconds);
    // Simulates every enabled system by its own clock; a step of the frame loop.
    static void StepAll();

    ~ParticleSystem() override;
    void OnEnable() override;
    void OnDisable() override;
    // Draws apart, after the interface, unless it belongs to a canvas, which draws it in its place in the tree.
    void Draw(QuadBatch& batch) override;
    void DrawInTree(QuadBatch& batch) override;
    int DrawLayer() const override;
    int DrawOrder() const override { return sortingOrder; }

  private:
    template <class F>
    void ForEachSystem(bool withChildren, F fn);
    void DrawParticles(QuadBatch& batch);
    // Whether a drawer of the tree above (a canvas) draws this system in its place.
    bool InDrawnTree() const;
    void RunEmission(float seconds);
    void EmitOne();
    Matrix4 Frame() const;

    std::vector<Particle> _particles;
    Rng _rng;
    std::shared_ptr<Sprite> _dot;  // the soft dot, when no sprite is set
    bool _dotMissing = false;
    bool _autoPlay = false;  // enabled with playOnAwake; plays at the next step
    bool _playing = false;
    float _time = 0;        // seconds into the cycle, start delay included
    float _delay = 0;       // this cycle's start delay (only the first cycle waits)
    float _emitCredit = 0;  // particles owed by the rate, fractions included
};

}  // namespace eng
