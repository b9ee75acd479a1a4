#pragma once
// Cameras: perspective for the ball, orthographic for the interface. Left-handed, looking along the node's
// +z. Screen points are pixels from the bottom left of the drawable.
#include <vector>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"

namespace eng {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Vector3 At(float distance) const { return origin + direction * distance; }
};

enum class CameraClear { Color, Depth, Nothing };
ENG_ENUM_NAMES(CameraClear, Color, Depth, Nothing)

class Camera : public Component {
  public:
    float fieldOfView = 40;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float nearClip = 0.1f;
    float farClip = 200;
    CameraClear clear = CameraClear::Color;
    Color background{0.16f, 0.35f, 0.85f, 1};
    Color backgroundBottom{0.12f, 0.16f, 0.5f, 1};  // a vertical gradient to `background` at the top
    uint32_t cullingMask = 0xFFFFFFFFu;             // layers this camera draws
    float depth = 0;                                // cameras draw in increasing depth
    ENG_FIELDS(fieldOfView, orthographic, orthographicSize, nearClip, farClip, clear, background, backgroundBottom,
               cullingMask, depth)

    // The first enabled camera tagged as main (the lowest depth among those drawing layer 0), or nullptr.
    static Camera* Main();
    // Enabled cameras in drawing order.
    static std::vector<Camera*> All();

    float Aspect() const;
    Matrix4 View() const;
    Matrix4 Projection() const;
    Matrix4 ViewProjection() const { return Projection() * View(); }
    // Screen pixels (x, y) and the distance in front of the camera (z) for a world point.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point at screen pixels (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The ray from the camera through screen pixels (x, y).
    Ray ScreenPointToRay(const Vector2& screen) const;
    // Whether the camera draws nodes on `layer`.
    bool Draws(int layer) const { return (cullingMask >> layer) & 1u; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
