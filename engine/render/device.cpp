/*
 * Keeps one set of GL objects for the context that is current: CurrentDevice hands it out, and
 * builds it anew through MakeDevice when it finds a different context. Each such change, like each
 * ReleaseDevice, raises a generation count that a mesh compares with its own to learn that its GL
 * names are dead. The frame's framebuffers are made apart from the rest, by FitTargets, because
 * they depend on size and sample count as well as on the context.
 */
#include "engine/render/device.h"

#include <SDL2/SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/render/shaders.h"

namespace eng {

namespace {
// Starts at 0 while a Mesh starts at -1, so a mesh that was never uploaded matches no generation.
int epoch = 0;
std::unique_ptr<Device> device;
// The context `device` was made under. It is only compared, never destroyed here.
SDL_GLContext deviceContext = nullptr;

// Throws with the driver's log when a shader or program did not build; the object is deleted first.
void Check(GLuint object, GLenum status, void (*get)(GLuint, GLenum, GLint*),
           void (*log)(GLuint, GLsizei, GLsizei*, GLchar*), void (*remove)(GLuint), const std::string& what) {
    GLint ok = 0;
    get(object, status, &ok);
    if (ok) return;
    char text[2048];
    // The log belongs to the object, so it is read before the delete. At most 2047 characters fit
    // beside the terminator; a longer log is cut.
    log(object, sizeof text, nullptr, text);
    remove(object);
    throw std::runtime_error(what + ": " + text);
}

// The caller owns the returned shader; one that failed is already deleted when the exception
// leaves.
GLuint Compile(GLenum type, const char* source, const char* name) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    Check(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader, std::string("shader ") + name);
    return s;
}

// Also works before any target exists, because GL ignores the name 0 in deletes. Zeroing drawFbo
// keeps FitTargets from returning early on framebuffers that are gone.
void DeleteTargets(Device& d) {
    // Without multisampling both fields name one framebuffer, which the drawFbo delete covers.
    if (d.resolveFbo != d.drawFbo) glDeleteFramebuffers(1, &d.resolveFbo);
    glDeleteFramebuffers(1, &d.drawFbo);
    glDeleteRenderbuffers(1, &d.drawColor);
    glDeleteRenderbuffers(1, &d.drawDepth);
    glDeleteRenderbuffers(1, &d.resolveColor);
    d.drawFbo = d.resolveFbo = d.drawColor = d.drawDepth = d.resolveColor = 0;
    d.hasFrame = false;
}

std::unique_ptr<Device> MakeDevice() {
    auto d = std::make_unique<Device>();
    for (int i = 0; i < kMeshShadings; ++i) {
        const auto shading = static_cast<MeshShading>(i);
        // Toy and ToyLite share KIND 0 and differ by LITE: index 1 (ToyLite) compiles with KIND 0
        // and LITE 1, index 4 (Outline) with KIND 3 and LITE 0.
        const int kind = shading == MeshShading::Glass     ? 1
                         : shading == MeshShading::Unlit   ? 2
                         : shading == MeshShading::Outline ? 3
                                                           : 0;
        // GLSL wants #version ahead of everything else, so these lines go in front of both
        // sources.
        const std::string defines = "#version 300 es\n#define KIND " + std::to_string(kind) + "\n#define LITE " +
                                    (shading == MeshShading::ToyLite ? "1" : "0") + "\n";
        MeshProgram& m = d->mesh[i];
        m.id = gl::MakeProgram((defines + shaders::kMeshVertex).c_str(), (defines + shaders::kMeshFragment).c_str(),
                               "mesh");
        // A uniform that a variant does not use gets location -1, which glUniform calls ignore, so
        // one struct serves every kind.
        m.viewProjection = glGetUniformLocation(m.id, "uViewProjection");
        m.outline = glGetUniformLocation(m.id, "uOutline");
        m.viewport = glGetUniformLocation(m.id, "uViewport");
        m.eye = glGetUniformLocation(m.id, "uEye");
        m.forward = glGetUniformLocation(m.id, "uForward");
        m.keyDirection = glGetUniformLocation(m.id, "uKeyDirection");
        m.volume = glGetUniformLocation(m.id, "uVolume");
        m.shadows = glGetUniformLocation(m.id, "uShadows");
        m.rimColor = glGetUniformLocation(m.id, "uRimColor");
        m.outlineColor = glGetUniformLocation(m.id, "uOutlineColor");
    }
    d->quad = gl::MakeProgram(shaders::kQuadVertex, shaders::kQuadFragment, "quad");
    d->quadViewProjection = glGetUniformLocation(d->quad, "uViewProjection");
    d->gradient = gl::MakeProgram(shaders::kGradientVertex, shaders::kGradientFragment, "gradient");
    d->gradientTop = glGetUniformLocation(d->gradient, "uTop");
    d->gradientBottom = glGetUniformLocation(d->gradient, "uBottom");
    glGenBuffers(1, &d->instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, d->instanceBuffer);
    // Room for one instance, 16 floats of matrix and 4 of tint; the mesh pass replaces the storage
    // at each draw.
    glBufferData(GL_ARRAY_BUFFER, 20 * sizeof(float), nullptr, GL_STREAM_DRAW);
    glGenVertexArrays(1, &d->quadVao);
    glGenBuffers(1, &d->quadBuffer);
    glGenTextures(1, &d->white);
    glBindTexture(GL_TEXTURE_2D, d->white);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter reads mipmaps, and with only level 0 present the texture would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return d;
}
}  // namespace

int gl::Epoch() { return epoch; }
bool gl::HasContext() { return SDL_GL_GetCurrentContext() != nullptr; }

GLuint gl::MakeProgram(const char* vertex, const char* fragment, const char* name) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name), fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked here and go when the program is deleted, so a failed link
    // has just the program to remove.
    glDeleteShader(vs);
    glDeleteShader(fs);
    Check(p, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram, std::string("program ") + name);
    return p;
}

// Call with the context current on this thread. The pointer holds until ReleaseDevice or until a
// call finds another context.
Device* CurrentDevice() {
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (!context) return nullptr;
    if (device && deviceContext == context) return device.get();
    // A new context: whatever was made under the old one is gone.
    device.reset();
    // Dropping the old Device makes no GL calls, as its names mean nothing in the new context. If
    // MakeDevice throws, `device` stays null and the next call tries again under a further epoch.
    ++epoch;
    deviceContext = context;
    device = MakeDevice();
    return device.get();
}

void FitTargets(Device& d, int width, int height, int samples) {
    // Nothing is bound on this path, while a rebuild leaves its last framebuffer bound, so callers
    // cannot rely on the binding afterwards.
    if (d.drawFbo && d.width == width && d.height == height && d.samples == samples) return;
    DeleteTargets(d);
    d.width = width;
    d.height = height;
    d.samples = samples;
    // Makes one renderbuffer of the requested size; a sample count of 0 gives plain storage.
    auto storage = [&](GLuint& rb, GLenum format, int s) {
        glGenRenderbuffers(1, &rb);
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        if (s > 0)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, format, width, height);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    };
    // Depth takes the same sample count as the colour it is paired with, or the framebuffer would
    // be incomplete. With 4 samples, drawDepth and drawColor have 4 and resolveColor is plain;
    // with 0, drawColor stays 0 and resolveColor is drawn into directly.
    storage(d.drawDepth, GL_DEPTH_COMPONENT24, samples);
    storage(d.resolveColor, GL_RGBA8, 0);
    // Without multisampling the frame is drawn straight into the plain framebuffer: a resolve would only copy it.
    if (samples > 0) storage(d.drawColor, GL_RGBA8, samples);
    glGenFramebuffers(1, &d.drawFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, d.drawFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              samples > 0 ? d.drawColor : d.resolveColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, d.drawDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::Error("the frame's framebuffer is incomplete ({}x{}, {} samples)", width, height, samples);
    if (samples == 0) {
        d.resolveFbo = d.drawFbo;
        return;
    }
    glGenFramebuffers(1, &d.resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, d.resolveFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, d.resolveColor);
}

void ReleaseDevice() {
    // Under another context the same numbers could name that context's objects, so nothing is
    // deleted then and only the record is dropped.
    if (device && deviceContext == SDL_GL_GetCurrentContext()) {
        DeleteTargets(*device);
        for (const MeshProgram& m : device->mesh) glDeleteProgram(m.id);
        glDeleteProgram(device->quad);
        glDeleteProgram(device->gradient);
        glDeleteBuffers(1, &device->instanceBuffer);
        glDeleteBuffers(1, &device->quadBuffer);
        glDeleteVertexArrays(1, &device->quadVao);
        glDeleteTextures(1, &device->white);
    }
    device.reset();
    deviceContext = nullptr;
    ++epoch;  // meshes and textures made under it are forgotten, not deleted twice
}

}  // namespace eng
