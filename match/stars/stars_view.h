#pragma once
// The stars counter of the in-level HUD. Stars are counted the moment they are given; this counter catches up
// one star per landing, with a pulse of the star icon, so the number grows as the stars arrive.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "kit/events/event_records.h"
#include "match/stars/stars_combo_view.h"

namespace Pellun::Casual::Quorrel {

class StarsView : public eng::Component {
  public:
    // How far the counter slides out to the left, in canvas units.
    static constexpr float kMoveOutDistance = -300;

    eng::Handle<eng::Node> ViewContainer;  // the whole counter
    eng::Handle<Quorrel::StarsComboView> StarsComboView;
    eng::Handle<eng::Node> StarsContainer;  // parent of the flying stars
    eng::Handle<eng::Node> TargetPoint;     // where the stars land
    eng::Handle<eng::Node> ClockPoint;      // where the time-bonus stars leave, at the clock
    eng::Handle<eng::Node> StarIcon;        // pulses at each landing
    eng::Handle<eng::Text> StarsCountText;
    ENG_FIELDS(ViewContainer, StarsComboView, StarsContainer, TargetPoint, ClockPoint, StarIcon, StarsCountText)

    // Takes the counter's resting place and answers the counter query from now on.
    void Initialize();
    // Slides back to rest.
    void MoveInView();
    // Slides out to the left.
    void MoveOutView();
    // Out to the left at once.
    void ForceMoveOutView();
    // Shows `stars` at once.
    void UpdateStarText(int stars);
    // One star has landed: pulse the icon and count it.
    void UpdateStar();
    void AddSingleStar();
    PellunKit::Events::GetStarViewEventData GetStarViewModel() { return _starViewModel; }

    void OnDestroy() override;

  private:
    double _currentStars = 0;
    eng::Vector3 _viewInitialPosition{0};
    PellunKit::Events::GetStarViewEventData _starViewModel;
    bool _answering = false;
};

}  // namespace Pellun::Casual::Quorrel
