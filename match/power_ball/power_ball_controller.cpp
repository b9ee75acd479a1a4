/*
 * Answers the hub's questions about the power ball and records how the player got it: for the
 * current level through a rewarded video, or for good through a purchase. Both routes end in the
 * same purchased event, and the ownership answer merges them. The saved count of watched videos
 * steers the Get button: the availability query works out whether the offer is due and stores the
 * result, and the click follows that stored result, so the query has to run before the click.
 */
#include "match/power_ball/power_ball_controller.h"

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;
using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

PowerBallController::PowerBallController(eng::Component& /*mono*/) {
    // Only the permanent purchase is read back; a power ball won by video lives in memory and does
    // not survive a relaunch.
    _isPowerBallPurchased = _powerBallState.GetState(false);
    EventManager::IsPowerBallPurchased += Bind(this, &PowerBallController::IsPowerBallPurchased);
    EventManager::HasPowerBall += Bind(this, &PowerBallController::HasPowerBall);
    EventManager::CanShowPowerBall += Bind(this, &PowerBallController::CanShowPowerBall);
    EventManager::IsPowerBallRvAvailable += Bind(this, &PowerBallController::IsPowerBallRvAvailable);
    EventManager::OnGetPowerBallClicked += Bind(this, &PowerBallController::GetPowerUpClicked);
    EventManager::PowerBallPermanentPurchased += Bind(this, &PowerBallController::PermanentPowerBallPurchased);
}

// Each handler added in the constructor is removed here with the same object and method, so the
// hub never calls into a destroyed controller.
PowerBallController::~PowerBallController() {
    EventManager::IsPowerBallPurchased -= Bind(this, &PowerBallController::IsPowerBallPurchased);
    EventManager::HasPowerBall -= Bind(this, &PowerBallController::HasPowerBall);
    EventManager::CanShowPowerBall -= Bind(this, &PowerBallController::CanShowPowerBall);
    EventManager::IsPowerBallRvAvailable -= Bind(this, &PowerBallController::IsPowerBallRvAvailable);
    EventManager::OnGetPowerBallClicked -= Bind(this, &PowerBallController::GetPowerUpClicked);
    EventManager::PowerBallPermanentPurchased -= Bind(this, &PowerBallController::PermanentPowerBallPurchased);
}

bool PowerBallController::CanShowPowerBall() {
    if (_levelType != LevelType::Normal) return false;
    const auto& game = Configs::GameConfigs;
    const int unlock = game ? game->PowerBallUnlockLevel : 0;
    // The + 1 turns a level index counted from 0 into a level number: with an unlock level of 10,
    // index 9 passes and index 8 does not. Without a config the unlock level is 0.
    return EventManager::DoFireGetCurrentLevelEvent() + 1 >= unlock;
}

bool PowerBallController::IsPowerBallRvAvailable() {
    const auto& game = Configs::GameConfigs;
    const int every = game ? game->PowerBallRvCountForOffer : 0;
    const int n = _powerBallRvWatchedCount.GetState(0);
    // With an offer every 3 videos, counts 3 and 6 make it due and 4 does not. A count of 0 is
    // excluded because 0 % 3 is also 0, and an interval of 0 turns the offer off before the
    // division.
    _isOfferDue = every != 0 && n != 0 && n % every == 0;
    return !_isOfferDue;
}

void PowerBallController::GetPowerUpClicked() {
    if (_isOfferDue)
        ShowPowerBallOffer();
    else
        PowerBallRvClicked();
}

void PowerBallController::ShowPowerBallOffer() {
    // Cleared so that the next click plays the video, unless the query runs again first: the count
    // has not moved, so it would find the offer due once more.
    _isOfferDue = false;
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::PowerBallOffer));
}

void PowerBallController::PowerBallRvClicked() {
    // The answer may come after this controller is gone; the weak pointer expires with it, so
    // `this` is not touched then.
    std::weak_ptr<int> alive = _alive;
    EventManager::DoFireShowAdEvent(AdEventData(
        Ads::AdType::RewardedVideo, kPlacement,
        [this, alive](bool result) {
            if (!alive.expired()) AdShown(result);
        },
        Ads::InterstitialType::Menu, true, false, false));
}

void PowerBallController::AdShown(bool result) {
    if (!result) return;
    _powerBallRvWatchedCount.SetState(_powerBallRvWatchedCount.GetState(0) + 1);
    // Set before the event, so a listener that asks for ownership already gets true. A failed
    // video changes nothing and does not count towards the offer.
    _isPowerBallRvPurchased = true;
    EventManager::DoFirePowerBallPurchasedEvent();
}

void PowerBallController::PermanentPowerBallPurchased() {
    _isPowerBallPurchased = true;
    _powerBallState.SetState(true);
    EventManager::DoFirePowerBallPurchasedEvent();
}

}  // namespace Pellun::Casual::Quorrel
