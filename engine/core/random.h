#pragma once
// The one source of randomness, seeded once, so that a seed and the same input replay the same game.
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

// A small, fast generator (xoshiro128**). Copyable, so a caller may keep an independent stream.
class Rng {
  public:
    explicit Rng(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform in [0, 1], both ends possible.
    float Value();
    // Uniform in [min, max], both ends possible.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Uniform whole number in [min, max); min when max <= min.
    int Range(int min, int max);
    // A uniform point inside the unit circle.
    Vector2 InsideUnitCircle();
    // A uniform point inside the unit sphere, and a uniform direction.
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    // A hash of the state, for determinism checks.
    uint64_t StateHash() const;

  private:
    uint32_t _s[4];
};

// The game's shared generator.
class Random {
  public:
    static void InitState(uint64_t seed) { Shared().Seed(seed); }
    static float Value() { return Shared().Value(); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }
    static Rng& Shared();
};

}  // namespace eng
