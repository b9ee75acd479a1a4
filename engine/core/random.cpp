/*
 * Produces random numbers from four 32-bit words of state. Each draw goes through NextU32, so the
 * same seed and the same sequence of calls give the same results.
 */
#include "engine/core/random.h"

namespace eng {

namespace {
// k must lie in 1..31, as a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Rng::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    _s[0] = static_cast<uint32_t>(a);
    _s[1] = static_cast<uint32_t>(a >> 32);
    _s[2] = static_cast<uint32_t>(b);
    _s[3] = static_cast<uint32_t>(b >> 32);
    // From an all-zero state NextU32 would return 0 forever.
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
}

uint32_t Rng::NextU32() {
    uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

// A float holds 24 bits exactly; dividing by 2^24 - 1 makes both 0 and 1 possible.
float Rng::Value() { return static_cast<float>(NextU32() >> 8) / 16777215.0f; }

int Rng::Range(int min, int max) {
    // An empty range does not advance the generator.
    if (max <= min) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Scales the draw to the span without a division: for Range(0, 6), a draw of 2^31 gives 3, and
    // 6 is never reached.
    return min + static_cast<int>((static_cast<uint64_t>(NextU32()) * span) >> 32);
}

// Retries until a point of the square falls inside the circle, so the number of draws varies.
Vector2 Rng::InsideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) return p;
    }
}

Vector3 Rng::InsideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) return p;
    }
}

Vector3 Rng::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        float m = glm::length(p);
        // Points very near the centre are redrawn, as they have no dependable direction.
        if (m > 1e-3f) return p / m;
    }
}

uint64_t Rng::StateHash() const {
    // Multiplication binds tighter than ^, so only the second pair is multiplied by 31.
    return (static_cast<uint64_t>(_s[0]) << 32 | _s[1]) ^ (static_cast<uint64_t>(_s[2]) << 32 | _s[3]) * 31;
}

Rng& Random::Shared() {
    static Rng rng(12345);
    return rng;
}

}  // namespace eng
