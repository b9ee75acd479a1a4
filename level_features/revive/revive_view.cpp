/*
 * Holds the revive steps that do not depend on a screen's refs or handler, so the template can
 * share one compiled copy. A coin revive goes through CanPay and then Deduct or ShowOutOfCoins; a
 * give-up asks WarnsOfStreakLoss before it hides anything. Nothing is stored here: price,
 * placement and press count come from the calling screen.
 */
#include "level_features/revive/revive_view.h"

#include "kit/config/text_constants.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"

namespace Revive {

using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::AdEventData;
using PellunKit::UIView::Views;

// Does not check the balance itself; the buy click asks CanPay with the same cost first.
void Deduct(int cost, const std::string& placement) {
    CurrencyManager::DeductCurrency(Currency::Cash, cost, true, placement, 1);
}

// An exact balance is enough: at a cost of 100, 100 coins pay and 99 do not.
bool CanPay(int cost) { return CurrencyManager::GetCurrency(Currency::Cash) >= cost; }

void ShowOutOfCoins() {
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Shop));
    EventManager::DoFireShowFloaterEvent(FloaterText(TextConstants::GetCoins));
}

void RequestVideo(const std::string& placement, std::function<void(bool)> result) {
    EventManager::DoFireShowAdEvent(AdEventData(Pellun::Casual::Ads::AdType::RewardedVideo, placement,
                                                std::move(result), Pellun::Casual::Ads::InterstitialType::Menu, true,
                                                false, false));
}

void RequestInterstitial(const std::string& placement) {
    EventManager::DoFireShowAdEvent(AdEventData(Pellun::Casual::Ads::AdType::Interstitial, placement, nullptr,
                                                Pellun::Casual::Ads::InterstitialType::Menu, false, false, false));
}

// With a streak of 3, the first press arrives with count 0 and warns; the caller then raises the
// count to 1, so the next press gives up.
bool WarnsOfStreakLoss(int giveUpCount) {
    // A daily challenge never breaks the streak; a warning already shown is not shown again.
    return !EventManager::DoFireIsChallengeLevelEvent() && giveUpCount <= 0 &&
           EventManager::DoFireGetCurrentStreakCountEvent() > 0;
}

void HideScreenAndHud() {
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireHideViewEvent(Views::GameplayHud);
}

bool IsPayingUser() { return EventManager::DoFireGetIsPayingUserEvent(); }

}  // namespace Revive
