#pragma once
// The gameplay camera: fits its field of view to the screen's shape when it is made, so the ball fills a
// narrow phone and a wide tablet alike, and shakes for the explosive power-ups.
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Pellun::Casual::Quorrel {

class CameraRefs : public eng::Component {
  public:
    eng::Handle<eng::Camera> Camera;
    ENG_FIELDS(Camera)
};

class CameraController : public eng::Component {
  public:
    eng::Handle<CameraRefs> Refs;
    ENG_FIELDS(Refs)

    // The vertical field of view, in degrees, that shows `horizontalFov` degrees across a screen of this shape.
    static float VerticalFov(float horizontalFov, float screenWidth, float screenHeight);

    // Shakes the camera's rotation for `duration` seconds; it ends back at its resting rotation.
    void ShakeCamera(float duration);
    // Where the fitted field of view lies in its allowed range, 0..1.
    float GetAdjustedValue() { return _adjustedValue; }
    // Fits the field of view to a screen of this size.
    void FitToScreen(float screenWidth, float screenHeight);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    float _adjustedValue = 0;
    eng::Quaternion _initialRotation{1, 0, 0, 0};
};

}  // namespace Pellun::Casual::Quorrel
