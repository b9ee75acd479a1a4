#pragma once
// Values that effects pick at random between two ends, and short key lists evaluated over a lifetime.
// In data a range is a single value (`2`, `"#ffffff"`) or its two ends (`[1, 3]`, `["#ff0000", "#ffff00"]`).
#include <vector>

#include "engine/core/random.h"
#include "engine/core/reflect.h"

namespace eng {

// A number picked uniformly between min and max (equal ends: a constant).
struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    // A value drawn from `rng` (no draw for a constant, so constants leave the stream alone).
    float Pick(Rng& rng) const { return min == max ? min : rng.Range(min, max); }
};

// A colour picked between two ends, blended with one random number.
struct ColorRange {
    Color min = Color::White(), max = Color::White();
    constexpr ColorRange() = default;
    constexpr ColorRange(Color c) : min(c), max(c) {}
    constexpr ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
    Color Pick(Rng& rng) const { return min == max ? min : Lerp(min, max, rng.Value()); }
};

// A number at a point of the lifetime (0 at birth, 1 at death).
struct FloatKey {
    float time = 0;
    float value = 1;
    ENG_FIELDS(time, value)
};

struct ColorKey {
    float time = 0;
    Color color = Color::White();
    ENG_FIELDS(time, color)
};

// The keys' value at `t`, linear between keys and held beyond the ends; 1 (white) with no keys.
float Evaluate(const std::vector<FloatKey>& keys, float t);
Color Evaluate(const std::vector<ColorKey>& keys, float t);

template <>
struct Serializer<FloatRange> : PlainCopy<FloatRange> {
    static void Read(const Json& j, FloatRange& v, ReadContext& ctx);
    static Json Write(const FloatRange& v, const WriteContext& ctx);
};

template <>
struct Serializer<ColorRange> : PlainCopy<ColorRange> {
    static void Read(const Json& j, ColorRange& v, ReadContext& ctx);
    static Json Write(const ColorRange& v, const WriteContext& ctx);
};

}  // namespace eng
