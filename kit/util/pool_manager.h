#pragma once
// A registry of pools by key, all under one container node set in data. Kept for tools and experiments:
// features own their pools directly.
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "kit/util/pool.h"

namespace PellunKit::ResourcePool {

class PoolManager : public eng::Component {
  public:
    enum class Pool { None = 0 };

    eng::Handle<eng::Node> poolContainer;  // where every pool puts its container
    ENG_FIELDS(poolContainer)

    void Awake() override;

    // Creates the pool under `key` unless there is one.
    template <class T>
    static void CreatePool(Pool key, T* obj, int initialSize = 1, int maxSize = 10) {
        ExtendPool(key, obj, initialSize, maxSize);
    }
    // The pool under `key`, created from `value` when there is none; throws std::logic_error when the key
    // holds a pool of another type.
    template <class T>
    static ResourcePool::Pool<T>& ExtendPool(Pool key, T* value, int initialSize = 0, int maxSize = 10) {
        auto it = _poolObjects.find(key);
        if (it == _poolObjects.end()) {
            auto pool = std::make_unique<ResourcePool::Pool<T>>(_poolContainer.Get(), value, initialSize, maxSize);
            it = _poolObjects.emplace(key, std::move(pool)).first;
        }
        auto* pool = dynamic_cast<ResourcePool::Pool<T>*>(it->second.get());
        if (!pool) throw std::logic_error("the pool under this key holds another type");
        return *pool;
    }
    // Gives a copy back to the pool under `key`.
    template <class T>
    static void AddToPool(Pool key, T* objectToPool) {
        ExtendPool(key, objectToPool, 0, 10).Add(objectToPool);
    }
    // A copy from the pool under `key`.
    template <class T>
    static T* GetFromPool(Pool key, T* objectToFind) {
        return ExtendPool(key, objectToFind, 0, 10).Get();
    }
    // Takes back every copy of the pool under `key`.
    static void ResetPool(Pool key);
    // Destroys the pool under `key` and forgets it.
    static void DestroyPool(Pool key);

  private:
    static inline eng::Handle<eng::Node> _poolContainer;
    static inline std::map<Pool, std::unique_ptr<PoolBase>> _poolObjects;
};

}  // namespace PellunKit::ResourcePool
