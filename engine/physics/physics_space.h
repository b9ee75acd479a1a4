#pragma once
// The bodies below this node simulate in its local frame: turning or moving the node carries them along without
// disturbing the simulation, and the node's children only ever see their local transforms change. Bodies of
// different spaces never touch each other.
#include "engine/scene/component.h"

namespace eng {

class PhysicsSpace : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
