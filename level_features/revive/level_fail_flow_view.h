#pragma once
// The moving part of the two revive screens: it slides the header in, brings in the coin button and, while the
// screen's daily video limit allows it, the video button with its draining countdown bar; when the bar is empty
// the video button leaves and the give-up buttons (retry, home) come in. Without a video to offer the give-up
// buttons come in at once. It also shows the warning that giving up ends a running win streak. The screen owns
// the clicks; the panel decides which buttons are there and when.
#include <memory>
#include <string>

#include "engine/tweens/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/config/view_config.h"
#include "level_features/daily_limits/daily_limit_consumption.h"
#include "level_features/revive/level_fail.h"

class LevelFailFlowView : public eng::Component, public IDailyLimitConsumption {
  public:
    // How far things are moved off-screen, in canvas units.
    static constexpr float kAwayDelta = 1500;
    // Streak lengths that fill the warning's bar.
    static constexpr float kStreakBarSteps = 3;

    eng::Handle<eng::Node> _buyButtonTransfrom;
    eng::Handle<eng::Node> _exitButtonTransfrom;  // give up and retry
    eng::Handle<eng::Node> _adButtonTransfrom;    // the rewarded-video revive
    eng::Handle<eng::Node> _headerTransfrom;
    eng::Handle<eng::Text> _headerText;
    eng::Handle<eng::Text> _infoText;
    eng::Handle<eng::Text> _remainingLimitText;
    eng::Handle<eng::Node> _reviveGroup;
    eng::Handle<eng::Node> _homeButton;  // give up and go home
    eng::Handle<eng::Image> _adButtonFillBar;
    eng::Handle<eng::Image> _streakCountBar;
    eng::Handle<eng::Node> _streakInfoContainer;
    eng::Handle<eng::Text> _currentStreakText;
    ENG_FIELDS(_buyButtonTransfrom, _exitButtonTransfrom, _adButtonTransfrom, _headerTransfrom, _headerText, _infoText,
               _remainingLimitText, _reviveGroup, _homeButton, _adButtonFillBar, _streakCountBar, _streakInfoContainer,
               _currentStreakText)

    // Once, from the screen's first show: the screen's video limit, the screen, and the resting places of
    // everything that moves (the screen must be laid out by then).
    void Initialize(const Pellun::Casual::Quorrel::LevelEndData& levelEndData, ILevelFail* levelFail);
    // The screen opens: header and buttons come in, the video button only when it may be offered.
    void ShowFlow();
    // The player gave up: everything leaves; the screen hides right after.
    void HideFlow();
    // The first give-up press on a running streak: the warning comes in with the give-up buttons, no video.
    void ShowStreakLoseFlow();
    // A rewarded revive was granted: one use of the daily video limit.
    void AdConsumed();

    // The video limit as the limit's service reads it; the panel shows no count and no refill timer.
    IDailyLimit* GetDailyLimit() override { return &_levelEndData; }
    void UpdateRemainingLimitedItems(int) override {}
    void UpdateRefillTimer(int) override {}
    void UpdateLimitedButtonState(bool) override {}

    // The screen was hidden (a revive, or a give-up): this show's countdown and animations end with it.
    void OnDisable() override;

  private:
    // The revive layout with the authored texts.
    void SetReviveState();
    // Puts every moving part at its starting place at once.
    void MoveOut();
    void Entrance(bool allowVideo);
    void StartCountdown();
    // The bar has drained: the video button leaves, retry and home come in.
    void GiveUpStep();
    void Exit();
    void StopAnimations();
    static void ScaleNow(eng::Node* node, float scale);

    Pellun::Casual::Quorrel::LevelEndData _levelEndData;
    ILevelFail* _levelFailHandler = nullptr;
    std::unique_ptr<Pellun::Casual::Quorrel::DailyLimitConsumption> _dailyLimitConsumption;
    eng::Sequence _screenAnimationSequence;
    eng::Tween _countdown;
    bool _initialized = false;

    float _adButtonInitialScale = 1, _buyButtonInitialScale = 1, _exitButtonInitialScale = 1,
          _homeButtonInitialScale = 1;
    eng::Vector3 _headerInitialPosition, _headerTextInitialPosition, _streakInitialPosition;
    std::string _originalHeaderText, _originalInfoText;
};
