#include "engine/render/batch.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/camera.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace eng {

void GlQuadBatch::Begin(Device& device, const Camera& camera) {
    _device = &device;
    _camera = &camera;
    _vertices.clear();
    _runs.clear();
    _clips.clear();
    _clipStack.clear();
    ApplyState();
}

void GlQuadBatch::ApplyState() {
    Device& d = *_device;
    glUseProgram(d.quad);
    Matrix4 vp = _camera->ViewProjection();
    glUniformMatrix4fv(d.quadViewProjection, 1, GL_FALSE, &vp[0][0]);
    glBindVertexArray(d.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.quadBuffer);
    auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glActiveTexture(GL_TEXTURE0);
    // Sprites are hidden by meshes in front of them but write no depth, so that they stack in order.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

void GlQuadBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    _camera = nullptr;
}

void GlQuadBatch::Triangles(const Texture* texture, const Vertex2D* vertices, size_t count, BlendMode blend) {
    if (!vertices || count < 3) return;
    count -= count % 3;
    int clip = _clipStack.empty() ? -1 : _clipStack.back();
    if (clip >= 0 && (_clips[static_cast<size_t>(clip)].z <= 0 || _clips[static_cast<size_t>(clip)].w <= 0))
        return;  // clipped away entirely
    if (_runs.empty() || _runs.back().texture != texture || _runs.back().blend != blend || _runs.back().clip != clip)
        _runs.push_back({texture, blend, clip, _vertices.size(), 0});
    _vertices.insert(_vertices.end(), vertices, vertices + count);
    _runs.back().count += count;
}

void GlQuadBatch::PushClip(const Vector4& r) {
    Vector4 rect = r;
    if (!_clipStack.empty()) {
        const Vector4& outer = _clips[static_cast<size_t>(_clipStack.back())];
        float x0 = std::max(rect.x, outer.x), y0 = std::max(rect.y, outer.y);
        float x1 = std::min(rect.x + rect.z, outer.x + outer.z), y1 = std::min(rect.y + rect.w, outer.y + outer.w);
        rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    _clips.push_back(rect);
    _clipStack.push_back(static_cast<int>(_clips.size()) - 1);
}

void GlQuadBatch::PopClip() {
    if (!_clipStack.empty()) _clipStack.pop_back();
}

void GlQuadBatch::Flush() {
    if (!_device || _runs.empty()) {
        _vertices.clear();
        _runs.clear();
        return;
    }
    Device& d = *_device;
    SubmitTimer timer(d);
    glBindBuffer(GL_ARRAY_BUFFER, d.quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex2D)), _vertices.data(),
                 GL_STREAM_DRAW);
    for (const Run& run : _runs) {
        GLuint name = run.texture ? const_cast<Texture*>(run.texture)->GlName() : 0;
        glBindTexture(GL_TEXTURE_2D, name ? name : d.white);
        if (run.blend == BlendMode::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (run.clip >= 0) {
            const Vector4& c = _clips[static_cast<size_t>(run.clip)];
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(c.x)), static_cast<GLint>(std::floor(c.y)),
                      static_cast<GLsizei>(std::ceil(c.z)), static_cast<GLsizei>(std::ceil(c.w)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        d.drawCalls++;
        d.triangles += static_cast<int>(run.count / 3);
    }
    _vertices.clear();
    _runs.clear();
    // Clips still pushed stay valid; the rest are no longer needed.
    std::vector<Vector4> kept;
    for (int& index : _clipStack) {
        kept.push_back(_clips[static_cast<size_t>(index)]);
        index = static_cast<int>(kept.size()) - 1;
    }
    _clips = std::move(kept);
}

void GlQuadBatch::DrawMeshesOf(Node& node) {
    if (!_device) return;
    Flush();
    std::vector<MeshRenderer*> renderers;
    for (MeshRenderer* r : node.GetComponents<MeshRenderer>())
        if (r->IsActiveAndEnabled()) renderers.push_back(r);
    if (renderers.empty()) return;
    // The model stands over what is drawn so far, inside the current clip, and what follows stands over it.
    if (!_clipStack.empty()) {
        const Vector4& c = _clips[static_cast<size_t>(_clipStack.back())];
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(c.x), static_cast<GLint>(c.y), static_cast<GLsizei>(c.z),
                  static_cast<GLsizei>(c.w));
    }
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawMeshes(*_device, *_camera, renderers);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    ApplyState();
}

}  // namespace eng
