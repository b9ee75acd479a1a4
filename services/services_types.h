#pragma once

// Registers the services' component types by name, so that screens, scenes and templates can use them.
void RegisterServicesTypes();
