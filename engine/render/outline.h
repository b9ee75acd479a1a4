#pragma once
// Draws an outline around the mesh renderers of its node and its children while enabled. Outlines cost a
// second drawing of the mesh, so switch them on only for what is highlighted.
#include <vector>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"

namespace eng {

class Outline : public Component {
  public:
    Color color = Color::White();
    float width = 4;  // screen pixels
    ENG_FIELDS(color, width)

    // Enabled outlines.
    static const std::vector<Outline*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
