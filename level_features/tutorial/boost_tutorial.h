#pragma once
// One booster's one-time tutorial: its saved completion flag and the overlay it shows over the booster's button.
// An in-level tutorial pauses the level clock and the ball while its overlay stands, and gives them back as soon
// as the overlay goes, whatever takes it away; the level-end flow keeps the clock it has stopped.
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "kit/data/database_states.h"
#include "kit/game/level_types.h"

class BoostTutorialView;

namespace Pellun::Casual::Quorrel {

// What the tutorials tell their owner when they pause and resume the play.
class IBoostTutorialCallbacks {
  public:
    virtual ~IBoostTutorialCallbacks() = default;
    // An overlay showed; with `pauseState` the clock and the ball stop.
    virtual void TutorialActivated(bool pauseState) = 0;
    // An overlay went; with `resumeState` the clock and the ball go on.
    virtual void TutorialDeactivated(bool resumeState) = 0;
    // The level ended under an overlay that had stopped the ball: the ball goes on, the clock stays as the end
    // left it.
    virtual void TutorialReleasedOnLevelEnd() = 0;
};

class BaseBoostTutorial {
  public:
    BaseBoostTutorial(IBoostTutorialCallbacks* callbacks, const std::string& key);
    virtual ~BaseBoostTutorial();
    BaseBoostTutorial(const BaseBoostTutorial&) = delete;
    BaseBoostTutorial& operator=(const BaseBoostTutorial&) = delete;

    // True once the booster has been used (its overlay is never shown again).
    virtual bool IsTutorialCompleted() { return _IsTutorialCompleted; }
    // The overlay over the booster's button, asked from the hub; empty when no button answers.
    virtual eng::Handle<BoostTutorialView> GetTutorialView() = 0;

    // Shows the overlay once per run until completed; `pauseState` pauses the clock and the ball meanwhile.
    void ShowTutorial(bool pauseState);
    // The booster acted (`complete`): the overlay goes and the tutorial is done for good. Without `complete`
    // the level ended: the overlay goes, nothing is saved, and it is not shown again in this run.
    void HideTutorial(bool resumeState, bool complete);
    // Saves the tutorial as done.
    void CompleteTutorial();

    // True while this tutorial's overlay has paused the play.
    bool IsHoldingPlay() const { return _holdsPlay; }

  protected:
    PellunKit::Database::DatabaseBoolState _boostTutorialState;
    bool _IsTutorialCompleted = false;

  private:
    void OverlayGone();

    bool _isTutorialShown = false;
    bool _holdsPlay = false;
    IBoostTutorialCallbacks* _boostTutorialCallbacks = nullptr;
    // The overlay's listener holds this token rather than the tutorial: once the tutorial is gone it does nothing.
    std::shared_ptr<BaseBoostTutorial*> _alive;
};

class MagnetBoostTutorial : public BaseBoostTutorial {
  public:
    explicit MagnetBoostTutorial(IBoostTutorialCallbacks* callbacks);
    // Completed, except once from the configured later level on, when the overlay may show a second time.
    bool IsTutorialCompleted() override;
    eng::Handle<BoostTutorialView> GetTutorialView() override;

  private:
    PellunKit::Database::DatabaseBoolState _boostSecondTutorialState;
};

class ExtendTimeBoostTutorial : public BaseBoostTutorial {
  public:
    explicit ExtendTimeBoostTutorial(IBoostTutorialCallbacks* callbacks);
    eng::Handle<BoostTutorialView> GetTutorialView() override;
};

class HintBoostTutorial : public BaseBoostTutorial {
  public:
    explicit HintBoostTutorial(IBoostTutorialCallbacks* callbacks);
    eng::Handle<BoostTutorialView> GetTutorialView() override;
};

class FreezeBoostTutorial : public BaseBoostTutorial {
  public:
    explicit FreezeBoostTutorial(IBoostTutorialCallbacks* callbacks);
    eng::Handle<BoostTutorialView> GetTutorialView() override;
};

}  // namespace Pellun::Casual::Quorrel
