#pragma once
// The countdown label of an offer, shared by the offer popup, the home button and the shop's offer slot: it shows
// the time left in days, hours, minutes or seconds and counts down once a second on game time. Once the time is
// spent it stops and the label keeps its last text; the offer's owner then moves on to the next offer.
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/time/date.h"
#include "engine/ui/text.h"

namespace Pellun::Casual::Market {

class OfferCountdown {
  public:
    // Counts `remaining` down into `label`, on `owner`'s routines; the text is set at once. A running countdown
    // is stopped first.
    void Start(eng::Component& owner, eng::Handle<eng::Text> label, eng::TimeSpan remaining);
    void Stop();

  private:
    static eng::Routine Run(eng::Handle<eng::Text> label, double seconds);

    eng::Handle<eng::Component> _owner;
    eng::RoutineHandle _routine;
};

}  // namespace Pellun::Casual::Market
