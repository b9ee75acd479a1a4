#pragma once

// Registers the level features' component types by name, so that screens, scenes and templates can use them.
void RegisterLevelFeaturesTypes();
