/*
 * Turns the booster button into a toggle whose use is put off until play. A press or a purchase
 * only changes the selection; HideView then spends one booster if selected, while CancelView drops
 * the choice without spending.
 */
#include "level_features/boosters/menu/base_menu_level_boost_view.h"

#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"

void BaseMenuLevelBoostView::HideView() {
    BaseLevelBoostView::HideView();
    // An overlay must not outlive its screen: it would block the next showing.
    HideTutorialMask();
    // A stock emptied elsewhere while selected has nothing left to use.
    if (_isSelected && Count() > 0) OnApplyBoost();
    // Cleared after the use, so a later CancelView or a second HideView finds nothing selected and
    // spends nothing.
    SetSelected(false);
}

void BaseMenuLevelBoostView::CancelView() {
    BaseLevelBoostView::HideView();
    HideTutorialMask();
    SetSelected(false);
}

void BaseMenuLevelBoostView::UpdateState() {
    BaseLevelBoostView::UpdateState();
    if (CountObject) CountObject->SetActive(Count() > 0);
    if (SelectedStateObject) SelectedStateObject->SetActive(_isSelected);
}

void BaseMenuLevelBoostView::UseButtonClicked() {
    SoundsController::PlaySound(SoundType::ButtonClick);
    HapticImpact::MediumHapticImpact();
    if (Count() <= 0)
        OnBoostNotAvailable();
    else
        SetSelected(!_isSelected);
}

void BaseMenuLevelBoostView::BoostPruchased(bool isPurchased) {
    if (isPurchased) SetSelected(true);
}

void BaseMenuLevelBoostView::SetSelected(bool selected) {
    // Only the change from unselected to selected takes the overlay away here; HideView and
    // CancelView do it themselves before they clear the selection.
    if (selected && !_isSelected) HideTutorialMask();
    _isSelected = selected;
    if (SelectedStateObject) SelectedStateObject->SetActive(selected);
}
