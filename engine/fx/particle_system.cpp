/*
 * Emits, moves and retires the particles of enabled systems. OnEnable puts a system in a shared
 * list, StepAll calls Simulate on each entry with the clock that system chose, and Simulate moves
 * the living particles before RunEmission adds new ones. A plain Stop ends emission only, so
 * particles already born live out their time. The list holds bare pointers, which OnDisable and
 * the destructor must take out.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace eng {

namespace {
// Enabled systems in the order they were enabled, so that stepping is deterministic.
std::vector<ParticleSystem*>& Running() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}
constexpr float kGravity = 9.81f;
// Rate emission rounds up a hair, so that 10 a second for a second is 10 despite sums of small steps.
constexpr float kCreditSlack = 1e-3f;
}  // namespace

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F fn) {
    fn(*this);
    if (!withChildren) return;
    for (ParticleSystem* ps : GetNode().GetComponentsInChildren<ParticleSystem>())
        if (ps != this) fn(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) {
        ps._autoPlay = false;
        // A system that is already playing carries on undisturbed; it starts over only after a
        // Stop or the end of its last cycle.
        if (ps._playing) return;
        // Seeding comes before the delay is drawn, so a nonzero seed repeats the delay too. Zero
        // takes a fresh seed from the shared generator.
        ps._rng.Seed(ps.seed ? ps.seed : Random::Shared().NextU32());
        ps._playing = true;
        ps._time = 0;
        ps._emitCredit = 0;
        ps._delay = std::max(0.0f, ps.startDelay.Pick(ps._rng));
    });
}

void ParticleSystem::Stop(StopAction action, bool withChildren) {
    bool clear = action == StopAction::ClearParticles;
    ForEachSystem(withChildren, [clear](ParticleSystem& ps) {
        ps._autoPlay = false;
        ps._playing = false;
        if (clear) ps._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) { ps._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_playing || !_particles.empty()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* ps : GetNode().GetComponentsInChildren<ParticleSystem>())
        if (ps != this && (ps->_playing || !ps->_particles.empty())) return true;
    return false;
}

Matrix4 ParticleSystem::Frame() const {
    const Node& n = GetNode();
    // Scale is left out, so a scaled node does not stretch birth places or speeds.
    return glm::translate(Matrix4(1), n.Position()) * glm::mat4_cast(n.Rotation());
}

void ParticleSystem::EmitOne() {
    // A full system drops the birth before drawing any random number.
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    EmitShape::Birth birth = shape.Sample(_rng);
    Particle p;
    p.position = birth.position;
    p.velocity = birth.direction * startSpeed.Pick(_rng);
    if (simulationSpace == SimulationSpace::World) {
        Matrix4 frame = Frame();
        p.position = Vector3(frame * Vector4(p.position, 1));
        p.velocity = Vector3(frame * Vector4(p.velocity, 0));
    }
    // The floor keeps the age / lifetime taken when drawing from dividing by zero.
    p.lifetime = std::max(1e-3f, startLifetime.Pick(_rng));
    p.size = startSize.Pick(_rng);
    p.rotation = startRotation.Pick(_rng);
    p.rotationSpeed = rotationSpeed.Pick(_rng);
    p.color = startColor.Pick(_rng);
    _particles.push_back(p);
}

void ParticleSystem::RunEmission(float seconds) {
    // One pass per cycle boundary crossed, so that a long step still fires every burst once per cycle.
    float cycle = std::max(duration, 1e-3f);
    // With a cycle of 1 s and no delay, a step of 2.5 s on a looping system runs as 1, 1 and 0.5
    // s.
    while (_playing && seconds > 0) {
        float end = _delay + cycle;
        float step = std::min(seconds, end - _time);
        float from = _time, to = _time + step;
        if (to > _delay) {
            _emitCredit += rateOverTime * (to - std::max(from, _delay));
            // Fractions carry over between steps: at 10 a second, steps of 0.04 s bring the credit
            // to 0.4, 0.8 and 1.2, so the third emits one and keeps 0.2.
            int n = static_cast<int>(std::floor(_emitCredit + kCreditSlack));
            _emitCredit -= static_cast<float>(n);
            Emit(n);
        }
        for (const Burst& b : bursts) {
            float at = _delay + b.time;
            // The interval is half open, so a burst on the edge between two steps fires only in
            // the one that starts there.
            if (at >= from && at < to) Emit(b.count);
        }
        _time = to;
        seconds -= step;
        if (_time >= end) {
            if (!looping) {
                _playing = false;
                break;
            }
            _time = 0;
            // Only the first cycle after Play is delayed.
            _delay = 0;
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Autoplay starts here, on the first step after enabling, and ahead of the zero-time exit, so
    // it begins even while the clock stands still.
    if (_autoPlay && playOnAwake) Play(false);
    _autoPlay = false;
    if (seconds <= 0) return;
    Vector3 fall{0, -gravity * kGravity, 0};
    // Local particles are turned by the node when drawn, so gravity is turned the opposite way to
    // keep pointing down in the world.
    if (simulationSpace == SimulationSpace::Local) fall = glm::inverse(GetNode().Rotation()) * fall;
    // Exponential decay keeps drag independent of step size: two steps of 0.5 s keep the same
    // share of speed as one of 1 s.
    float keep = drag > 0 ? std::exp(-drag * seconds) : 1.0f;
    for (Particle& p : _particles) {
        p.age += seconds;
        p.velocity = (p.velocity + fall * seconds) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.rotationSpeed * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Emitting last lets newborns start at age 0, not already aged by this step.
    RunEmission(seconds);
}

void ParticleSystem::StepAll() {
    for (ParticleSystem* ps : Running())
        ps->Simulate(ps->useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

ParticleSystem::~ParticleSystem() { std::erase(Running(), this); }

void ParticleSystem::OnEnable() {
    Running().push_back(this);
    _autoPlay = playOnAwake;
}

void ParticleSystem::OnDisable() {
    std::erase(Running(), this);
    // A pooled effect that is switched off and on again starts clean.
    Stop(StopAction::ClearParticles, false);
}

int ParticleSystem::DrawLayer() const { return GetNode().Layer(); }

}  // namespace eng
