/*
 * Passes enable changes on to the node and routine calls on to the scheduler, with the component's
 * own id as the owner.
 */
#include "engine/scene/component.h"

#include "engine/routines/routine.h"
#include "engine/scene/node.h"

namespace eng {

// Ends its routines so none resumes on freed members.
Component::~Component() { RoutineScheduler::StopOwner(Id()); }

const std::string& Component::Name() const {
    static const std::string detached = "(detached)";
    return _node ? _node->Name() : detached;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive node only the flag changes; ActivateComponent reads it once the node turns
    // active. Disabling does not itself stop routines, unlike deactivating the node.
    if (!_node || !_node->ActiveInHierarchy()) return;
    if (enabled)
        _node->ActivateComponent(*this);
    else
        _node->DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return _running; }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node || !_node->ActiveInHierarchy()) {
        // As on a phone engine: an inactive object cannot start routines.
        throw std::logic_error("routine started on inactive object '" + Name() + "'");
    }
    return RoutineScheduler::Start(Id(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::StopOwner(Id()); }

}  // namespace eng
