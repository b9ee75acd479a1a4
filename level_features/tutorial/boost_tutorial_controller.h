#pragma once
// The four booster tutorials (magnet, extra time, hint, freeze; none for shuffle). The pre-level screen and the
// in-level suggestions show them; the match hides one when its booster acts and all of them when the level ends.
#include "kit/game/interfaces.h"
#include "kit/game/level_records.h"
#include "level_features/tutorial/boost_tutorial.h"

namespace Pellun::Casual::Quorrel {

class BoostTutorialController : public IBoostTutorialCallbacks, public IBoostTutorialTrigger {
  public:
    // Builds the tutorials (each reads its saved flag now) and answers the trigger's hub query.
    BoostTutorialController();
    ~BoostTutorialController() override;
    BoostTutorialController(const BoostTutorialController&) = delete;
    BoostTutorialController& operator=(const BoostTutorialController&) = delete;

    // IBoostTutorialCallbacks: the clock and the ball stop or go on through the hub.
    void TutorialActivated(bool pauseState) override;
    void TutorialDeactivated(bool resumeState) override;
    void TutorialReleasedOnLevelEnd() override;
    // IBoostTutorialTrigger: in-level placements pause the play while the overlay stands.
    void ShowTutorial(LevelBoostType type, LevelBoostPlacement placement) override;
    // The booster acted: its tutorial is completed.
    void HideTutorial(LevelBoostType type, LevelBoostPlacement placement) override;
    // True for shuffle and unknown kinds.
    bool IsTutorialCompleded(LevelBoostType type) override;
    // The level ended: the in-level overlays go without completing, and stay away for the rest of this run.
    void HideAllTutorials();

    // True while an in-level overlay has stopped the clock and the ball.
    bool IsHoldingPlay() const;

    // The tutorial of `type`, null for shuffle.
    BaseBoostTutorial* Tutorial(LevelBoostType type);

  private:
    BoostTutorialTriggerDataEvent GetTriggerData();

    FreezeBoostTutorial _freezeTutorial;
    HintBoostTutorial _hintTutorial;
    MagnetBoostTutorial _magnetTutorial;
    ExtendTimeBoostTutorial _extendedTimeTutorial;
};

}  // namespace Pellun::Casual::Quorrel
