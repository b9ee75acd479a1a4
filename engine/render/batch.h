#pragma once
// The GL quad batch: triangles collected into runs of one texture, blend mode and clip, drawn in order. Triangles
// join an earlier run of their kind when nothing drawn since covers any of their screen, so that a row of buttons
// and their labels takes two calls rather than two per button; untextured triangles join a run whose texture holds
// white (an atlas page, a glyph atlas) and sample that; triangles wholly off screen are left out. Internal to the
// render module.
#include <vector>

#include "engine/render/device.h"
#include "engine/render/draw2d.h"

namespace eng {

class MeshRenderer;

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
        std::vector<Vertex2D> vertices;
        Vector4 bounds;  // on screen, in normalised device coordinates: x and y from, x and y to
        // The bounds of each piece added, so that pieces may join an earlier run past it when they fall between
        // its pieces (a label beside the next button), though within its bounds.
        std::vector<Vector4> pieces;
        bool Covers(const Vector4& area) const;
    };
    void ApplyState();
    // Where vertices land on screen, in normalised device coordinates (x and y from, x and y to); a little wider
    // than they are for many vertices, and everywhere when some lie behind the eye.
    Vector4 ScreenBounds(const Vertex2D* vertices, size_t count) const;
    // Whether triangles of `texture`, `blend` and `clip` can be drawn in one call with `run`.
    bool Joins(const Run& run, const Texture* texture, BlendMode blend, int clip) const;
    // Starts a run, reusing the lists of one from an earlier flush.
    Run& AddRun(const Texture* texture, BlendMode blend, int clip, const Vector4& bounds);
    Device* _device = nullptr;
    const Camera* _camera = nullptr;
    Matrix4 _viewProjection{1};
    // The runs since the last flush are the first _runCount; those past it are kept for their lists' room, so that
    // a frame allocates nothing once the batch has grown to its size.
    std::vector<Run> _runs;
    size_t _runCount = 0;
    std::vector<Vector4> _clips;  // every clip used since the last flush
    std::vector<Vector4> _keptClips;
    std::vector<int> _clipStack;  // indices into _clips
    std::vector<MeshRenderer*> _renderers;
};

}  // namespace eng
