#pragma once

namespace eng::detail {
// Registers the engine's own component types, so that templates can name them. Called by Application::Init.
void RegisterEngineTypes();
}  // namespace eng::detail
