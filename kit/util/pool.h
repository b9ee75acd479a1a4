#pragma once
// Inactive copies of one object kept under a container node, so that things that fly by the dozen (stars,
// coins, icons) are reused rather than built and destroyed each time. The queue keeps at most `maxSize`
// copies; the number handed out is not limited, and the surplus is destroyed as it comes back, the copies
// that waited longest first.
#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace PellunKit::ResourcePool {

// What a registry of pools needs of any of them.
class PoolBase {
  public:
    virtual ~PoolBase() = default;
    // Takes back every copy in use.
    virtual void Reset() = 0;
    // Destroys the container with every copy.
    virtual void Destroy() = 0;
};

template <class T>
class Pool : public PoolBase {
  public:
    // A pool of copies of a live object, with min(initialSize, maxSize) made at once. The container is a child
    // of `parent` (a root when null) that keeps its place in the world, named like the original.
    Pool(eng::Node* parent, T* objectToPool, int initialSize = 0, int maxSize = 10)
        : _objectToPool(objectToPool), _maxSize(maxSize) {
        if (!objectToPool) throw std::invalid_argument("a pool needs an object to copy");
        Start(parent, objectToPool->GetNode().Name(), initialSize);
    }
    // A pool of copies of a template whose root carries T.
    Pool(eng::Node* parent, std::shared_ptr<const eng::Template> templateToPool, int initialSize = 0, int maxSize = 10)
        : _templateToPool(std::move(templateToPool)), _maxSize(maxSize) {
        if (!_templateToPool) throw std::invalid_argument("a pool needs a template to copy");
        std::string name = "Pool";
        if (const eng::Json* n = _templateToPool->json.Find("name")) name = n->AsString();
        Start(parent, name, initialSize);
    }
    // Copies would manage the same nodes twice.
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // The oldest queued copy, made first when none is queued. It is still inactive and under the container:
    // the caller places and activates it, and gives it back with Add.
    T* Get() {
        T* copy = nullptr;
        while (!copy && !_poolObjects.empty()) {
            copy = _poolObjects.front().Get();  // one destroyed from outside is passed over
            _poolObjects.pop_front();
        }
        if (!copy) {
            Extend();
            copy = _poolObjects.back().Get();
            _poolObjects.pop_back();
        }
        _activeObjects.push_back(copy);
        return copy;
    }
    // Takes a copy back (also one that this pool did not hand out) and trims the queue.
    void Add(T* obj) {
        if (!obj) return;
        std::erase(_activeObjects, eng::Handle<T>(obj));
        Insert(obj);
        RemoveOverloadedPool();
    }
    // Takes back the copy handed out last, if any.
    void RemoveLast() {
        if (_activeObjects.empty()) return;
        eng::Handle<T> last = _activeObjects.back();
        _activeObjects.pop_back();
        if (T* obj = last.Get()) Insert(obj);
        RemoveOverloadedPool();
    }
    // Takes back every copy in use, in the order handed out.
    void Reset() override {
        for (const eng::Handle<T>& h : _activeObjects)
            if (T* obj = h.Get()) Insert(obj);
        _activeObjects.clear();
        RemoveOverloadedPool();
    }
    // Destroys the container and every copy, queued or in use.
    void Destroy() override {
        Reset();
        _poolObjects.clear();
        if (eng::Node* c = _poolContainer.Get()) eng::Node::Destroy(c);
        _poolContainer.Reset();
    }

    // Copies queued, and copies handed out and not yet back.
    size_t PooledCount() const { return _poolObjects.size(); }
    size_t ActiveCount() const { return _activeObjects.size(); }
    // The node the copies live under while pooled.
    eng::Node* Container() const { return _poolContainer.Get(); }

  private:
    void Start(eng::Node* parent, const std::string& name, int initialSize) {
        eng::Node* container = eng::Node::Create(name);
        if (parent) container->SetParent(parent, true);
        _poolContainer = container;
        for (int i = 0; i < std::min(initialSize, _maxSize); ++i) Extend();
    }
    void Extend() { Insert(Spawn()); }
    T* Spawn() {
        eng::Node* container = _poolContainer.Get();
        if (!container) throw std::logic_error("the pool was destroyed");
        T* copy = nullptr;
        if (_templateToPool) {
            eng::Node* root = eng::Instantiate(*_templateToPool, container);
            copy = root ? root->GetComponent<T>() : nullptr;
            if (!copy && root) eng::Node::Destroy(root);
            if (!copy)
                throw std::runtime_error("the pooled template '" + _templateToPool->file + "' has no such component");
        } else {
            T* original = _objectToPool.Get();
            if (!original) throw std::logic_error("the pooled object is gone");
            copy = eng::Instantiate(*original, container);
        }
        return copy;
    }
    void Insert(T* obj) {
        eng::Node& node = obj->GetNode();
        node.SetActive(false);
        if (eng::Node* container = _poolContainer.Get(); container && node.Parent() != container)
            node.SetParent(container, true);
        _poolObjects.emplace_back(obj);
    }
    void RemoveOverloadedPool() {
        while (_poolObjects.size() > static_cast<size_t>(std::max(_maxSize, 0))) {
            if (T* obj = _poolObjects.front().Get()) eng::Node::Destroy(&obj->GetNode());
            _poolObjects.pop_front();
        }
    }

    eng::Handle<eng::Node> _poolContainer;
    std::deque<eng::Handle<T>> _poolObjects;     // oldest first
    std::vector<eng::Handle<T>> _activeObjects;  // in hand-out order
    eng::Handle<T> _objectToPool;
    std::shared_ptr<const eng::Template> _templateToPool;
    int _maxSize;
};

}  // namespace PellunKit::ResourcePool
