#pragma once

// Registers the platform services' component types by name, so that their templates can use them.
void RegisterPlatformTypes();
