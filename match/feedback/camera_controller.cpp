/*
 * Derives the camera's vertical field of view from a configured horizontal one and plays rotation
 * shakes around a recorded rest pose. Awake records that pose and does the fit; the fit also
 * leaves a normalised value that other code can query by event while this component is enabled.
 */
#include "match/feedback/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

using PellunKit::Configurations::Configs;

namespace Pellun::Casual::Quorrel {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

float CameraController::VerticalFov(float horizontalFov, float screenWidth, float screenHeight) {
    if (screenWidth <= 0) return horizontalFov;
    // Half the angle is turned into a tangent, scaled by height over width and turned back. For 60
    // degrees across 1080 x 1920: tan 30 = 0.577, times 1.778 = 1.026, which gives about 91.5
    // degrees.
    return 2 * std::atan(std::tan(horizontalFov * 0.5f * kDegToRad) * screenHeight / screenWidth) * kRadToDeg;
}

void CameraController::Awake() {
    eng::Camera* camera = Refs ? Refs->Camera.Get() : nullptr;
    // Taken once, before any shake from here, so a rotation in mid-shake is never recorded as the
    // rest pose.
    if (camera) _initialRotation = camera->GetNode().LocalRotation();
    FitToScreen(static_cast<float>(eng::Application::Width()), static_cast<float>(eng::Application::Height()));
}

void CameraController::FitToScreen(float screenWidth, float screenHeight) {
    eng::Camera* camera = Refs ? Refs->Camera.Get() : nullptr;
    const auto& config = Configs::ZandrillViewConfigs;
    if (!camera || !config) return;
    const float lo = config->CameraFovRange.MinValue;
    const float hi = config->CameraFovRange.MaxValue;
    // std::clamp needs its lower bound first, so min and max keep it valid even if the configured
    // range is reversed.
    float fov =
        std::clamp(VerticalFov(config->HorizontalFov, screenWidth, screenHeight), std::min(lo, hi), std::max(lo, hi));
    // In a range of 40 to 80, a field of view of 50 gives 0.25. Equal ends would divide by zero,
    // so they give 0.
    _adjustedValue = hi != lo ? (fov - lo) / (hi - lo) : 0.0f;
    camera->fieldOfView = fov;
}

void CameraController::OnEnable() {
    EventManager::OnGetCameraAdjustedValue += Bind(this, &CameraController::GetAdjustedValue);
}

void CameraController::OnDisable() {
    EventManager::OnGetCameraAdjustedValue -= Bind(this, &CameraController::GetAdjustedValue);
}

void CameraController::ShakeCamera(float duration) {
    eng::Camera* camera = Refs ? Refs->Camera.Get() : nullptr;
    if (!camera) return;
    eng::Node* node = &camera->GetNode();
    // A new shake replaces a running one and starts from rest, so shakes never add up.
    eng::tween::Kill(node);
    node->SetLocalRotation(_initialRotation);
    eng::Handle<eng::Node> target(node);
    // The callback captures a copy of the rest rotation and a handle to the node, so it does not
    // depend on this controller still existing.
    const eng::Quaternion rest = _initialRotation;
    eng::tween::ShakeRotation(node, duration, eng::Vector3(1), 20, 180, true).OnComplete([target, rest] {
        if (eng::Node* n = target.Get()) n->SetLocalRotation(rest);
    });
}

}  // namespace Pellun::Casual::Quorrel
