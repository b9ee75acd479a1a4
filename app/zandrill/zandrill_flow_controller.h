#pragma once
// How a level of the ball game ends, and what each merge of three brings: the props controller reports the
// empty ball (a win), the clock its time-out, the tray a full row or a merge; the revive screens call back
// with the player's choice. A level ends once: while a win or a loss is pending, further ends are ignored.
#include <functional>

#include "app/zandrill/zandrill_flow.h"
#include "match/core/match_interfaces.h"
#include "match/feedback/appreciation.h"

namespace Pellun::Casual::Quorrel {

class ZandrillFlowController : public IClockTimeOutHandler,
                               public IAllPropsMatchedHandler,
                               public ITrayOutOfSlotsHandler,
                               public IClockExtraTimeHandler,
                               public ITrayClearHandler,
                               public ITrayItemsMergeHandler {
  public:
    explicit ZandrillFlowController(IZandrillFlow* flowHandler);

    void ClockTimeOut() override;
    void AllPropsMatched() override;
    void TrayOutOfSlots() override;
    void TrayCloseToFull() override;
    void GiveExtraTime(bool isTimeBought, bool forceLoadHomeView) override;
    void ClearTray(bool clearTray, bool forceLoadHomeView) override;
    void TrayPropsMergeComplete(eng::Vector3 mergePosition, eng::Vector3 mergePositionScreenPoint, bool isPremiumMerge,
                                bool isBoostedMerge) override;
    void TrayPropsMerged() override;

    // The level is lost for good: the fail event, then a retry or the way home.
    void FailGame(bool forceLoadHomeView);
    // Fails the level first when a loss is pending (also when the game quits on a revive screen).
    void ClearLevelState();

    bool SlotsFull() const { return _slotsFull; }
    bool IsLevelFailed() const { return _isLevelFailed; }
    // A win or a loss is under way for the current level.
    bool IsLevelEnding() const { return _endedGeneration == _flowHandler->LevelGeneration(); }
    // How many times each end was reported and taken, for the bot and the tests.
    int Wins() const { return _wins; }
    int TimeOuts() const { return _timeOuts; }
    int FullTrays() const { return _fullTrays; }
    // The clock's seconds left when the ball last became empty, for the bot's measure of a level.
    int SecondsLeftAtLastWin() const { return _secondsLeftAtLastWin; }

  private:
    void CompleteGameWithStars(int remainingTime);
    void CompleteGame(int remainingTime, float delay);
    void ShowInGameInterstitial();
    // The level is ending: the booster suggestions stop.
    void StopBoostTutorials();
    // After a revive: the stars, the screens, the booster buttons and the banner as they were in play.
    void ReturnToPlay();
    // Marks the level as ending; false when it already is.
    bool BeginEnd();
    // Runs `step` after `seconds` of real time for the level in play (see IZandrillFlow::AfterDelay).
    void AfterDelay(float seconds, std::function<void()> step);
    float RemainingPropsPercentage();
    // Kinds of props still in the ball.
    int KindsLeft();

    Appreciation _appreciation;
    IZandrillFlow* _flowHandler;
    bool _isLevelFailed = false;
    bool _slotsFull = false;
    int _endedGeneration = -1;
    int _wins = 0, _timeOuts = 0, _fullTrays = 0;
    int _secondsLeftAtLastWin = 0;
};

}  // namespace Pellun::Casual::Quorrel
