#pragma once
// The GL quad batch: triangles collected into runs of one texture, blend mode and clip, drawn in order.
// Internal to the render module.
#include <vector>

#include "engine/render/device.h"
#include "engine/render/draw2d.h"

namespace eng {

class GlQuadBatch : public QuadBatch {
  public:
    // Starts drawing for `camera`.
    void Begin(Device& device, const Camera& camera);
    // Draws what is left and restores the state the mesh pass expects.
    void End();

    void Triangles(const Texture* texture, const Vertex2D* vertices, size_t count, BlendMode blend) override;
    void PushClip(const Vector4& screenRect) override;
    void PopClip() override;
    void Flush() override;
    void DrawMeshesOf(Node& node) override;
    const Camera& CurrentCamera() const override { return *_camera; }

  private:
    struct Run {
        const Texture* texture;
        BlendMode blend;
        int clip;  // index into _clips, -1: none
        size_t first, count;
    };
    void ApplyState();
    Device* _device = nullptr;
    const Camera* _camera = nullptr;
    std::vector<Vertex2D> _vertices;
    std::vector<Run> _runs;
    std::vector<Vector4> _clips;  // every clip used since the last flush
    std::vector<int> _clipStack;  // indices into _clips
};

}  // namespace eng
