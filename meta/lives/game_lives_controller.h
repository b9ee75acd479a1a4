#pragma once
// The one owner of the player's lives. Starting a level needs a life, a failed or restarted level costs one, and
// lives come back one per period on the device's local clock, up to the maximum. Out of lives, the lives popup
// offers a refill (free a few times, then for coins) or one life for a video. Unlimited lives let the player play
// for a while without spending any. Everything goes through the hub: it answers the lives queries, handles the
// lives commands and announces every change. Built once for the run; its timers run on the component it is given.
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/time/date.h"
#include "kit/events/event_records.h"

namespace Pellun::Casual::GameLives {

class GameLivesController {
  public:
    static constexpr const char* kLivesKey = "GameLives";
    static constexpr const char* kRefillTimeKey = "LastPeriodicLifeTime";
    static constexpr const char* kUnlimitedExpiryKey = "UnlimitedLivesExpiry";
    static constexpr const char* kUnlimitedKey = "IsUnlimitedLivesActive";
    static constexpr const char* kFreeRefillsKey = "FreeRefills";

    // Subscribes the hub; with lives switched on, reads the save (the first launch fills it) and starts both
    // timers on `mono`.
    explicit GameLivesController(eng::Component& mono);
    // Unsubscribes and stops the timers.
    ~GameLivesController();
    GameLivesController(const GameLivesController&) = delete;
    GameLivesController& operator=(const GameLivesController&) = delete;

    // Switches unlimited lives; switching on starts their period, switching on again does not extend it.
    void SetUnlimitedLivesState(bool on);
    // Whether lives are switched on, and their most; the lives screens read the settings through these.
    static bool IsActive();
    static int MaxLives();

  private:
    eng::Routine RefillTimer();
    void OnApplicationResume();
    eng::Routine UnlimitedTimer();
    eng::Routine DebugKeys();
    // Whole periods passed since the refill time: adds them as lives (at most the maximum) and restarts the period.
    double Recompute();
    void SetLives(int lives);

    int GetCurrentGameLives() { return _lives; }
    bool GetUnlimitedLivesState() { return _isUnlimitedLivesActive; }
    eng::TimeSpan GetLivesTimeLeft() { return _timeLeft; }
    int GetRefillLivesCost();
    bool HandleCanUseLife();
    bool HandleOutOfLives(bool paused);
    void HandleCanRefill();
    void PurchaseRefillLives();
    void ConsumeGameLife();
    void AddLives(int amount);
    void HandleGiveUpLife(PellunKit::Events::ActionEventData data);

    int _lives = 0;
    bool _isUnlimitedLivesActive = false;
    int _freeRefills = 0;
    eng::Handle<eng::Component> _mono;
    eng::RoutineHandle _refillRoutine;
    eng::RoutineHandle _unlimitedRoutine;
    eng::RoutineHandle _debugRoutine;
    eng::TimeSpan _timeLeft;
};

}  // namespace Pellun::Casual::GameLives
