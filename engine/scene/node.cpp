/*
 * Keeps a tree of nodes, each owned by its parent's child list or its scene's root list, along
 * with their components, transforms and the layer names. Moving a node takes its owning pointer
 * out of one list and puts it in another. Active state flows down: a change reaches a node's
 * components first and its children after. World matrices are computed on demand, and setters only
 * mark the subtree dirty. Lifecycle callbacks may change the tree during a walk, so the activation
 * walk copies its lists and checks state again between calls.
 */
#include "engine/scene/node.h"

#include <array>

#include "engine/core/guard.h"
#include "engine/routines/routine.h"
#include "engine/scene/runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/types.h"

namespace eng {

namespace {
uint64_t transformCounter = 0;

// Builds translation * rotation * scale: scaling the rotation's columns applies the scale first,
// along local axes.
Matrix4 Trs(const Vector3& p, const Quaternion& r, const Vector3& s) {
    Matrix4 m = glm::mat4_cast(r);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(p, 1);
    return m;
}
}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    // Children and components go with the node; their handles turn empty as their memory is freed.
    _children.clear();
    _components.clear();
}

Node* Node::Create(std::string_view name, Node* parent) {
    auto node = CreateDetached(name);
    Node* raw = node.get();
    if (parent) {
        raw->AttachTo(parent, std::move(node));
    } else {
        Scene* scene = SceneManager::GetActiveScene();
        if (!scene) scene = SceneManager::CreateScene("Untitled");
        scene->AddRoot(std::move(node));
    }
    return raw;
}

std::unique_ptr<Node> Node::CreateDetached(std::string_view name) { return std::make_unique<Node>(std::string(name)); }

void Node::Destroy(Object* object, float delaySeconds) {
    if (object) DestroyQueue::Add(object, delaySeconds);
}

void Node::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    Node* root = node->Root();
    if (root->_scene == SceneManager::PersistentScene()) return;
    auto self = root->DetachFromParent();
    if (self) SceneManager::PersistentScene()->AddRoot(std::move(self));
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == _parent && (parent || _scene)) return;
    if (parent && (parent == this || parent->IsChildOf(this))) {
        log::Error("cannot move '{}' under its own descendant '{}'", _name, parent->_name);
        return;
    }
    // Read before detaching, while the old parent still contributes to them.
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    Vector3 scale = LossyScale();
    Scene* scene = _scene;
    auto self = DetachFromParent();
    if (!self) return;  // neither attached nor owned: nothing to move
    if (parent) {
        AttachTo(parent, std::move(self));
    } else {
        if (!scene) scene = SceneManager::GetActiveScene();
        if (!scene) scene = SceneManager::CreateScene("Untitled");
        scene->AddRoot(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1);
        // Solves parent scale * local scale = old scale per axis: 4 under a parent of -2 gives 4 /
        // 2 * -1 = -2. The floor prevents division by zero; where the parent scale is 0, sign
        // makes the local scale 0.
        SetLocalScale(scale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale));
    }
    MarkWorldDirty();
}

// Hands ownership to the caller, who must attach the node again or it dies with the pointer.
// _scene keeps its old value.
std::unique_ptr<Node> Node::DetachFromParent() {
    std::vector<std::unique_ptr<Node>>* list = nullptr;
    if (_parent) {
        list = &_parent->_children;
    } else if (_scene) {
        list = &_scene->_roots;
    }
    if (!list) return nullptr;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<Node> self = std::move(*it);
            list->erase(it);
            _parent = nullptr;
            return self;
        }
    }
    return nullptr;
}

void Node::AttachTo(Node* parent, std::unique_ptr<Node> self) {
    parent->_children.push_back(std::move(self));
    _parent = parent;
    // Parent and scene are set before RefreshActive, which reads the parent's state and may run
    // callbacks.
    SetSceneRecursive(parent->_scene);
    MarkWorldDirty();
    RefreshActive();
}

void Node::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    raw->AttachTo(this, std::move(child));
    return raw;
}

int Node::SiblingIndex() const {
    const auto* list = _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position: moving A to 2 in A B C D first leaves B C D, then gives B C A
// D. Out-of-range values are clamped.
void Node::SetSiblingIndex(int index) {
    auto* list = _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
    if (!list) return;
    int from = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == index) return;
    auto self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + index, std::move(self));
}

void Node::SetAsLastSibling() {
    const auto* list = _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
    if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // The npos test matters: npos + 1 wraps to 0, which would keep the last part in path
        // forever.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so a leading or doubled slash changes nothing.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            n = n->_parent;
            continue;
        }
        const Node* next = nullptr;
        for (const auto& c : n->_children)
            if (c->_name == part) {
                next = c.get();
                break;
            }
        n = next;
    }
    return const_cast<Node*>(n);
}

// Depth first: a match deep under the first child wins over a direct second child of the same
// name.
Node* Node::FindDeep(std::string_view name) const {
    for (const auto& c : _children) {
        if (c->_name == name) return c.get();
        if (Node* n = c->FindDeep(name)) return n;
    }
    return nullptr;
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = _parent; n; n = n->_parent)
        if (n == ancestor) return true;
    return false;
}

Node* Node::Root() {
    Node* n = this;
    while (n->_parent) n = n->_parent;
    return n;
}

Scene* Node::GetScene() const { return _scene; }

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

// A root node takes its scene's loaded state in place of a parent's. When the result is unchanged
// the walk ends here and the subtree is not visited.
void Node::RefreshActive() {
    bool parentActive = _parent ? _parent->_activeInHierarchy : (_scene != nullptr && _scene->_loaded);
    bool should = _activeSelf && parentActive && !_destroyPending;
    if (should != _activeInHierarchy) SetActiveInHierarchy(should);
}

void Node::SetActiveInHierarchy(bool active) {
    // Set before any callback, since ActivateComponent and the loop below read it to notice a
    // reversal.
    _activeInHierarchy = active;
    // Components may add components or children while being told; walk by index over what exists now.
    std::vector<Component*> comps;
    comps.reserve(_components.size());
    for (auto& c : _components) comps.push_back(c.get());
    for (Component* c : comps) {
        if (_activeInHierarchy != active) return;  // a step changed its mind; the newer call has done the rest
        if (active) {
            ActivateComponent(*c);
        } else {
            DeactivateComponent(*c);
            // Needed besides DeactivateComponent, which returns early for a component that is
            // already disabled but may still have routines.
            RoutineScheduler::StopOwner(c->Id());
        }
    }
    std::vector<Handle<Node>> children;
    children.reserve(_children.size());
    for (auto& c : _children) children.emplace_back(c.get());
    // A callback may have destroyed a child, which empties its handle, or moved it to another
    // parent; both are skipped.
    for (auto& h : children)
        if (Node* c = h.Get(); c && c->_parent == this) c->RefreshActive();
}

void Node::ActivateComponent(Component& c) {
    if (c._destroyed) return;
    Handle<Component> alive(&c);
    if (!c._awoken) {
        // Set before the call so Awake runs once, even if it throws or triggers activation again.
        c._awoken = true;
        Guarded(c.Name() + ".Awake", [&] { c.Awake(); });
        if (!alive || !_activeInHierarchy) return;
    }
    if (c._enabled && !c._running) {
        // Set before OnEnable so that a SetEnabled(false) made inside it finds the component
        // running and can turn it off.
        c._running = true;
        ComponentRunner::Enlist(c);
        Guarded(c.Name() + ".OnEnable", [&] { c.OnEnable(); });
    }
}

void Node::DeactivateComponent(Component& c) {
    if (!c._running) return;
    c._running = false;
    ComponentRunner::Delist(c);
    Guarded(c.Name() + ".OnDisable", [&] { c.OnDisable(); });
}

Component* Node::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_node = this;
    if (!c->_type) c->_type = Types::Find(typeid(*c));
    _components.push_back(std::move(component));
    // The component is already listed with its node set, so Awake can use both.
    if (_activeInHierarchy) ActivateComponent(*c);
    return c;
}

void Node::MarkWorldDirty() {
    if (_worldDirty) return;  // a dirty node's descendants are dirty already
    _worldDirty = true;
    for (auto& c : _children) c->MarkWorldDirty();
}

void Node::SetLocalPosition(const Vector3& p) {
    _localPosition = p;
    MarkWorldDirty();
}
void Node::SetLocalRotation(const Quaternion& q) {
    _localRotation = glm::normalize(q);
    MarkWorldDirty();
}
void Node::SetLocalScale(const Vector3& s) {
    _localScale = s;
    MarkWorldDirty();
}

const Matrix4& Node::LocalToWorld() const {
    if (_worldDirty) {
        Matrix4 local = Trs(_localPosition, _localRotation, _localScale);
        // Computing a node cleans its ancestors first, so a node is not cleaned while one above it
        // stays dirty. MarkWorldDirty relies on that to stop early.
        _world = _parent ? _parent->LocalToWorld() * local : local;
        _worldDirty = false;
        const_cast<Node*>(this)->_version = ++transformCounter;
    }
    return _world;
}

// Recomputes first so a pending change is counted. Several setters before one read raise the
// version once.
uint64_t Node::TransformVersion() const {
    LocalToWorld();
    return _version;
}

Matrix4 Node::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vector3 Node::Position() const { return Vector3(LocalToWorld()[3]); }

void Node::SetPosition(const Vector3& p) {
    // With the parent at (10, 0, 0), unrotated and unscaled, world (12, 0, 0) becomes local (2, 0,
    // 0).
    SetLocalPosition(_parent ? Vector3(_parent->WorldToLocal() * Vector4(p, 1)) : p);
}

Quaternion Node::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Node::SetRotation(const Quaternion& q) { SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q); }

// A per-axis product that ignores rotation, so it is approximate when a rotated node sits under an
// unevenly scaled parent.
Vector3 Node::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

Vector3 Node::TransformPoint(const Vector3& p) const { return Vector3(LocalToWorld() * Vector4(p, 1)); }
Vector3 Node::InverseTransformPoint(const Vector3& p) const { return Vector3(WorldToLocal() * Vector4(p, 1)); }
// Directions take rotation only and keep their length, while points also take scale and
// translation.
Vector3 Node::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Node::InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }

// Multiplying on the right turns about the node's own axes, on the left about the world axes.
void Node::Rotate(const Vector3& degrees, Space space) {
    if (space == Space::Self)
        SetLocalRotation(_localRotation * EulerToQuat(degrees));
    else
        SetRotation(EulerToQuat(degrees) * Rotation());
}

RectTransform& Node::Rect() {
    if (!_rect) _rect = std::make_unique<RectTransform>();
    return *_rect;
}

namespace layers {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int NameToLayer(std::string_view name) {
    // Unnamed slots are skipped, so an empty name gives -1; among duplicate names the lowest index
    // wins.
    auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}
const std::string& LayerToName(int layer) {
    static const std::string empty;
    return layer >= 0 && layer < 32 ? Names()[layer] : empty;
}
void SetName(int layer, std::string_view name) {
    if (layer >= 0 && layer < 32) Names()[layer] = name;
}
// Unknown names add nothing. With the initial table, Default (0) and UI (5) give 1 + 32 = 33.
uint32_t Mask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) m |= 1u << l;
    return m;
}
}  // namespace layers

}  // namespace eng
