#pragma once
// A node of the scene: name, place in the hierarchy, transform, optional interface rectangle, layer and
// components. The scene (or the parent node) owns it; destruction waits for the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {

class Scene;

enum class Space { Self, World };

// Anchors, offsets and pivot of an interface node, in the parent rectangle's units (see engine/ui).
struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    // Filled by the layout pass: the rectangle in the node's own space (x, y of the lower left corner, w, h).
    Vector4 rect{-50, -50, 100, 100};
    // Filled by the layout pass: the local x, y it last gave the node, from which anchored position, for which
    // node under which parent. A move by other code since then becomes the new anchored position, so that
    // tweens and flights may move interface nodes freely.
    Vector2 placed{0, 0};
    Vector2 placedFrom{0, 0};
    ObjectId placedNode, placedParent;
};

class Node final : public Object {
  public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    // Creates an active node under `parent`, or as a root of the active scene when parent is null.
    static Node* Create(std::string_view name, Node* parent = nullptr);
    // Creates a node that belongs to no scene yet; it stays inert until attached with SetParent or Scene::AddRoot.
    static std::unique_ptr<Node> CreateDetached(std::string_view name);
    // Destroys a node (with its children) or a component at the end of this frame, or after `delay` seconds.
    static void Destroy(Object* object, float delaySeconds = 0);
    // Keeps a root node alive across single-mode scene loads.
    static void DontDestroyOnLoad(Node* node);

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }

    // Hierarchy.
    Node* Parent() const { return _parent; }
    // Moves the node under `parent` (or to the roots of its scene when null), keeping its world placement
    // when `worldPositionStays`.
    void SetParent(Node* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    Node* Child(size_t index) const { return _children.at(index).get(); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    // Makes a detached node the last child of this one and activates it as its parent allows.
    Node* AddChild(std::unique_ptr<Node> child);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // The descendant at a path of child names such as "Container/Title", or nullptr.
    Node* Find(std::string_view path) const;
    // The first descendant (depth first) with this name, or nullptr.
    Node* FindDeep(std::string_view name) const;
    bool IsChildOf(const Node* ancestor) const;
    Node* Root();
    // The scene the node belongs to, or nullptr while detached.
    Scene* GetScene() const;
    // Path from the root, such as "Canvas/Popup/Title".
    std::string Path() const;

    // Activity.
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // Local transform.
    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 LocalEulerAngles() const { return QuatToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s);
    void SetLocalScale(float s) { SetLocalScale(Vector3(s)); }

    // World transform.
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuat(degrees)); }
    Vector3 LossyScale() const;
    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 Forward() const { return TransformDirection({0, 0, 1}); }
    Vector3 Up() const { return TransformDirection({0, 1, 0}); }
    Vector3 Right() const { return TransformDirection({1, 0, 0}); }
    // Turns by Euler angles in degrees, about the node's own axes or the world's.
    void Rotate(const Vector3& degrees, Space space = Space::Self);
    // Grows with every change of this node's or an ancestor's transform; caches compare it.
    uint64_t TransformVersion() const;

    // Interface rectangle; Rect() adds one on first use.
    bool HasRect() const { return _rect != nullptr; }
    RectTransform& Rect();
    const RectTransform* TryRect() const { return _rect.get(); }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Attaches an already constructed component (used by templates); runs its lifecycle as AddComponent does.
    Component* AttachComponent(std::unique_ptr<Component> component);

  private:
    friend class Scene;
    friend class Component;
    friend class DestroyQueue;
    friend class ComponentRunner;

    void MarkWorldDirty();
    void RefreshActive();
    void SetActiveInHierarchy(bool active);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    std::unique_ptr<Node> DetachFromParent();
    void AttachTo(Node* parent, std::unique_ptr<Node> self);
    void SetSceneRecursive(Scene* scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string _name;
    Node* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::unique_ptr<RectTransform> _rect;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    int _layer = 0;
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    mutable Matrix4 _world{1};
    mutable bool _worldDirty = true;
    uint64_t _version = 0;
};

// Named layers 0..31, as the physics casts and cameras filter them.
namespace layers {
// The layer's index, or -1 for an unknown name.
int NameToLayer(std::string_view name);
// The layer's name, or an empty text.
const std::string& LayerToName(int layer);
void SetName(int layer, std::string_view name);
// A mask with the named layers' bits.
uint32_t Mask(std::initializer_list<std::string_view> names);
}  // namespace layers

namespace detail {
// True when T provides its own Update or LateUpdate, so that the runner skips the others.
template <class T>
constexpr bool kOverridesUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
constexpr bool kOverridesLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
}  // namespace detail

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    detail::SetUpdateFlags(*c, detail::kOverridesUpdate<T>, detail::kOverridesLateUpdate<T>);
    return static_cast<T*>(AttachComponent(std::move(c)));
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void Node::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !_activeInHierarchy && _scene) return;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (const auto& child : _children) {
        if (!includeInactive && !child->_activeSelf) continue;
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->_parent)
        if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace eng
