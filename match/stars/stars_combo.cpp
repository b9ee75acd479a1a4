/*
 * Runs the multiplier and its countdown. IncreaseComboMultiplier raises the multiplier, works out
 * the new time from it and restarts the StarsComboCR routine, which drains _timeForMove frame by
 * frame, redraws the bar and resets the combo at zero. Pausing stops the routine but leaves
 * _timeForMove, so resuming goes on with the time left.
 */
#include "match/stars/stars_combo.h"

#include <algorithm>

#include "engine/time/time.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

using PellunKit::Configurations::Configs;

namespace Pellun::Casual::Quorrel {

void StarsCombo::Initialize() {
    ResetToInitialState();
    if (StarsComboView* view = _starsComboView.Get()) view->SetBarState(false);
}

void StarsCombo::ResetToInitialState() {
    // A countdown still running sees the zero on its next frame and ends by itself.
    _timeForMove = 0;
    _currentMultiplier = 1;
    _bonusMultiplier = 0;
    if (StarsComboView* view = _starsComboView.Get()) view->UpdateComboText(1);
    UpdateComboBar();
}

void StarsCombo::SetStarsComboView(StarsComboView* view) {
    _starsComboView = view;
    Initialize();
}

void StarsCombo::ResetStarsState() {
    ResetToInitialState();
    UpdateBarLockState();
}

void StarsCombo::UpdateBarLockState() {
    const int unlockLevel = Configs::GameConfigs ? Configs::GameConfigs->StarsComboUnlockLevel : 0;
    _isLocked = EventManager::DoFireGetCurrentLevelEvent() < unlockLevel;
    if (StarsComboView* view = _starsComboView.Get()) view->SetBarState(!_isLocked);
}

void StarsCombo::IncreaseComboMultiplier(int value, bool isBonus) {
    if (_isLocked) return;
    if (isBonus) _bonusMultiplier = value;
    _currentMultiplier += value;
    UpdateTimeToContinueCombo();
    if (StarsComboView* view = _starsComboView.Get()) view->AnimateComboText(_currentMultiplier);
    // Two routines at once would both subtract the frame time and empty the bar twice as fast.
    StopComboMultiplier();
    StartComboMultiplier();
}

void StarsCombo::UpdateTimeToContinueCombo() {
    ValueRange range = Configs::GameConfigs ? Configs::GameConfigs->StarsComboDurationRange : ValueRange();
    // With a range of 3 to 10, multiplier 4 gives 6 seconds, or 8 when 2 of it are a bonus;
    // multiplier 9 gives 1, raised to 3.
    float t = range.MaxValue - static_cast<float>(_currentMultiplier) + static_cast<float>(_bonusMultiplier);
    // std::clamp needs a lower bound that is not above the upper one, so the bounds are sorted
    // first.
    t = std::clamp(t, std::min(range.MinValue, range.MaxValue), std::max(range.MinValue, range.MaxValue));
    _timeForMove = _totalTime = t;
}

void StarsCombo::UpdateComboBar() {
    float fill = _timeForMove <= 0 || _totalTime <= 0 ? 0.0f : _timeForMove / _totalTime;
    if (StarsComboView* view = _starsComboView.Get()) view->UpdateComboBar(fill);
}

void StarsCombo::StartComboMultiplier() {
    if (!_routineRunner || !_routineRunner->IsActiveAndEnabled()) return;
    _starsComboCR = _routineRunner->StartRoutine(StarsComboCR(this));
}

void StarsCombo::StopComboMultiplier() {
    if (_routineRunner && _starsComboCR) _routineRunner->StopRoutine(_starsComboCR);
}

// The combo belongs to the runner, so the routine (stopped with the runner) never outlives it.
eng::Routine StarsCombo::StarsComboCR(StarsCombo* combo) {
    while (combo->_timeForMove > 0) {
        combo->_timeForMove -= eng::Time::DeltaTime();
        combo->UpdateComboBar();
        co_await eng::NextFrame();
    }
    combo->ResetToInitialState();
}

}  // namespace Pellun::Casual::Quorrel
