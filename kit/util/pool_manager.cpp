/*
 * Resets or destroys registered pools by key, ignoring unknown keys.
 */
#include "kit/util/pool_manager.h"

namespace PellunKit::ResourcePool {

// Pools created before this runs get a null parent, so their containers become roots.
void PoolManager::Awake() { _poolContainer = poolContainer; }

void PoolManager::ResetPool(Pool key) {
    if (auto it = _poolObjects.find(key); it != _poolObjects.end()) it->second->Reset();
}

void PoolManager::DestroyPool(Pool key) {
    auto it = _poolObjects.find(key);
    if (it == _poolObjects.end()) return;
    it->second->Destroy();
    _poolObjects.erase(it);
}

}  // namespace PellunKit::ResourcePool
