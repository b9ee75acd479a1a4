/*
 * Words the warning that an observable logs when a subscriber of the wrong kind is added or
 * removed.
 */
#include "kit/events/observable.h"

#include "engine/core/log.h"

namespace PellunKit::Events {

// `needed` is the kind the subscriber was offered as, `actual` the observable's own kind.
void detail::LogKindWarning(ObserverType needed, ObserverType actual) {
    eng::log::Warning(
        "<color=red>ERROR: </color> Registering/Un-Registering Invalid Observer of type '{}', type must be '{}'",
        eng::EnumName(needed), eng::EnumName(actual));
}

}  // namespace PellunKit::Events
