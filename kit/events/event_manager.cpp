#include "kit/events/event_manager.h"

#include <exception>

#include "engine/core/log.h"

namespace PellunKit::Events::detail {

std::vector<Observable<>*>& HubFields() {
    static std::vector<Observable<>*> fields;
    return fields;
}

}  // namespace PellunKit::Events::detail

void EventManager::ClearAllListeners() {
    for (PellunKit::Events::Observable<>* field : PellunKit::Events::detail::HubFields()) {
        // Each field on its own, so that one failure leaves the others cleared.
        try {
            field->ClearAllListeners();
        } catch (const std::exception& e) {
            eng::log::Info("{}", e.what());
        }
    }
}
