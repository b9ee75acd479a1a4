#pragma once

namespace Pellun::Casual::Quorrel {

// Registers the level features' component types by name, so that scenes and templates can use them.
void RegisterLevelFeaturesTypes();

}  // namespace Pellun::Casual::Quorrel
