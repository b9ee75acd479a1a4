/*
 * Enabled cameras keep themselves in one shared list, from which All and Main choose, and each
 * converts points between world and screen. Projecting goes through View and Projection, while the
 * way back is built from the node's axes instead of an inverted matrix, so a change to one must be
 * matched in the other.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/application.h"
#include "engine/scene/node.h"

namespace eng {

namespace {
std::vector<Camera*> cameras;
}

void Camera::OnEnable() { cameras.push_back(this); }
void Camera::OnDisable() { std::erase(cameras, this); }

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> all = cameras;
    std::stable_sort(all.begin(), all.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return all;
}

// The lowest depth wins among cameras for which Draws(0) holds, the earliest enabled on a tie. If
// none qualifies the first enabled camera is used, and null is returned when the list is empty.
Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : cameras)
        if (c->Draws(0) && (!best || c->depth < best->depth)) best = c;
    return best ? best : (cameras.empty() ? nullptr : cameras.front());
}

float Camera::Aspect() const {
    return Application::Height() > 0 ? static_cast<float>(Application::Width()) / Application::Height() : 1;
}

Matrix4 Camera::View() const {
    const Node& n = GetNode();
    Vector3 eye = n.Position();
    return glm::lookAtLH(eye, eye + n.Forward(), n.Up());
}

Matrix4 Camera::Projection() const {
    float aspect = Aspect();
    if (orthographic) {
        // The size is half the visible height: 5 at an aspect of 2 shows 20 by 10 units.
        float h = orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector4 clip = ViewProjection() * Vector4(world, 1);
    Vector3 viewPos = Vector3(View() * Vector4(world, 1));
    if (std::fabs(clip.w) < 1e-7f) clip.w = 1e-7f;
    Vector3 ndc = Vector3(clip) / clip.w;
    // z is the distance along the view axis, not normalised depth, and ScreenToWorldPoint takes
    // the same measure back.
    return {(ndc.x * 0.5f + 0.5f) * Application::Width(), (ndc.y * 0.5f + 0.5f) * Application::Height(), viewPos.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    float nx = screen.x / std::max(1, Application::Width()) * 2 - 1;
    float ny = screen.y / std::max(1, Application::Height()) * 2 - 1;
    const Node& n = GetNode();
    if (orthographic) {
        float h = orthographicSize, w = h * Aspect();
        return n.Position() + n.Right() * (nx * w) + n.Up() * (ny * h) + n.Forward() * screen.z;
    }
    // At 90 degrees t is 1, so with an aspect of 2 the right edge at z 10 lies 20 units to the
    // side.
    float t = std::tan(fieldOfView * kDegToRad * 0.5f);
    Vector3 dir = n.Forward() + n.Right() * (nx * t * Aspect()) + n.Up() * (ny * t);
    return n.Position() + dir * screen.z;  // dir has a forward component of 1
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClip});
    Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, farClip});
    return {nearPoint, Normalized(farPoint - nearPoint)};
}

}  // namespace eng
