#include "engine/render/mesh_pass.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/render.h"
#include "engine/scene/node.h"

namespace eng {

namespace {

// Drawn with the fine mesh once a model's diameter covers this share of the screen's height, by quality.
constexpr float kFineFrom[3] = {1e9f, 0.3f, 0.12f};
// At the lowest quality, a model whose diameter covers less than this share is drawn with the small mesh, and a
// toy lit at its corners (MeshShading::ToyLite): toys in the ball cover 0.06 to 0.12.
constexpr float kSmallBelow = 0.15f;

struct Item {
    const MeshRenderer* renderer;
    const Mesh* mesh;
    const Material* material;
    Matrix4 world;
    Color tint;
    float distance;
    bool shadows;
    MeshShading shading;
};

float MaxScale(const Matrix4& m) {
    return std::sqrt(std::max({glm::dot(Vector3(m[0]), Vector3(m[0])), glm::dot(Vector3(m[1]), Vector3(m[1])),
                               glm::dot(Vector3(m[2]), Vector3(m[2]))}));
}

float ScreenShare(const Camera& cam, const Vector3& eye, const Vector3& forward, const Vector3& centre, float radius) {
    if (cam.orthographic) return radius / std::max(1e-4f, cam.orthographicSize);
    float z = glm::dot(centre - eye, forward);
    if (z <= cam.nearClip) return 1e9f;
    return radius / (z * std::tan(cam.fieldOfView * kDegToRad * 0.5f));
}

void PushInstance(std::vector<float>& data, const Item& it) {
    const float* m = &it.world[0][0];
    data.insert(data.end(), m, m + 16);
    data.insert(data.end(), {it.tint.r, it.tint.g, it.tint.b, it.tint.a});
}

void Draw(Device& d, const Mesh& mesh, const std::vector<float>& instances) {
    GLsizei count = static_cast<GLsizei>(instances.size() / 20);
    if (count == 0 || mesh.indices.empty()) return;
    SubmitTimer timer(d);
    glBindBuffer(GL_ARRAY_BUFFER, d.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                 GL_STREAM_DRAW);
    if (!mesh.Bind(d.instanceBuffer)) return;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr, count);
    d.drawCalls++;
    d.triangles += static_cast<int>(mesh.TriangleCount()) * count;
}

MeshShading ShadingOf(const Material& m, bool lite) {
    if (m.kind == MaterialKind::Glass) return MeshShading::Glass;
    if (m.kind == MaterialKind::Unlit) return MeshShading::Unlit;
    return lite ? MeshShading::ToyLite : MeshShading::Toy;
}

// Switches between the mesh programs, giving each the camera's uniforms the first time it is used in a pass.
class Programs {
  public:
    Programs(Device& d, const Camera& cam, const Vector4& volume) : _d(d), _volume(volume) {
        const Node& camNode = cam.GetNode();
        _eye = camNode.Position();
        _forward = camNode.Forward();
        _viewProjection = cam.ViewProjection();
    }
    const MeshProgram& Use(MeshShading shading) {
        const int i = static_cast<int>(shading);
        const MeshProgram& p = _d.mesh[i];
        if (i == _current) return p;
        _current = i;
        SubmitTimer timer(_d);
        glUseProgram(p.id);
        if (_ready & (1u << i)) return p;
        _ready |= 1u << i;
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &_viewProjection[0][0]);
        glUniform2f(p.viewport, static_cast<float>(_d.width), static_cast<float>(_d.height));
        glUniform3f(p.eye, _eye.x, _eye.y, _eye.z);
        glUniform3f(p.forward, _forward.x, _forward.y, _forward.z);
        Vector3 key = Normalized(Vector3(-0.55f, 0.75f, -0.6f));  // from the upper left, in front
        glUniform3f(p.keyDirection, key.x, key.y, key.z);
        glUniform4f(p.volume, _volume.x, _volume.y, _volume.z, _volume.w);
        return p;
    }
    // Uses the program of the item's surface and sets its material.
    void UseFor(const Item& it) {
        const MeshProgram& p = Use(it.shading);
        const Material& m = *it.material;
        SubmitTimer timer(_d);
        glUniform1f(p.shadows, it.shadows ? 1.0f : 0.0f);
        glUniform4f(p.rimColor, m.rimColor.r, m.rimColor.g, m.rimColor.b, m.rimColor.a);
    }

  private:
    Device& _d;
    Vector4 _volume;
    Vector3 _eye{0}, _forward{0};
    Matrix4 _viewProjection{1};
    int _current = -1;
    unsigned _ready = 0;
};

// Opaque items that share a call sort together, nearest first: by model, material, shadow setting and shading,
// then distance, then their place in the list (so that equal distances keep their order).
bool GroupOrder(const Item* a, const Item* b) {
    const auto ka = std::tie(a->mesh, a->material, a->shadows, a->shading);
    const auto kb = std::tie(b->mesh, b->material, b->shadows, b->shading);
    if (ka != kb) return ka < kb;
    if (a->distance != b->distance) return a->distance < b->distance;
    return a < b;
}

bool SameCall(const Item* a, const Item* b) {
    return a->mesh == b->mesh && a->material == b->material && a->shadows == b->shadows && a->shading == b->shading;
}

// Every list the pass needs, kept from frame to frame so that a frame allocates nothing once they have grown. The
// pass is never entered again while it runs.
struct Lists {
    std::vector<Item> items;
    std::vector<const Item*> opaque, clear;
    struct Group {
        size_t from, to;  // into opaque
    };
    std::vector<Group> groups;
    std::vector<float> data;
    std::unordered_map<const MeshRenderer*, const Item*> byRenderer;
    std::vector<const Node*> walk;
};

Lists& Reused() {
    static Lists lists;
    return lists;
}

// Draws the outline of every renderer under `node` (itself included) that the pass has an item for, in hierarchy
// order.
void DrawOutlined(Device& d, Lists& l, const Node& root) {
    l.walk.clear();
    l.walk.push_back(&root);
    while (!l.walk.empty()) {
        const Node* n = l.walk.back();
        l.walk.pop_back();
        for (const auto& c : n->Components())
            if (auto* r = dynamic_cast<const MeshRenderer*>(c.get())) {
                auto found = l.byRenderer.find(r);
                if (found == l.byRenderer.end()) continue;
                l.data.clear();
                PushInstance(l.data, *found->second);
                Draw(d, *found->second->mesh, l.data);
            }
        const auto& children = n->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->ActiveSelf()) l.walk.push_back(it->get());
    }
}

}  // namespace

void DrawMeshes(Device& d, const Camera& cam, const std::vector<MeshRenderer*>& renderers) {
    const Node& camNode = cam.GetNode();
    Vector3 eye = camNode.Position(), forward = camNode.Forward();
    int quality = std::clamp(Render::QualityLevel(), 0, 2);
    Lists& l = Reused();
    std::vector<Item>& items = l.items;
    items.clear();
    Vector4 volume(0);
    for (const MeshRenderer* r : renderers) {
        const Node& n = r->GetNode();
        if (!r->model || !cam.Draws(n.Layer())) continue;
        const Matrix4& world = n.LocalToWorld();
        Vector3 centre = Vector3(world[3]);
        float radius = r->model->Radius() * MaxScale(world);
        const float share = ScreenShare(cam, eye, forward, centre, radius);
        bool fine = share >= kFineFrom[quality];
        bool small = quality == 0 && share < kSmallBelow;
        // One item per material slot of the model; most models have only slot 0.
        for (int slot = 0; slot < r->model->SlotCount(); ++slot) {
            const Material& material = r->GetMaterial(slot);
            Item it{
                r, nullptr, &material, world, r->tint, 0, Render::Shadows() && r->shadows, ShadingOf(material, small)};
            it.tint = {it.tint.r * it.material->color.r, it.tint.g * it.material->color.g,
                       it.tint.b * it.material->color.b, it.tint.a * it.material->color.a};
            it.mesh = fine ? &r->model->Fine(slot) : small ? &r->model->Small(slot) : &r->model->Coarse(slot);
            if (it.mesh->indices.empty()) continue;
            it.distance = glm::dot(centre - eye, forward);
            if (it.material->kind == MaterialKind::Glass && volume.w == 0) volume = Vector4(centre, radius);
            items.push_back(it);
        }
    }
    if (items.empty()) return;

    Programs programs(d, cam, volume);
    {
        SubmitTimer timer(d);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);  // left-handed: outward faces wind clockwise on screen
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }

    // Opaque, one call per model, material, shadow setting and shading.
    l.opaque.clear();
    l.clear.clear();
    for (const Item& it : items) {
        if (it.material->kind == MaterialKind::Glass || it.tint.a < 0.999f)
            l.clear.push_back(&it);
        else
            l.opaque.push_back(&it);
    }
    std::sort(l.opaque.begin(), l.opaque.end(), GroupOrder);
    l.groups.clear();
    for (size_t i = 0; i < l.opaque.size(); ++i)
        if (i == 0 || !SameCall(l.opaque[i - 1], l.opaque[i]))
            l.groups.push_back({i, i + 1});
        else
            l.groups.back().to = i + 1;
    // Front to back, within each call and from call to call, so that the depth test spares the shading of what
    // nearer toys hide; a software rasteriser spends most of a frame there.
    std::sort(l.groups.begin(), l.groups.end(), [&](const Lists::Group& a, const Lists::Group& b) {
        const float da = l.opaque[a.from]->distance, db = l.opaque[b.from]->distance;
        return da != db ? da < db : a.from < b.from;
    });
    std::vector<float>& data = l.data;
    for (const Lists::Group& group : l.groups) {
        data.clear();
        for (size_t i = group.from; i < group.to; ++i) PushInstance(data, *l.opaque[i]);
        programs.UseFor(*l.opaque[group.from]);
        Draw(d, *l.opaque[group.from]->mesh, data);
    }

    // Outlines: the mesh again, pushed out along its normals, showing only its back faces.
    if (!Outline::All().empty()) {
        l.byRenderer.clear();
        for (const Item& it : items) l.byRenderer[it.renderer] = &it;
        const MeshProgram& p = programs.Use(MeshShading::Outline);
        for (const Outline* o : Outline::All()) {
            {
                SubmitTimer timer(d);
                glCullFace(GL_FRONT);
                glUniform1f(p.outline, std::max(0.5f, o->width));
                glUniform4f(p.outlineColor, o->color.r, o->color.g, o->color.b, o->color.a);
            }
            if (o->GetNode().ActiveInHierarchy()) DrawOutlined(d, l, o->GetNode());
        }
        SubmitTimer timer(d);
        glCullFace(GL_BACK);
    }

    // See-through, back to front.
    if (!l.clear.empty()) {
        std::sort(l.clear.begin(), l.clear.end(), [](const Item* a, const Item* b) {
            return a->distance != b->distance ? a->distance > b->distance : a < b;
        });
        {
            SubmitTimer timer(d);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        for (const Item* it : l.clear) {
            data.clear();
            PushInstance(data, *it);
            programs.UseFor(*it);
            Draw(d, *it->mesh, data);
        }
        SubmitTimer timer(d);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    SubmitTimer timer(d);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace eng
