#pragma once
// The event hub. Features never call each other across feature lines: they fire notifications, ask queries, and
// subscribe to or answer them through the fields below. Each field is an observable created once with its kind;
// each has one firing operation that every firer and asker uses:
//
//   EventManager::OnShowView += Bind(this, &UIViewController::ShowView);
//   EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Settings));
//   int level = EventManager::DoFireGetCurrentLevelEvent();  // 0 while nobody answers
//
// A query answers its type's default while nobody answers it. The hub holds no state of its own and never
// queues: every fire runs all listeners before its firing operation returns.
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/date.h"
#include "kit/events/ad_events.h"
#include "kit/events/event_records.h"
#include "kit/events/observable.h"
#include "kit/game/currency_type.h"
#include "kit/game/level_records.h"
#include "kit/game/level_types.h"
#include "kit/game/meta_records.h"
#include "kit/game/view_records.h"
#include "kit/ui/views.h"

namespace PellunKit::Events::detail {
// Every hub field in declaration order, for ClearAllListeners.
std::vector<Observable<>*>& HubFields();

// An observable that lists itself among the hub's fields for as long as it exists.
template <class... Ts>
class HubField : public Observable<Ts...> {
  public:
    explicit HubField(ObserverType type) : Observable<Ts...>(type) { HubFields().push_back(this); }
    ~HubField() override { std::erase(HubFields(), static_cast<Observable<>*>(this)); }
};
}  // namespace PellunKit::Events::detail

// Each field is declared here and defined, with its kind, in event_manager.cpp.
// A plain notification and its firing operation.
#define HUB_EVENT(Name, DoFire)                        \
    static PellunKit::Events::detail::HubField<> Name; \
    static void DoFire() { Name.Fire(); }
// A notification carrying a T.
#define HUB_PARAM(Name, DoFire, T, param)               \
    static PellunKit::Events::detail::HubField<T> Name; \
    static void DoFire(T param) { Name.Fire(std::move(param)); }
// A query answering a T.
#define HUB_QUERY(Name, DoFire, T)                      \
    static PellunKit::Events::detail::HubField<T> Name; \
    static T DoFire() { return Name.Fire(); }
// A query taking a P and answering an R.
#define HUB_ASK(Name, DoFire, P, R, param)                 \
    static PellunKit::Events::detail::HubField<P, R> Name; \
    static R DoFire(P param) { return Name.Fire(std::move(param)); }
// A query taking a P that defaults to `byDefault`.
#define HUB_ASK_OR(Name, DoFire, P, R, param, byDefault)   \
    static PellunKit::Events::detail::HubField<P, R> Name; \
    static R DoFire(P param = byDefault) { return Name.Fire(std::move(param)); }

class EventManager {
  public:
    EventManager() = delete;

    // Empties the listeners and answerers of every field; an error on one field is logged and the rest still
    // cleared. The fields themselves stay.
    static void ClearAllListeners();

    // The fields in catalogue order, each with its firing operation. DoFireHideViewEvent() fires OnHideView (the
    // most recent screen), DoFireHideViewEvent(Views) fires OnHideViewWithId.
#include "kit/events/event_manager_fields.inc"
};

#undef HUB_EVENT
#undef HUB_PARAM
#undef HUB_QUERY
#undef HUB_ASK
#undef HUB_ASK_OR
