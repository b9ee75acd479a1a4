#pragma once

// Registers the meta-game's component types by name, so that screens, scenes and templates can use them.
void RegisterMetaTypes();
