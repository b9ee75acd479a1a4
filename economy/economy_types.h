#pragma once

// Registers the economy's component types by name, so that screens, scenes and templates can use them.
void RegisterEconomyTypes();
