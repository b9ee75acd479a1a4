/*
 * Switching a space on or off marks the physics world dirty, so actors get regrouped.
 */
#include "engine/physics/physics_space.h"

#include "engine/physics/physics_world.h"

namespace eng {

void PhysicsSpace::OnEnable() { detail::PhysicsWorld::Get().MarkDirty(); }

void PhysicsSpace::OnDisable() {
    if (auto* w = detail::PhysicsWorld::IfAny()) w->MarkDirty();
}

}  // namespace eng
