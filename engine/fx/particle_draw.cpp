// Drawing of particle systems: camera-facing quads in world units.
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/fx/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace eng {

namespace {
// The soft round dot drawn when a system names no sprite: a radial gradient in the content.
constexpr const char* kSoftDot = "fx/soft_dot";
}  // namespace

void ParticleSystem::Draw(QuadBatch& batch) {
    // Most systems have nothing alive at a time: only the others look up the tree for a drawer that holds them.
    if (_particles.empty() || !IsActiveAndEnabled()) return;
    if (!InDrawnTree()) DrawParticles(batch);
}

void ParticleSystem::DrawInTree(QuadBatch& batch) { DrawParticles(batch); }

bool ParticleSystem::InDrawnTree() const {
    for (const Node* n = GetNode().Parent(); n; n = n->Parent())
        for (const auto& c : n->Components())
            if (auto* drawer = dynamic_cast<const CameraDrawer*>(c.get()); drawer && drawer->DrawsTree()) return true;
    return false;
}

void ParticleSystem::DrawParticles(QuadBatch& batch) {
    if (_particles.empty() || !IsActiveAndEnabled()) return;
    const Node& cam = batch.CurrentCamera().GetNode();
    Vector3 right = Normalized(cam.Right());
    Vector3 up = Normalized(cam.Up());
    Matrix4 frame = simulationSpace == SimulationSpace::Local ? Frame() : Matrix4(1);

    if (!sprite && !_dot && !_dotMissing) {
        // Without it (no image loader, as in tests without graphics) particles are plain squares.
        try {
            _dot = Assets::Load<Sprite>(kSoftDot);
        } catch (const LoadError& e) {
            log::Warning("particles: {}", e.what());
        }
        _dotMissing = !_dot;
    }
    const Sprite* look = sprite ? sprite.get() : _dot.get();
    const Texture* texture = look ? look->texture.get() : nullptr;
    Vector4 uv = look ? look->uv : Vector4{0, 0, 1, 1};
    float aspect = look && look->size.y > 0 ? look->size.x / look->size.y : 1.0f;

    std::vector<Vertex2D> vertices;
    vertices.reserve(_particles.size() * 6);
    for (const Particle& p : _particles) {
        float t = p.age / p.lifetime;
        Color c = Evaluate(colorOverLifetime, t);
        c = {c.r * p.color.r, c.g * p.color.g, c.b * p.color.b, c.a * p.color.a};
        float half = 0.5f * p.size * Evaluate(sizeOverLifetime, t);
        if (half <= 0 || c.a <= 0) continue;
        Vector3 at = Vector3(frame * Vector4(p.position, 1));
        float a = glm::radians(p.rotation);
        Vector3 r = (right * std::cos(a) + up * std::sin(a)) * (half * aspect);
        Vector3 u = (up * std::cos(a) - right * std::sin(a)) * half;
        Vertex2D bl{at - r - u, {uv.x, uv.y}, c}, tl{at - r + u, {uv.x, uv.w}, c};
        Vertex2D tr{at + r + u, {uv.z, uv.w}, c}, br{at + r - u, {uv.z, uv.y}, c};
        vertices.insert(vertices.end(), {bl, tl, tr, bl, tr, br});
    }
    if (vertices.empty()) return;
    batch.Triangles(texture, vertices.data(), vertices.size(), additive ? BlendMode::Additive : BlendMode::Alpha);
}

}  // namespace eng
