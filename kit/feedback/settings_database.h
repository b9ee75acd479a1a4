#pragma once
// The three switches that the settings popup shows. Sound and vibration are also saved in the switches that
// the sound player and the haptics obey ("PREFS_SOUND_EFFECT_KEY", "Vibration"); the popup writes each pair
// together, so they stay equal.
class SettingsDatabase {
  public:
    static constexpr const char* SoundStatus = "SoundStatus";
    static constexpr const char* VibrationStatus = "VibrationStatus";
    static constexpr const char* TimeStatus = "TimeStatus";

    // Sound as shown (on while nothing is saved).
    static bool Sound();
    static void SetSound(bool value);
    // Vibration as shown (off while nothing is saved).
    static bool Vibration();
    static void SetVibration(bool value);
    // Whether the timed hint is offered in levels (on while nothing is saved).
    static bool Hint();
    static void SetHint(bool value);
};
