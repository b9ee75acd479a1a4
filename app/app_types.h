#pragma once

namespace quorrel {

// Registers the start-up's and the game flow's component types by name.
void RegisterAppTypes();

}  // namespace quorrel
