/*
 * Triangles in world space are placed on screen, sorted into runs and held on the CPU until a
 * flush uploads and draws them. Begin fixes the camera matrix and sets the GL state; Triangles,
 * PushClip and PopClip then touch only the batch's own lists, and End flushes and hands the state
 * back. Waiting runs refer to clips by index and to textures by bare pointer, so both must stay in
 * place until the flush. DrawMeshesOf flushes before it draws, which keeps models and quads in
 * call order.
 */
#include "engine/render/batch.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace eng {

// The matrix is taken once, so moving the camera before End does not shift the quads. Runs still
// waiting from before are dropped, not drawn.
void GlQuadBatch::Begin(Device& device, const Camera& camera) {
    _device = &device;
    _camera = &camera;
    _viewProjection = camera.ViewProjection();
    _runCount = 0;
    _clips.clear();
    _clipStack.clear();
    ApplyState();
}

void GlQuadBatch::ApplyState() {
    Device& d = *_device;
    SubmitTimer timer(d);
    glUseProgram(d.quad);
    glUniformMatrix4fv(d.quadViewProjection, 1, GL_FALSE, &_viewProjection[0][0]);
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

// The flush comes first because it needs the state undone below. Depth writes must come back on,
// since glClear leaves depth alone while the mask is off. CurrentCamera must not be called after
// this until the next Begin.
void GlQuadBatch::End() {
    Flush();
    {
        SubmitTimer timer(*_device);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
    }
    _camera = nullptr;
}

namespace {

// How far back a run of the same kind is looked for.
constexpr size_t kLookBack = 24;

// The comparisons are strict, so boxes that only share an edge do not overlap: x from 0 to 0.5 and
// x from 0.5 to 1 count as apart.
bool Overlap(const Vector4& a, const Vector4& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

}  // namespace

bool GlQuadBatch::Run::Covers(const Vector4& area) const {
    if (!Overlap(bounds, area)) return false;
    return std::any_of(pieces.begin(), pieces.end(), [&](const Vector4& piece) { return Overlap(piece, area); });
}

namespace {
bool HasWhite(const Texture* texture) { return texture && texture->WhiteUv().x >= 0; }
}  // namespace

bool GlQuadBatch::Joins(const Run& run, const Texture* texture, BlendMode blend, int clip) const {
    if (run.blend != blend) return false;
    // Untextured triangles can sample the white of a texture that has some, and so share its call.
    if (run.texture != texture && !(texture == nullptr && HasWhite(run.texture)) &&
        !(run.texture == nullptr && HasWhite(texture)))
        return false;
    if (run.clip == clip) return true;
    // Clips are compared by value, so two buttons that each push the same rectangle can still
    // share a call. A clipped run and an unclipped one never join.
    return run.clip >= 0 && clip >= 0 && _clips[static_cast<size_t>(run.clip)] == _clips[static_cast<size_t>(clip)];
}

Vector4 GlQuadBatch::ScreenBounds(const Vertex2D* vertices, size_t count) const {
    auto project = [&](const Vector3* points, size_t n) {
        Vector4 bounds(1e30f, 1e30f, -1e30f, -1e30f);
        for (size_t i = 0; i < n; ++i) {
            const Vector4 p = _viewProjection * Vector4(points[i], 1);
            // Dividing by a w of zero or less would give a false place. The huge box is never
            // culled and overlaps the other runs, so such triangles stop at the first run they
            // cannot join.
            if (p.w <= 1e-6f) return Vector4(-1e30f, -1e30f, 1e30f, 1e30f);  // behind the eye: anywhere
            bounds = {std::min(bounds.x, p.x / p.w), std::min(bounds.y, p.y / p.w), std::max(bounds.z, p.x / p.w),
                      std::max(bounds.w, p.y / p.w)};
        }
        return bounds;
    };
    Vector3 corners[8];
    if (count <= 8) {
        for (size_t i = 0; i < count; ++i) corners[i] = vertices[i].position;
        return project(corners, count);
    }
    // Many vertices (a text and its outline): their box in the world, whose corners enclose them on screen too.
    Vector3 lo = vertices[0].position, hi = lo;
    for (size_t i = 1; i < count; ++i) {
        lo = glm::min(lo, vertices[i].position);
        hi = glm::max(hi, vertices[i].position);
    }
    // The bits of i pick the corner: 5 is binary 101, so it takes hi.x, lo.y and hi.z.
    for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    return project(corners, 8);
}

void GlQuadBatch::Triangles(const Texture* texture, const Vertex2D* vertices, size_t count, BlendMode blend) {
    if (!vertices || count < 3) return;
    // A leftover vertex or two would shift the later triangles of the run; 8 vertices become 6.
    count -= count % 3;
    int clip = _clipStack.empty() ? -1 : _clipStack.back();
    if (clip >= 0 && (_clips[static_cast<size_t>(clip)].z <= 0 || _clips[static_cast<size_t>(clip)].w <= 0))
        return;  // clipped away entirely
    const Vector4 bounds = ScreenBounds(vertices, count);
    // Off screen (a page of the interface scrolled aside): nothing to draw.
    if (bounds.z < -1 || bounds.x > 1 || bounds.w < -1 || bounds.y > 1) return;
    Run* into = nullptr;
    for (size_t back = 0; back < std::min(kLookBack, _runCount); ++back) {
        Run& run = _runs[_runCount - 1 - back];
        // Joining is tested before covering, because appended triangles are drawn after those
        // already in the run and may overlap them. With button, label, button side by side, the
        // second button cannot join the label's run, does not touch it, and so reaches the first
        // button's run.
        if (Joins(run, texture, blend, clip)) {
            into = &run;
            break;
        }
        // What is drawn later stays on top: the triangles cannot move under something they overlap.
        if (run.Covers(bounds)) break;
    }
    if (!into) {
        into = &AddRun(texture, blend, clip, bounds);
    } else {
        into->bounds = {std::min(into->bounds.x, bounds.x), std::min(into->bounds.y, bounds.y),
                        std::max(into->bounds.z, bounds.z), std::max(into->bounds.w, bounds.w)};
    }
    into->pieces.push_back(bounds);
    const size_t first = into->vertices.size();
    into->vertices.insert(into->vertices.end(), vertices, vertices + count);
    // Past this point exactly one of the two textures is null, as Joins lets no other mismatch
    // through.
    if (into->texture == texture) return;
    if (texture == nullptr) {
        // Plain triangles into a textured run: they sample its white.
        for (size_t i = first; i < into->vertices.size(); ++i) into->vertices[i].uv = into->texture->WhiteUv();
    } else {
        // A run of plain triangles takes the texture, its triangles its white.
        for (size_t i = 0; i < first; ++i) into->vertices[i].uv = texture->WhiteUv();
        // With 6 plain vertices already waiting, first is 6 and vertices 0 to 5 have just moved to
        // the white. Plain triangles that join later take the other branch.
        into->texture = texture;
    }
}

GlQuadBatch::Run& GlQuadBatch::AddRun(const Texture* texture, BlendMode blend, int clip, const Vector4& bounds) {
    if (_runCount == _runs.size()) _runs.emplace_back();
    Run& run = _runs[_runCount++];
    run.texture = texture;
    run.blend = blend;
    run.clip = clip;
    run.bounds = bounds;
    run.vertices.clear();
    run.pieces.clear();
    return run;
}

// Rectangles are x, y, width and height in pixels, and a nested one is cut to the one around it:
// outer 0, 0, 100, 50 and inner 80, 40, 50, 50 give 80, 40, 20, 10. Without overlap the size is
// held at 0, and Triangles then skips what is drawn under it.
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

// Only the index goes, because waiting runs may still point at the rectangle in _clips. A pop with
// nothing pushed is ignored.
void GlQuadBatch::PopClip() {
    if (!_clipStack.empty()) _clipStack.pop_back();
}

void GlQuadBatch::Flush() {
    if (!_device || _runCount == 0) {
        _runCount = 0;
        return;
    }
    Device& d = *_device;
    const auto runs = std::span(_runs).first(_runCount);
    size_t total = 0;
    for (const Run& run : runs) total += run.vertices.size();
    SubmitTimer timer(d);
    // Each run goes into the buffer straight from its own list, in order.
    glBindBuffer(GL_ARRAY_BUFFER, d.quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(Vertex2D)), nullptr, GL_STREAM_DRAW);
    size_t at = 0;
    for (const Run& run : runs) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(at * sizeof(Vertex2D)),
                        static_cast<GLsizeiptr>(run.vertices.size() * sizeof(Vertex2D)), run.vertices.data());
        at += run.vertices.size();
    }
    size_t first = 0;
    for (const Run& run : runs) {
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
        // The start counts vertices, not bytes: after runs of 6 and 12 vertices the third starts
        // at 18.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(run.vertices.size()));
        first += run.vertices.size();
        d.drawCalls++;
        d.triangles += static_cast<int>(run.vertices.size() / 3);
    }
    _runCount = 0;
    // Clips still pushed stay valid; the rest are no longer needed.
    _keptClips.clear();
    // Runs hold clip indices too, so renumbering is only valid now that they are dropped. With a
    // stack of 1 and 4, those rectangles move to places 0 and 1 and the stack becomes 0 and 1.
    for (int& index : _clipStack) {
        _keptClips.push_back(_clips[static_cast<size_t>(index)]);
        index = static_cast<int>(_keptClips.size()) - 1;
    }
    std::swap(_clips, _keptClips);
}

// Only renderers on the node itself are gathered, not those of its children. With none active it
// returns right after the flush, while the quad state still holds.
void GlQuadBatch::DrawMeshesOf(Node& node) {
    if (!_device) return;
    Flush();
    _renderers.clear();
    for (const auto& c : node.Components())
        if (auto* r = dynamic_cast<MeshRenderer*>(c.get()); r && r->IsActiveAndEnabled()) _renderers.push_back(r);
    if (_renderers.empty()) return;
    // The model stands over what is drawn so far, inside the current clip, and what follows stands over it.
    {
        SubmitTimer timer(*_device);
        if (!_clipStack.empty()) {
            const Vector4& c = _clips[static_cast<size_t>(_clipStack.back())];
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(c.x), static_cast<GLint>(c.y), static_cast<GLsizei>(c.z),
                      static_cast<GLsizei>(c.w));
        }
        // glClear writes depth only while the mask is on, and only inside an enabled scissor, so
        // both are set before it.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    DrawMeshes(*_device, *_camera, _renderers);
    {
        SubmitTimer timer(*_device);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    ApplyState();
}

}  // namespace eng
