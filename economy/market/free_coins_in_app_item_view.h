#pragma once
// The timed free coins in the shop: "Free" while a claim is allowed, else the time until the next claim,
// refreshed every frame.
#include <memory>
#include <string>

#include "economy/market/base_in_app_item_view.h"
#include "economy/market/time_based_coins_controller.h"
#include "engine/routines/routine.h"

namespace Pellun::Casual::Market {

class FreeCoinsInAppItemView : public BaseMarketItemView {
  public:
    // Makes the item's controller at the first showing.
    void PreInitialize() override;
    void Initialize() override {}
    // Its coins; "Free" and a live control while a claim is allowed, else the countdown.
    void UpdateData() override;
    // Claims when allowed; otherwise nothing.
    void BuyItem() override;

    // The countdown's text for `seconds` left: whole hours, minutes and seconds, each part cut down, never
    // rounded up ("00h 00m 59s" a moment before a minute is left, never "60s").
    static std::string RemainingText(float seconds);

  private:
    eng::Routine CountDown();

    std::unique_ptr<ITimeBasedCoins> _timeBasedCoins;
    eng::RoutineHandle _countDown;
};

}  // namespace Pellun::Casual::Market
