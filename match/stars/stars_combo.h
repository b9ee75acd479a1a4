#pragma once
// The combo multiplier: every merge gives as many stars as the multiplier shows and raises it by one, and the
// next merge must come before a countdown runs out, or the multiplier falls back to 1. The higher it climbs,
// the shorter the time. The countdown runs on game time as a routine of the stars controller, so a pause of
// the level (time scale 0, or PauseMultiplier) holds it.
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "match/stars/stars_combo_view.h"

namespace Pellun::Casual::Quorrel {

class StarsCombo {
  public:
    // `routineRunner` owns the countdown; it must outlive this combo.
    explicit StarsCombo(eng::Component* routineRunner) : _routineRunner(routineRunner) {}

    // Back to rest, with the bar hidden until the lock is decided.
    void Initialize();
    // Multiplier 1, no bonus, no time; the view shows "x1" and an empty bar.
    void ResetToInitialState();
    void SetStarsComboView(StarsComboView* view);
    // Back to rest and the lock decided again for the current level.
    void ResetStarsState();
    // Locked below the unlock level: the bar is hidden and the multiplier stays 1.
    void UpdateBarLockState();

    // Raises the multiplier by `value` and restarts the countdown; a bonus also gives back its own steps' time.
    void IncreaseComboMultiplier(int value, bool isBonus);
    void UpdateTimeToContinueCombo();
    void UpdateComboBar();

    void StartComboMultiplier();
    void StopComboMultiplier();
    void ResumeMultiplier() { StartComboMultiplier(); }
    void PauseMultiplier() { StopComboMultiplier(); }

    int CurrentMultiplier() const { return _currentMultiplier; }
    float TimeForMove() const { return _timeForMove; }

  private:
    static eng::Routine StarsComboCR(StarsCombo* combo);

    int _currentMultiplier = 1;
    int _bonusMultiplier = 0;
    float _timeForMove = 0;
    float _totalTime = 0;
    eng::RoutineHandle _starsComboCR;
    bool _isLocked = false;
    eng::Handle<StarsComboView> _starsComboView;
    eng::Component* _routineRunner;
};

}  // namespace Pellun::Casual::Quorrel
