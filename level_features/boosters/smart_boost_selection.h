#pragma once
// The in-level booster suggestions. While the level clock runs it looks at the level once a second: near the end
// of a normal level's clock it pulses the freeze button, after a long stretch without a merge it pulses the hint
// button, and in both cases it offers that booster's one-time tutorial. Beside that it asks the props for their
// timed hint (an outline on one kind) at a fixed period, when the player has hints switched on.
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "kit/game/interfaces.h"
#include "kit/game/level_types.h"
#include "match/core/match_interfaces.h"

namespace Pellun::Casual::Quorrel {

class SmartBoostSelection : public ISmartBoostTimedHint {
  public:
    // `routineRunner` runs the one-second checks; `boostTutorialTrigger` may be null (no tutorial is offered).
    SmartBoostSelection(eng::Component* routineRunner, IFreezeBoostHelper* freezeBoostHelper,
                        IBoostTutorialTrigger* boostTutorialTrigger, ICanGiveHintHandler* canGiveHintHandler,
                        ITimedHint* timedHint);
    ~SmartBoostSelection() override;
    SmartBoostSelection(const SmartBoostSelection&) = delete;
    SmartBoostSelection& operator=(const SmartBoostSelection&) = delete;

    // Restarts the checks and counts the time without a merge from now.
    void StartBoostHelper();
    // Stops the checks.
    void StopBoostHelper();
    // What keeps the level stopped even once the clock is asked to run again (an offer still open); the checks
    // wait for it. Null for nothing.
    void SetClockHold(IClockHold* clockHold) { _clockHold = clockHold; }
    // A triple merged: the time without a merge starts again.
    void PropsMerged();
    // ISmartBoostTimedHint: the timed hint period counts from `time` (game seconds).
    void SetTimeOfLastTimedHint(float time) override;
    // The type of the level just loaded.
    void OnLevelTypeChange(LevelType type);

    // True while the checks run.
    bool IsRunning() const { return _helperCR.IsRunning(); }

    // Game seconds of the last merge (or of the last start).
    float timeOfLastMerge = 0;

  private:
    eng::Routine HelperCR();
    void Check();
    void OfferTutorial(LevelBoostType type);
    // The hub's clock resume: the checks start again unless the level is still held.
    void ClockResumed();

    eng::Handle<eng::Component> _routineRunner;
    IFreezeBoostHelper* _freezeBoostHelper;
    IBoostTutorialTrigger* _boostTutorialTrigger;
    ICanGiveHintHandler* _canGiveHintHandler;
    ITimedHint* _timedHint;
    IClockHold* _clockHold = nullptr;
    float _timeOfLastTimedHint = 0;
    LevelType _levelType = LevelType::Normal;
    eng::RoutineHandle _helperCR;
};

}  // namespace Pellun::Casual::Quorrel
