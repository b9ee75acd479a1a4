#pragma once
// An in-level booster button as the booster suggestions see it.

// Plays the button's suggestion pulse.
class IBoostHelper {
  public:
    virtual ~IBoostHelper() = default;
    // Pulses the button's icon once, to point the player at it.
    virtual void AnimateIconForHint() = 0;
};
