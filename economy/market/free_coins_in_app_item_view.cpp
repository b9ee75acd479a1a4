/*
 * Shows the timed coin reward and lets the player claim it. UpdateData decides between the free
 * state and a countdown routine, and the routine calls UpdateData again when the wait runs out.
 * BuyItem claims and then refreshes the same way, so a claim leads back into the countdown.
 */
#include "economy/market/free_coins_in_app_item_view.h"

#include <fmt/format.h>

#include <cmath>

#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::Market {

void FreeCoinsInAppItemView::PreInitialize() {
    BaseMarketItemView::PreInitialize();
    if (!_timeBasedCoins && ProductData) _timeBasedCoins = std::make_unique<TimeBasedCoinsController>(*ProductData);
}

void FreeCoinsInAppItemView::UpdateData() {
    SetCoinsText(fmt::format("x {}", Coins()));
    SetPriceText("Free");
    // An item without a record has no controller and counts as unavailable, so its button is
    // disabled.
    const bool available = _timeBasedCoins && _timeBasedCoins->IsAvailable();
    if (BuyButton) BuyButton->SetInteractable(available);
    // The handle test keeps a second countdown from starting while one runs.
    if (!available && _timeBasedCoins && GetNode().ActiveInHierarchy() && !_countDown)
        _countDown = StartRoutine(CountDown());
}

std::string FreeCoinsInAppItemView::RemainingText(float seconds) {
    // For example, 3725.9 seconds is cut to 3725 and gives "01h 02m 05s"; zero or less gives all
    // zeros.
    const long total = seconds > 0 ? static_cast<long>(std::floor(seconds)) : 0;
    return fmt::format("{:02}h {:02}m {:02}s", total / 3600, total / 60 % 60, total % 60);
}

eng::Routine FreeCoinsInAppItemView::CountDown() {
    for (float r = _timeBasedCoins->RemainingTime(); r > 0; r = _timeBasedCoins->RemainingTime()) {
        SetPriceText(RemainingText(r));
        co_await eng::NextFrame();
    }
    // Cleared before the refresh, or UpdateData would take this ending routine for a running one
    // and start no new countdown.
    _countDown = {};
    UpdateData();
}

void FreeCoinsInAppItemView::BuyItem() {
    if (!_timeBasedCoins || !_timeBasedCoins->IsAvailable()) return;
    _timeBasedCoins->ClaimReward();
    UpdateData();
    PellunKit::UIView::detail::PlayButtonImpact();
}

}  // namespace Pellun::Casual::Market
