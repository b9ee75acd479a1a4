#include "kit/events/event_manager.h"

#include <exception>

#include "engine/core/log.h"

namespace PellunKit::Events::detail {

std::vector<Observable<>*>& HubFields() {
    static std::vector<Observable<>*> fields;
    return fields;
}

}  // namespace PellunKit::Events::detail

// The hub's fields, constructed here in catalogue order, which is the order ClearAllListeners visits them in.
#undef HUB_EVENT
#undef HUB_PARAM
#undef HUB_QUERY
#undef HUB_ASK
#undef HUB_ASK_OR
#define HUB_EVENT(Name, DoFire) \
    PellunKit::Events::detail::HubField<> EventManager::Name{PellunKit::Events::ObserverType::Default};
#define HUB_PARAM(Name, DoFire, T, param) \
    PellunKit::Events::detail::HubField<T> EventManager::Name{PellunKit::Events::ObserverType::Parameter};
#define HUB_QUERY(Name, DoFire, T) \
    PellunKit::Events::detail::HubField<T> EventManager::Name{PellunKit::Events::ObserverType::Callback};
#define HUB_ASK(Name, DoFire, P, R, param) \
    PellunKit::Events::detail::HubField<P, R> EventManager::Name{PellunKit::Events::ObserverType::CallbackAndParameter};
#define HUB_ASK_OR(Name, DoFire, P, R, param, byDefault) \
    PellunKit::Events::detail::HubField<P, R> EventManager::Name{PellunKit::Events::ObserverType::CallbackAndParameter};
#include "kit/events/event_manager_fields.inc"
#undef HUB_EVENT
#undef HUB_PARAM
#undef HUB_QUERY
#undef HUB_ASK
#undef HUB_ASK_OR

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
