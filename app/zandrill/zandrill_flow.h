#pragma once
// How the level-end flow reaches the parts of the running level: the match controller answers with its
// scene's components and the controllers it owns.
#include <functional>

namespace Pellun::Casual::Analytics {
class LevelAnalyticsController;
}

namespace Pellun::Casual::Quorrel {

class ClockController;
class TrayController;
class StarsController;
class PropsController;
class OrbController;
class TutorialController;
class HeartBeatController;
class DynamicDifficulty;
class LevelSkip;
class PowerUpsController;
class SmartBoostSelection;

class IZandrillFlow {
  public:
    virtual ~IZandrillFlow() = default;
    virtual ClockController* GetClock() = 0;
    virtual TrayController* GetTray() = 0;
    virtual StarsController* GetStars() = 0;
    virtual PropsController* GetProps() = 0;
    virtual OrbController* GetOrb() = 0;
    virtual TutorialController* GetTutorial() = 0;
    virtual HeartBeatController* GetHeartBeat() = 0;
    virtual DynamicDifficulty* GetDynamicDifficulty() = 0;
    // The level skip, told of every loss; null where there is none.
    virtual LevelSkip* GetLevelSkip() { return nullptr; }
    // The level's power-ups; null where there are none.
    virtual PowerUpsController* GetPowerUps() { return nullptr; }
    // The in-level booster suggestions; null where there are none.
    virtual SmartBoostSelection* GetSmartBoostSelection() { return nullptr; }
    // The reports of the level's attempts; null where nothing is reported.
    virtual Analytics::LevelAnalyticsController* GetLevelAnalytics() { return nullptr; }
    // The level is won: from now on the win holds the player's input until its screen opens, so whatever held
    // it before (the streak UFO, the power ball's drop) must not hand it back.
    virtual void LevelWon() {}
    // The loaded record is a daily challenge.
    virtual bool IsChallengeLevel() = 0;
    virtual void CheckForMiniLiveOpsPropSpawn() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // A token that changes whenever a level is loaded, left or ended: a delayed step of a level compares it
    // with the one it was scheduled under and does nothing when they differ.
    virtual int LevelGeneration() = 0;
    // Runs `step` after `seconds` of real time for the level in play: dropped when that level has ended or
    // been replaced by then, held while it is left for the menus and run when it is resumed.
    virtual void AfterDelay(float seconds, std::function<void()> step) = 0;
};

}  // namespace Pellun::Casual::Quorrel
