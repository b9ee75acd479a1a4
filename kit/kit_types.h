#pragma once

namespace PellunKit {
// Registers the kit's component types, so that scenes and screens can name them. Called once at start-up.
void RegisterKitTypes();
}  // namespace PellunKit
