#pragma once
// Asks the player to rate the game once they claim the stars of a won level at the configured level.

namespace Pellun::Casual::Prompts {

class RateUsController {
  public:
    RateUsController();
    ~RateUsController();
    RateUsController(const RateUsController&) = delete;
    RateUsController& operator=(const RateUsController&) = delete;

    // Opens the prompt when the current level is the configured one.
    void ShowRateusView();
};

}  // namespace Pellun::Casual::Prompts
