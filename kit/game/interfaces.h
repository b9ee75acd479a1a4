#pragma once
// The interfaces that cross the hub inside records. Records hold them as plain, non-owning pointers; the features
// that implement them declare their operations in full, except the few short ones declared here.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "kit/game/level_types.h"

// A level record (a level row or a daily challenge).
class ILevelData;
// The props pack now being progressed.
class IPropsPack;
// An item whose uses are limited: `GetDailyLimit()` uses, then a wait of `GetRefillTime()` seconds from the use
// that reached the limit. Its saved count and limit time live under its two keys.
class IDailyLimit {
  public:
    virtual ~IDailyLimit() = default;
    // Uses allowed before the wait.
    virtual int GetDailyLimit() const = 0;
    // The wait in seconds.
    virtual int GetRefillTime() const = 0;
    // The saved key of the moment the limit was reached.
    virtual std::string GetTimeKey() const = 0;
    // The saved key of the count of uses.
    virtual std::string GetConsumptionKey() const = 0;
};
// An in-level booster button that the booster suggestion highlights.
class IBoostHelper;
// The view of one booster kind that the screens use.
class ILevelBoost;
// A live-ops event bar.
class IMiniLiveOps;
// The current special offer as the screens see it.
class IOffer;

// Shows and hides the booster tutorials.
class IBoostTutorialTrigger {
  public:
    virtual ~IBoostTutorialTrigger() = default;
    // Shows the tutorial of `type` at `placement`.
    virtual void ShowTutorial(LevelBoostType type, LevelBoostPlacement placement) = 0;
    // Hides the tutorial of `type` at `placement`.
    virtual void HideTutorial(LevelBoostType type, LevelBoostPlacement placement) = 0;
    // True once the tutorial of `type` was completed.
    virtual bool IsTutorialCompleded(LevelBoostType type) = 0;
};

// The counter that collected live-ops items fly to.
class IMiniLiveOpsPropSelectionView {
  public:
    virtual ~IMiniLiveOpsPropSelectionView() = default;
    // Slides the counter in.
    virtual void Show() = 0;
    // Counts one more collected item.
    virtual void PropCollected() = 0;
    // The world position of the counter's icon.
    virtual eng::Vector3 GetPropIconPositon() = 0;
};

// The in-level offer button for a power-up paid with a rewarded video.
class IPowerUpRvView {
  public:
    virtual ~IPowerUpRvView() = default;
    // Slides the button in; a click calls `rvCallback`.
    virtual void Show(std::function<void()> rvCallback) = 0;
    // Slides the button out.
    virtual void Hide() = 0;
};

// The daily-challenge screen that starts the challenge of a day.
class IDailyChallengeView {
  public:
    virtual ~IDailyChallengeView() = default;
    // Starts the challenge of day `date` of the month.
    virtual void StartChallenge(int date) = 0;
};
