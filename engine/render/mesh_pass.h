#pragma once
// Draws mesh renderers for one camera: opaque ones grouped by model and material into instanced calls,
// outlines, then the see-through ones back to front. Internal to the render module.
#include <vector>

#include "engine/render/device.h"

namespace eng {

class Camera;
class MeshRenderer;

void DrawMeshes(Device& device, const Camera& camera, const std::vector<MeshRenderer*>& renderers);

}  // namespace eng
