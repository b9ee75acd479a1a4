#pragma once
// Clips everything below its node to the node's rectangle on the screen (taps outside it miss, too).
#include "engine/scene/component.h"

namespace eng {

class RectMask : public Component {};

}  // namespace eng
