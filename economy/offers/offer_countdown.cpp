/*
 * Writes the time left into a label from a routine that runs on the owner component.
 */
#include "economy/offers/offer_countdown.h"

#include "kit/util/utility.h"

namespace Pellun::Casual::Market {

void OfferCountdown::Start(eng::Component& owner, eng::Handle<eng::Text> label, eng::TimeSpan remaining) {
    // Must come before _owner is replaced, because Stop reaches the old routine through the old
    // owner.
    Stop();
    _owner = eng::Handle<eng::Component>(&owner);
    const double seconds = remaining.TotalSeconds();
    // A negative time still gets its text here, since Run's loop then makes no pass.
    if (eng::Text* text = label.Get()) text->SetText(Utility::GetTimeInDaysFormat(static_cast<int>(seconds)));
    _routine = owner.StartRoutine(Run(label, seconds));
}

void OfferCountdown::Stop() {
    if (eng::Component* owner = _owner.Get()) owner->StopRoutine(_routine);
    _owner = {};
}

eng::Routine OfferCountdown::Run(eng::Handle<eng::Text> label, double seconds) {
    // Truncated, never rounded: 59.9 s left reads 00m 59s.
    for (double t = seconds; t >= 0; t -= 1) {
        eng::Text* text = label.Get();
        if (!text) co_return;
        // From 2.5 the passes show 2, 1 and 0 seconds; t is then -0.5 and the loop ends.
        text->SetText(Utility::GetTimeInDaysFormat(static_cast<int>(t)));
        co_await eng::Seconds(1);
    }
}

}  // namespace Pellun::Casual::Market
