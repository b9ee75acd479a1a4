#pragma once
// The saved vibration switch that every haptic obeys. It is off on a fresh install, until the player turns it
// on in the settings.
class HapticState {
  public:
    static constexpr const char* _key = "Vibration";

    // Whether vibration is on (false while nothing is saved).
    static bool GetHapticState();
    // Saves the switch.
    static void SetHapticState(bool value);
};
