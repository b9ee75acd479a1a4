/*
 * Looks for a camera on waking and in each frame, but only while the canvas has none.
 */
#include "platform/front_canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Pellun::Platform {

void FrontCanvas::Awake() { Attach(); }

void FrontCanvas::Update() { Attach(); }

void FrontCanvas::Attach() {
    auto* canvas = GetNode().GetComponent<eng::Canvas>();
    if (!canvas || canvas->camera) return;
    eng::Camera* front = nullptr;
    for (eng::Camera* camera : eng::Camera::All()) {
        // With equal depths the later camera in the list wins.
        if (camera->Draws(GetNode().Layer()) && (!front || camera->depth >= front->depth)) front = camera;
    }
    if (front) canvas->camera = eng::Handle<eng::Node>(&front->GetNode());
}

}  // namespace Pellun::Platform
