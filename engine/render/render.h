#pragma once
// The renderer: each drawn frame goes into a (multisampled) framebuffer of its own and is then shown.
// Every enabled camera, in depth order, clears (its background gradient, unless told otherwise), draws the
// opaque meshes, the see-through ones back to front, and then every CameraDrawer of a layer it draws.
// Nothing here needs GL to load or step: GL objects are made when the first frame is drawn.
#include <cstdint>
#include <string>

namespace eng {

class Render {
  public:
    // Hooks the renderer into the frame loop and the application; the engine calls it at start-up.
    static void Install();

    // 0: no multisampling, coarse meshes, and small ones lit at their corners for what is small on screen;
    // 1: 2x and fine meshes for big close-ups; 2: 4x and fine sooner.
    static void SetQualityLevel(int level);
    // The quality level in force.
    static int QualityLevel();
    // Soft darkening where parts of a model shade each other.
    static void SetShadows(bool on);
    // Whether shadows are on.
    static bool Shadows();

    // Draws a frame now (nothing without a GL context).
    static void DrawFrame();
    // The frame count (Time::FrameCount) at the last frame drawn, or UINT64_MAX before the first.
    static uint64_t LastDrawnFrame();
    // Writes the last drawn frame as PNG; false without one or when the file cannot be written.
    static bool SaveFrame(const std::string& file);

    // GL draw calls of the last frame, for benchmarks.
    static int DrawCalls();
    // Triangles drawn in the last frame, for benchmarks.
    static int Triangles();
    // Seconds the last frame spent inside GL (draws, clears, blits and Finish), for benchmarks.
    static double SubmitSeconds();
    // Waits until GL has drawn everything asked of it, as showing a frame does; the wait counts as GL time.
    static void Finish();
};

}  // namespace eng
