#pragma once

namespace Pellun::Casual::Quorrel {

// Registers the ball game's component types by name, so that scenes and templates can use them.
void RegisterMatchTypes();

}  // namespace Pellun::Casual::Quorrel
