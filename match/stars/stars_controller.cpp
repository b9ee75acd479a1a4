/*
 * Counts a level's stars, saves them at each gain and moves them on when the level ends.
 * Initialize comes first, then LoadLevelStars for each level; the methods that give stars work out
 * a number, start its flight and book it through AddLevelStars without waiting for the landings.
 * The counter's view is told later, by AnimationComplete, as a star arrives. GiveStars and
 * ResetStars close the level by handing the count to _currentLevelStars and clearing the running
 * one. The view is looked up when needed, so stars count even without one.
 */
#include "match/stars/stars_controller.h"

#include <cmath>

#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;

namespace Pellun::Casual::Quorrel {

void StarsController::Initialize() {
    _starsCombo = std::make_unique<StarsCombo>(this);
    StarsRefs* refs = Refs.Get();
    // Without a star to copy no flights are built, and the giving methods then book stars without
    // showing them.
    if (refs && refs->StarObj) {
        _starAnimationController =
            std::make_unique<StarAnimationController>(refs->StarsContainer.Get(), refs->StarObj.Get());
    }
    Subscribe(true);
}

void StarsController::OnDestroy() {
    // The hub holds this controller by its address; a reloaded level scene brings a new one.
    Subscribe(false);
}

void StarsController::Subscribe(bool on) {
    // A repeated call changes nothing, so no handler is added twice. A handler added in one branch
    // needs its counterpart in the other.
    if (on == _subscribed) return;
    _subscribed = on;
    if (on) {
        EventManager::OnGetStarPositionInUI += Bind(this, &StarsController::GetStarUIPosition);
        EventManager::OnGetLevelStars += Bind(this, &StarsController::CurrentLevelStars);
        EventManager::OnGetLeaderBoardStars += Bind(this, &StarsController::GetLeaderBoardStars);
        EventManager::OnResetLifeTimeStars += Bind(this, &StarsController::ResetLifeTimeStars);
        EventManager::OnAddStarsWithMultiplier += Bind(this, &StarsController::AddLifeTimeStarsWithMultiplier);
    } else {
        EventManager::OnGetStarPositionInUI -= Bind(this, &StarsController::GetStarUIPosition);
        EventManager::OnGetLevelStars -= Bind(this, &StarsController::CurrentLevelStars);
        EventManager::OnGetLeaderBoardStars -= Bind(this, &StarsController::GetLeaderBoardStars);
        EventManager::OnResetLifeTimeStars -= Bind(this, &StarsController::ResetLifeTimeStars);
        EventManager::OnAddStarsWithMultiplier -= Bind(this, &StarsController::AddLifeTimeStarsWithMultiplier);
    }
}

void StarsController::SetStarViewModel() {
    if (_starsView) return;
    _starsView = EventManager::DoFireGetStarViewEvent().StarsView;
    StarsView* view = _starsView.Get();
    if (view && _starsCombo) _starsCombo->SetStarsComboView(view->StarsComboView.Get());
}

void StarsController::ResetStarsState() {
    if (_starsCombo) {
        _starsCombo->StopComboMultiplier();
        _starsCombo->ResetStarsState();
    }
}

void StarsController::LoadLevelStars(const std::string& key) {
    // The key is set first, so that GetStars below reads the stars of this kind of level.
    _starsInLevelState.UpdateStarsKey(key);
    // The view must be bound before ResetStarsState: binding hides the combo bar, and the reset's
    // lock check shows it again when the combo is unlocked.
    SetStarViewModel();
    ResetStarsState();
    _starsInCurrentLevel = _starsInLevelState.GetStars();
    if (StarsView* view = _starsView.Get()) view->UpdateStarText(_starsInCurrentLevel);
}

std::function<void()> StarsController::ArrivalCallback() {
    eng::Handle<StarsController> self(this);
    return [self] {
        if (self) self->AnimationComplete();
    };
}

void StarsController::AddLevelStars(int count) {
    _starsInCurrentLevel += count;
    _starsInLevelState.SetStars(_starsInCurrentLevel);
}

int StarsController::GiveStarsOnMerge(eng::Vector3 mergePosition, bool increaseMultiplier, bool giveDoubleReward) {
    // Comes before the multiplier is read, because a view bound for the first time resets the
    // combo to 1.
    SetStarViewModel();
    // The multiplier is read before it is raised: at 3 with the double reward the merge gives 6
    // stars, and the next one starts from 4.
    int stars = _starsCombo ? _starsCombo->CurrentMultiplier() : 1;
    if (giveDoubleReward) stars *= 2;
    if (increaseMultiplier && _starsCombo) _starsCombo->IncreaseComboMultiplier(1, false);
    StarsView* view = _starsView.Get();
    if (view && _starAnimationController) {
        _starAnimationController->AnimateStarFromWorldPosition(view->StarsContainer.Get(), mergePosition,
                                                               GetStarUIPosition(), stars, ArrivalCallback());
    }
    AddLevelStars(stars);
    return stars;
}

int StarsController::GiveStarsOnPowerUpsBurst(eng::Vector3 position, int starsToGive) {
    SetStarViewModel();
    StarsView* view = _starsView.Get();
    if (view && _starAnimationController) {
        _starAnimationController->AnimateStarFromWorldPosition(view->StarsContainer.Get(), position,
                                                               GetStarUIPosition(), starsToGive, ArrivalCallback());
    }
    AddLevelStars(starsToGive);
    return starsToGive;
}

float StarsController::GiveStarsOnRemainingTime(float remainingTime) {
    SetStarViewModel();
    const float perStar = Configs::GameConfigs ? Configs::GameConfigs->StarsToTimeValue : 0;
    // A non-positive rate or time gives nothing rather than a division by zero or negative stars.
    int stars = 0;
    // nearbyint rounds halves to the even number in the default mode: with 10 seconds per star, 26
    // seconds give 3 stars and 25 give 2.
    if (perStar > 0 && remainingTime > 0) stars = static_cast<int>(std::nearbyint(remainingTime / perStar));
    StarsView* view = _starsView.Get();
    if (view && _starAnimationController && stars > 0) {
        eng::Node* clock = view->ClockPoint.Get();
        eng::Vector3 from = clock ? clock->Position() : GetStarUIPosition();
        _starAnimationController->Animate(view->StarsContainer.Get(), from, GetStarUIPosition(),
                                          static_cast<float>(stars), StarAnimationController::kStarStepTime,
                                          StarAnimationController::kStarDelay, 2, 5, 1, 2);
        _starAnimationController->SetCallback(ArrivalCallback());
    }
    AddLevelStars(stars);
    // With no stars the answer is still 0.5 seconds.
    return StarAnimationController::FlightTime(stars);
}

void StarsController::AddBonusStarsMultiplier(int value) {
    if (_starsCombo) _starsCombo->IncreaseComboMultiplier(value, true);
}

void StarsController::PauseStars() {
    if (_starsCombo) _starsCombo->PauseMultiplier();
}

void StarsController::ResumeStars() {
    if (_starsCombo) _starsCombo->ResumeMultiplier();
}

void StarsController::ResetStars() {
    ResetStarsState();
    // Copied before the running count is cleared. A second call without new stars in between would
    // set _currentLevelStars to 0, so a level is to be closed once.
    _currentLevelStars = _starsInCurrentLevel;
    _starsInCurrentLevel = 0;
    _starsInLevelState.SetStars(0);
}

void StarsController::ForceResetStarsState(const std::string& key) {
    // The zero has to go under the new key, so the key is switched before SetStars. The combo and
    // the counter's text stay as they are.
    _starsInLevelState.UpdateStarsKey(key);
    _currentLevelStars = 0;
    _starsInCurrentLevel = 0;
    _starsInLevelState.SetStars(0);
}

void StarsController::GiveStars(bool forced) {
    if (forced) CurrencyManager::AddCurrency(Currency::Stars, _starsInCurrentLevel);
    // The life-time total grows whether forced or not; ResetStars has to come last, because it
    // clears the count that both additions use.
    AddLifeTimeStars(_starsInCurrentLevel);
    ResetStars();
}

eng::Vector3 StarsController::GetStarUIPosition() {
    SetStarViewModel();
    StarsView* view = _starsView.Get();
    eng::Node* target = view ? view->TargetPoint.Get() : nullptr;
    // Without a view or a landing point the answer is the world origin.
    return target ? target->Position() : eng::Vector3(0);
}

int StarsController::GetLifeTimeStars() const { return _lifeTimeStars.GetState(0); }

int StarsController::GetLifeTimeStarsWithMultiplier() const { return _lifeTimeStarsWithMultiplier.GetState(0); }

int StarsController::GetLeaderBoardStars() {
    const bool withMultiplier = Configs::GameConfigs && Configs::GameConfigs->CountLifeTimeStarsWithMultiplier;
    return withMultiplier ? GetLifeTimeStarsWithMultiplier() : GetLifeTimeStars();
}

void StarsController::AddLifeTimeStars(int count) { _lifeTimeStars.SetState(GetLifeTimeStars() + count); }

// GiveStars does not touch this total; OnAddStarsWithMultiplier on the hub adds to it through
// here.
void StarsController::AddLifeTimeStarsWithMultiplier(int count) {
    _lifeTimeStarsWithMultiplier.SetState(GetLifeTimeStarsWithMultiplier() + count);
}

void StarsController::ResetLifeTimeStars() {
    _lifeTimeStars.SetState(0);
    _lifeTimeStarsWithMultiplier.SetState(0);
}

void StarsController::AnimationComplete() {
    if (StarsView* view = _starsView.Get()) view->UpdateStar();
}

}  // namespace Pellun::Casual::Quorrel
