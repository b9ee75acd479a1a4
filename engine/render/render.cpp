/*
 * Draws every frame into an offscreen framebuffer, resolves its samples and stretches the result
 * to the window. Install hooks DrawFrame into the Render phase and hands it to the application as
 * well. DrawFrame gathers the world's mesh renderers and the 2D drawers once, then lets each
 * camera clear, draw the meshes and draw the quads after them. The Device counts while a frame is
 * drawn, and the totals are copied into file statics at the end, so the getters report the last
 * finished frame. SaveFrame reads the resolved framebuffer, so it needs an earlier DrawFrame.
 */
#include "engine/render/render.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/systems.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/material.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/time/time.h"

namespace eng {

void RegisterImageLoaders();

namespace {

// Samples by quality level; SetQualityLevel clamps to 0..2, which keeps the index in range.
constexpr int kSamples[3] = {0, 2, 4};
int quality = 2;
bool shadows = true;
int lastDrawCalls = 0, lastTriangles = 0;
double lastSubmitSeconds = 0;
uint64_t lastDrawnFrame = UINT64_MAX;
GlQuadBatch batch;

// Nothing keeps the colour and depth of the cameras before it; a mode other than Nothing and Color
// clears only depth, so the camera draws over their picture.
void ClearCamera(Device& d, const Camera& cam) {
    if (cam.clear == CameraClear::Nothing) return;
    SubmitTimer timer(d);
    glDepthMask(GL_TRUE);
    if (cam.clear == CameraClear::Color) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glUseProgram(d.gradient);
        glUniform4f(d.gradientTop, cam.background.r, cam.background.g, cam.background.b, cam.background.a);
        glUniform4f(d.gradientBottom, cam.backgroundBottom.r, cam.backgroundBottom.g, cam.backgroundBottom.b,
                    cam.backgroundBottom.a);
        glBindVertexArray(d.quadVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        d.drawCalls++;
        d.triangles++;
    }
    glClear(GL_DEPTH_BUFFER_BIT);
}

void DrawCamera(Device& d, Camera& cam, const std::vector<MeshRenderer*>& world,
                const std::vector<CameraDrawer*>& drawers) {
    ClearCamera(d, cam);
    DrawMeshes(d, cam, world);
    batch.Begin(d, cam);
    for (CameraDrawer* drawer : drawers) {
        int layer = drawer->DrawLayer();
        // A negative layer opts out, as an inactive SpriteRenderer does; the range test comes
        // first so that Draws gets only 0 to 31.
        if (layer < 0 || layer > 31 || !cam.Draws(layer)) continue;
        Guarded("drawing", [&] { drawer->Draw(batch); });
    }
    batch.End();
}

// The shader model level of a GLSL ES version text such as "OpenGL ES GLSL ES 3.20".
int ShaderLevel(const std::string& glsl) {
    size_t at = glsl.find_first_of("0123456789");
    if (at == std::string::npos) return 0;
    int major = 0, minor = 0;
    if (std::sscanf(glsl.c_str() + at, "%d.%d", &major, &minor) < 1) return 0;
    // "3.20" reads as major 3, minor 20 and gives 50; "3.10" gives 45, "3.00" 35 and "1.00" 25.
    if (major > 3 || (major == 3 && minor >= 20)) return 50;
    if (major == 3 && minor >= 10) return 45;
    return major == 3 ? 35 : 25;
}

// Tells the application what the graphics device is, once a GL context is there (drawn or not: the driver
// draws only the frames it looks at, and the device is scored early).
void NameDevice() {
    static bool named = false;
    if (named || !SDL_GL_GetCurrentContext()) return;
    // Set only once a context exists, so each PreInput tries again until then and the report goes
    // out once.
    named = true;
    auto text = [](GLenum name) {
        const char* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "");
    };
    std::string renderer = text(GL_RENDERER);
    Application::SetGraphicsDevice(renderer.empty() ? "unknown" : renderer, text(GL_VERSION), 0,
                                   ShaderLevel(text(GL_SHADING_LANGUAGE_VERSION)));
}

}  // namespace

void Render::Install() {
    // A fresh application starts from the default settings.
    quality = 2;
    shadows = true;
    lastDrawnFrame = UINT64_MAX;
    // Lifts any cap on the SVG raster scale left by an earlier application.
    SetSpriteDensity(0);
    RegisterModelLoader();
    RegisterMaterialLoader();
    RegisterImageLoaders();
    Systems::Add(Phase::PreInput, "graphics device", [] { NameDevice(); });
    Systems::Add(Phase::Render, "render", [] { DrawFrame(); });
    Systems::Add(Phase::Shutdown, "render", [] { ReleaseDevice(); });
    Application::SetRenderHooks([] { DrawFrame(); }, [](const std::string& file) { return SaveFrame(file); });
}

void Render::SetQualityLevel(int level) { quality = std::clamp(level, 0, 2); }
int Render::QualityLevel() { return quality; }
void Render::SetShadows(bool on) { shadows = on; }
bool Render::Shadows() { return shadows; }
int Render::DrawCalls() { return lastDrawCalls; }
int Render::Triangles() { return lastTriangles; }
double Render::SubmitSeconds() { return lastSubmitSeconds; }
uint64_t Render::LastDrawnFrame() { return lastDrawnFrame; }

void Render::Finish() {
    if (!gl::HasContext()) return;
    const auto start = std::chrono::steady_clock::now();
    glFinish();
    // Added to the last frame's total, so call it after DrawFrame, which overwrites the sum: 2 ms
    // of drawing and a 5 ms wait read as 7 ms.
    lastSubmitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Render::DrawFrame() {
    Device* d = nullptr;
    try {
        d = CurrentDevice();
    } catch (const std::exception& e) {
        log::Error("the renderer cannot start: {}", e.what());
        return;
    }
    if (!d) return;
    lastDrawnFrame = Time::FrameCount();
    int w = std::max(1, Application::Width()), h = std::max(1, Application::Height());
    d->drawCalls = d->triangles = 0;
    d->submitSeconds = 0;
    {
        // The block ends this timer before the cameras run: ClearCamera starts its own, and one
        // timer around both would count that time twice.
        SubmitTimer timer(*d);
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // The lowest limit wins: level 2 asks for 4, so a configured 2 and a driver maximum of 8
        // give 2. A negative setting becomes 0 below.
        int samples = std::min({kSamples[quality], Application::Config().multisample, static_cast<int>(maxSamples)});
        FitTargets(*d, w, h, std::max(0, samples));
        glBindFramebuffer(GL_FRAMEBUFFER, d->drawFbo);
        glViewport(0, 0, w, h);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    std::vector<MeshRenderer*> world;
    for (MeshRenderer* r : MeshRenderer::All())
        if (!r->InScreen()) world.push_back(r);
    const std::vector<CameraDrawer*> drawers = CameraDrawer::Active();
    for (Camera* cam : Camera::All()) DrawCamera(*d, *cam, world, drawers);

    // Resolve the samples, then show the frame at the window's size.
    {
        SubmitTimer timer(*d);
        // Two steps, because GL does not scale while it resolves samples: first a blit of equal
        // size into resolveFbo, then the stretch to the window. Without multisampling the two
        // framebuffers are the same and the first step falls away.
        if (d->resolveFbo != d->drawFbo) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, d->drawFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d->resolveFbo);
            glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        int sw = w, sh = h;
        if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GL_GetDrawableSize(window, &sw, &sh);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d->resolveFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Equal sizes copy pixel for pixel; a 1280 x 720 frame on a 2560 x 1440 drawable is
        // smoothed while it doubles.
        glBlitFramebuffer(0, 0, w, h, 0, 0, sw, sh, GL_COLOR_BUFFER_BIT, sw == w && sh == h ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    d->hasFrame = true;
    lastDrawCalls = d->drawCalls;
    lastTriangles = d->triangles;
    lastSubmitSeconds = d->submitSeconds;
}

bool Render::SaveFrame(const std::string& file) {
    Device* d = gl::HasContext() ? CurrentDevice() : nullptr;
    if (!d || !d->hasFrame) return false;
    int w = d->width, h = d->height;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4), rows(pixels.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d->resolveFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    size_t stride = static_cast<size_t>(w) * 4;
    // GL's first row is the bottom one and a PNG's the top: with h = 3, row 0 goes to row 2.
    for (int y = 0; y < h; ++y)
        std::memcpy(&rows[static_cast<size_t>(h - 1 - y) * stride], &pixels[y * stride], stride);
    for (size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;  // the picture is opaque
    // The surface borrows the memory of rows, so rows must live until SDL_FreeSurface.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), w, h, 32, static_cast<int>(stride), SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) log::Warning("cannot save the frame to {} ({})", file, IMG_GetError());
    return ok;
}

}  // namespace eng
