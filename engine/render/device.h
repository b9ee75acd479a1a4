#pragma once
// The renderer's GL objects of the current context: programs, buffers and the frame's framebuffers.
// Internal to the render module.
#include <chrono>

#include "engine/render/gl.h"

namespace eng {

struct MeshProgram {
    GLuint id = 0;
    GLint viewProjection, outline, viewport, eye, forward, keyDirection, volume, shadows, rimColor, outlineColor;
};

// The mesh program of each kind of surface; the lite toy is the lowest quality's, lit at its corners.
enum class MeshShading { Toy, ToyLite, Glass, Unlit, Outline };
constexpr int kMeshShadings = 5;

struct Device {
    MeshProgram mesh[kMeshShadings];
    GLuint quad = 0, gradient = 0;
    GLint quadViewProjection = -1, gradientTop = -1, gradientBottom = -1;
    GLuint instanceBuffer = 0, quadVao = 0, quadBuffer = 0, white = 0;
    // The frame: drawn multisampled, resolved into a plain one that is shown and saved (without multisampling,
    // drawn straight into that one: drawFbo == resolveFbo).
    GLuint drawFbo = 0, drawColor = 0, drawDepth = 0, resolveFbo = 0, resolveColor = 0;
    int width = 0, height = 0, samples = -1;
    bool hasFrame = false;
    int drawCalls = 0, triangles = 0;
    double submitSeconds = 0;  // spent inside GL calls that hand it work, this frame
};

// Adds the time of its scope to the frame's time spent handing work to GL.
class SubmitTimer {
  public:
    explicit SubmitTimer(Device& d) : _d(d), _start(std::chrono::steady_clock::now()) {}
    ~SubmitTimer() {
        _d.submitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    SubmitTimer(const SubmitTimer&) = delete;
    SubmitTimer& operator=(const SubmitTimer&) = delete;

  private:
    Device& _d;
    std::chrono::steady_clock::time_point _start;
};

// The device, made on first use under the current context; nullptr without a context.
Device* CurrentDevice();
// Makes the framebuffers fit the size and sample count.
void FitTargets(Device& d, int width, int height, int samples);
// Forgets the device; its objects are deleted when the context is still current.
void ReleaseDevice();

}  // namespace eng
