/*
 * Converts colours to and from hex text, and rotations to and from Euler angles in degrees. Both
 * colour directions scale a channel by 255. The two rotation functions depend on the same y, x, z
 * factor order, so a change to one needs the same change in the other.
 */
#include "engine/core/math.h"

#include <cstdio>
#include <glm/gtx/euler_angles.hpp>

namespace eng {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool TryParseHtmlColor(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    int digits[8];
    // Also keeps the loop within the eight entries of digits. `out` is left untouched on failure.
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return false;
    }
    if (text.size() == 3) {
        // Times 17 doubles a hex digit: 8 becomes 136, which is 0x88, and f becomes 255.
        out = {digits[0] * 17 / 255.0f, digits[1] * 17 / 255.0f, digits[2] * 17 / 255.0f, 1};
        return true;
    }
    auto byte = [&](int i) { return (digits[i * 2] * 16 + digits[i * 2 + 1]) / 255.0f; };
    out = {byte(0), byte(1), byte(2), text.size() == 8 ? byte(3) : 1.0f};
    return true;
}

std::string ToHtmlColor(const Color& c) {
    // Clamping first keeps each channel to two digits; 0.5 gives 127.5, rounded to 128 and written
    // as 80.
    auto b = [](float v) { return static_cast<unsigned>(std::lround(Clamp01(v) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quaternion EulerToQuat(const Vector3& d) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    Quaternion qx = glm::angleAxis(d.x * kDegToRad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(d.y * kDegToRad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(d.z * kDegToRad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 QuatToEuler(const Quaternion& q) {
    glm::mat4 m = glm::mat4_cast(q);
    float x, y, z;
    glm::extractEulerAngleYXZ(m, y, x, z);
    auto wrap = [](float deg) {
        // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
        deg = std::fmod(deg, 360.0f);
        return deg < 0 ? deg + 360.0f : deg;
    };
    return {wrap(x * kRadToDeg), wrap(y * kRadToDeg), wrap(z * kRadToDeg)};
}

}  // namespace eng
