/*
 * Turns a screen position into a ray through the Camera on the same node and appends the colliders
 * it hits to the event system's results. It is registered as a raycaster from OnEnable until
 * OnDisable, and adds nothing while the camera is missing or inactive.
 */
#include "engine/physics/physics_raycaster.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace eng {

void PhysicsRaycaster::OnEnable() { EventSystem::AddRaycaster(this); }
void PhysicsRaycaster::OnDisable() { EventSystem::RemoveRaycaster(this); }

void PhysicsRaycaster::Raycast(const Vector2& screenPosition, std::vector<RaycastResult>& results) {
    Camera* camera = GetNode().GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    Ray ray = camera->ScreenPointToRay(screenPosition);
    // A collider's layer must be in both masks, and the size of _hits caps the results at the 16
    // nearest.
    int n = Physics::RaycastAll(ray, _hits, camera->farClip - camera->nearClip, eventMask & camera->cullingMask);
    for (int i = 0; i < n; ++i) {
        const RaycastHit& h = _hits[i];
        RaycastResult r;
        r.node = h.node;
        r.module = this;
        r.sortLayer = std::numeric_limits<int>::min();
        r.depth = static_cast<int>(camera->depth);
        r.distance = h.distance;
        r.worldPosition = h.point;
        r.worldNormal = h.normal;
        r.screenPosition = screenPosition;
        results.push_back(r);
    }
}

}  // namespace eng
