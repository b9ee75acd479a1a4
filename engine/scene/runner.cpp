/*
 * Drives component callbacks and delayed destruction from static lists of ids shared by the whole
 * program. Enlisting puts a component in the start list until it has started, and in the update
 * lists its flags ask for; the run methods then walk those lists and skip what is gone or
 * inactive. Destruction is queued by id, counted down by Tick and carried out by Flush, which runs
 * the teardown callbacks before the memory is released.
 */
#include "engine/scene/runner.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace eng {

namespace {
// Lists hold ids, so a component destroyed mid-frame is simply skipped.
std::vector<Handle<Component>> starts;
std::vector<Handle<Component>> updates;
std::vector<Handle<Component>> lateUpdates;

struct Pending {
    ObjectId id;
    float delay;
};
std::vector<Pending> pendingDestroys;

void RunList(std::vector<Handle<Component>>& list, bool late) {
    auto listed = [late](Component& c) -> bool& {
        return late ? ComponentRunner::InLateUpdates(c) : ComponentRunner::InUpdates(c);
    };
    // Entries appended during the walk run from the next frame on.
    size_t count = list.size();
    size_t live = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        ++live;
        if (late)
            Guarded(c->Name() + ".LateUpdate", [&] { c->LateUpdate(); });
        else
            Guarded(c->Name() + ".Update", [&] { c->Update(); });
    }
    // Compact when more than half the entries are dead.
    if (list.size() > 64 && live * 2 < list.size()) {
        // With 100 entries, 49 live ones trigger this and 50 do not. A dropped component that
        // still exists has its flag cleared, otherwise Enlist would take it for listed and it
        // would never update again.
        std::erase_if(list, [&](const Handle<Component>& h) {
            Component* c = h.Get();
            if (c && c->IsActiveAndEnabled()) return false;
            if (c) listed(*c) = false;
            return true;
        });
    }
}
}  // namespace

void ComponentRunner::RunStarts() {
    // Starts can enable further components; those start in the same pass.
    for (size_t i = 0; i < starts.size(); ++i) {
        Component* c = starts[i].Get();
        if (!c || c->_started || !c->IsActiveAndEnabled()) continue;
        // Set before the call because Enlist may list a component several times before it starts;
        // later entries then fall through the check above.
        c->_started = true;
        Guarded(c->Name() + ".Start", [&] { c->Start(); });
    }
    // A component disabled before its start keeps its entry, so it is tried again on the next
    // call.
    std::erase_if(starts, [](const Handle<Component>& h) {
        Component* c = h.Get();
        return !c || c->_started;
    });
}

void ComponentRunner::RunUpdates() { RunList(updates, false); }
void ComponentRunner::RunLateUpdates() { RunList(lateUpdates, true); }

void ComponentRunner::Enlist(Component& c) {
    if (!c._started) starts.emplace_back(&c);
    // A component disabled and enabled again may still be listed from before.
    if (c._wantsUpdate && !c._inUpdates) {
        c._inUpdates = true;
        updates.emplace_back(&c);
    }
    if (c._wantsLateUpdate && !c._inLateUpdates) {
        c._inLateUpdates = true;
        lateUpdates.emplace_back(&c);
    }
}

void ComponentRunner::Delist(Component&) {
    // Disabled components stay listed and are skipped; compaction drops them eventually.
}

bool& ComponentRunner::InUpdates(Component& c) { return c._inUpdates; }
bool& ComponentRunner::InLateUpdates(Component& c) { return c._inLateUpdates; }

void DestroyQueue::Add(Object* object, float delaySeconds) {
    if (!object) return;
    // Keeping the id rather than the pointer lets Flush skip an object that was freed earlier or
    // queued twice.
    pendingDestroys.push_back({object->Id(), std::max(0.0f, delaySeconds)});
}

void DestroyQueue::Tick(float deltaTime) {
    for (auto& p : pendingDestroys) p.delay -= deltaTime;
}

// Works from the parent down, with deactivation ahead of OnDestroy. The _destroyed flag keeps
// OnDestroy to one call when a subtree is torn down again, and components that never awoke get
// none.
void DestroyQueue::TearDown(Node& node) {
    node._destroyPending = true;
    if (node._activeInHierarchy) node.SetActiveInHierarchy(false);
    for (auto& c : node._components) {
        c->_destroyPending = true;
        if (c->_awoken && !c->_destroyed) {
            c->_destroyed = true;
            Guarded(c->Name() + ".OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    for (size_t i = 0; i < node._children.size(); ++i) TearDown(*node._children[i]);
}

void DestroyQueue::Flush() {
    // OnDestroy may destroy more; keep going until nothing due is left.
    for (int round = 0; round < 16; ++round) {
        // Due ids are moved out first, since OnDestroy may add to pendingDestroys while they are
        // processed. Whatever is still due after 16 rounds waits for the next Flush.
        std::vector<ObjectId> due;
        std::erase_if(pendingDestroys, [&](const Pending& p) {
            if (p.delay > 0) return false;
            due.push_back(p.id);
            return true;
        });
        if (due.empty()) return;
        for (ObjectId id : due) {
            Object* o = Object::Find(id);
            if (!o) continue;
            if (auto* node = dynamic_cast<Node*>(o)) {
                TearDown(*node);
                if (Object::Find(id)) node->DetachFromParent();  // the unique_ptr returned here frees it
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                Node* owner = c->_node;
                c->_destroyPending = true;
                if (owner) owner->DeactivateComponent(*c);
                if (c->_awoken && !c->_destroyed) {
                    c->_destroyed = true;
                    Guarded(c->Name() + ".OnDestroy", [&] { c->OnDestroy(); });
                }
                // OnDestroy is game code, so the id is looked up again before the owner's list is
                // touched; erasing the unique_ptr frees the component.
                if (owner && Object::Find(id)) {
                    auto& list = owner->_components;
                    std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
                }
            }
        }
    }
}

void DestroyQueue::Clear() {
    pendingDestroys.clear();
    starts.clear();
    updates.clear();
    lateUpdates.clear();
}

void detail::SetUpdateFlags(Component& c, bool update, bool lateUpdate) {
    c._wantsUpdate = update;
    c._wantsLateUpdate = lateUpdate;
}

}  // namespace eng
