#include "services/services_types.h"

void RegisterServicesTypes() {
    // One line per component type; each service adds its own here.
}
