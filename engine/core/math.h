#pragma once
// Vector, rotation and colour types shared by the whole game.
// Space is left-handed, y up; Euler angles are degrees applied z, then x, then y.
#define GLM_FORCE_DEPTH_ZERO_TO_ONE_OFF
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// A colour with alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vector4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Parses "#rgb", "#rrggbb" or "#rrggbbaa" (the '#' is optional); false when the text is no colour.
bool TryParseHtmlColor(std::string_view text, Color& out);
// The colour as "RRGGBBAA".
std::string ToHtmlColor(const Color& c);
// Linear blend of two colours, t clamped to 0..1.
Color Lerp(const Color& a, const Color& b, float t);

// Rotation from Euler angles in degrees, applied z, then x, then y.
Quaternion EulerToQuat(const Vector3& degrees);
// Euler angles in degrees (each 0..360) of a rotation, the inverse of EulerToQuat.
Vector3 QuatToEuler(const Quaternion& q);

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
// Moves `current` towards `target` by at most `maxDelta`.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Length of a vector, or 0 for the zero vector.
inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline float Magnitude(const Vector2& v) { return glm::length(v); }
// The vector scaled to length 1, or the zero vector when it is (nearly) zero.
inline Vector3 Normalized(const Vector3& v) {
    float m = glm::length(v);
    return m > 1e-5f ? v / m : Vector3(0);
}
inline Vector2 Normalized(const Vector2& v) {
    float m = glm::length(v);
    return m > 1e-5f ? v / m : Vector2(0);
}

}  // namespace eng
