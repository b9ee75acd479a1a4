#pragma once
// The pre-level screen: the level's number and difficulty, a toggle for each pre-level booster, the win streak
// and the play button. The selected boosters are used once, when play is pressed, and act as the level starts;
// a look at the streak's info keeps the selection for the way back; the home button leaves the level and uses
// nothing.
#include <memory>
#include <vector>

#include "engine/render/draw2d.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/game/interfaces.h"
#include "kit/game/level_records.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/view_animation_controller.h"
#include "level_features/boosters/menu/base_menu_level_boost_view.h"
#include "level_features/power_ups/power_ball_view.h"
#include "meta/daily_challenge/daily_challenge_menu_view.h"

class LevelBoostersViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Image> OverlayImage;
    eng::Handle<eng::Node> Container;
    std::vector<eng::Handle<BaseMenuLevelBoostView>> boostViews;
    eng::Handle<eng::Text> Level;            // the level's number, "07"
    eng::Handle<eng::Text> NormalLevelText;  // the header's first word, "LEVEL"
    eng::Handle<eng::Text> Info;
    eng::Handle<eng::Node> HardLevelTag;
    eng::Handle<eng::Node> NormalLevelTag;
    eng::Handle<eng::Node> ButtonHardTag;
    eng::Handle<eng::Node> StreakObject;
    eng::Handle<eng::Node> StreakUnlockObj;
    eng::Handle<eng::Node> StreakLockObj;
    eng::Handle<eng::Button> StreakInfoButton;
    eng::Handle<eng::Text> StreakUnlockLevelText;
    eng::Handle<eng::Text> StreakText;
    eng::Handle<eng::Image> StreakFill;
    eng::Handle<eng::Image> StreakBall;
    std::vector<std::shared_ptr<eng::Sprite>> WinSprites;  // by streak count, 0 to the cap
    eng::Handle<eng::Button> OkButton;                     // play
    eng::Handle<eng::Text> PlayButtonText;
    eng::Handle<Pellun::Casual::Quorrel::PowerBallView> PowerBallView;
    eng::Handle<eng::Node> DailyChallengeObject;
    eng::Handle<eng::Button> HomeButton;
    eng::Handle<Pellun::Casual::DailyChallenge::DailyChallengeMenuView> DailyChallengeMenuView;
    ENG_FIELDS(OverlayImage, Container, boostViews, Level, NormalLevelText, Info, HardLevelTag, NormalLevelTag,
               ButtonHardTag, StreakObject, StreakUnlockObj, StreakLockObj, StreakInfoButton, StreakUnlockLevelText,
               StreakText, StreakFill, StreakBall, WinSprites, OkButton, PlayButtonText, PowerBallView,
               DailyChallengeObject, HomeButton, DailyChallengeMenuView)
};

class LevelBoostersView : public PellunKit::UIView::BaseUIViewController<LevelBoostersViewRefs> {
  public:
    void Initialize() override;
    // Opens with the popup, the toggles, the level's difficulty and the streak; play shows after a short wait
    // once a booster can be chosen.
    void Show(std::any model) override;
    // Forgets the selection unless the player only stepped over to the streak's info.
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override;
    void InitializeButtons() override;

    // Uses the selected boosters, closes, and lets the level start.
    void OnPlayClicked();
    // Steps over to the streak's info, which brings this screen back with the selection kept.
    void OnStreakInfoClicked();
    // Leaves the level for the home screen; nothing is used.
    void OnHomeClicked();
    // The level header: its first word above, its number below ("LEVEL" "07").
    void SetGameplayHeader(GameplayHeaderEventData data);

  private:
    void ShowLevelInfo();
    void ShowStreak();
    void ShowPlayButton();
    // The popup gives back the height of each band that has nothing to show on this level (the power ball before
    // it unlocks and on a daily level, the streak where neither it nor the daily panel shows), so that the play
    // button follows the last band shown.
    void FitToShownBands();
    // On a normal level: the magnet's tutorial when it qualifies, else the extra time's.
    void OfferBoostTutorial();
    bool OfferBoostTutorial(LevelBoostType type, int level);

    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
    bool _isChallengeLevel = false;
    IBoostTutorialTrigger* _boostTutorialTrigger = nullptr;
    bool _closing = false;
    bool _keepSelection = false;
    // The level whose selection waits for the way back from the streak's info, or -1.
    int _heldLevel = -1;
    // The popup's full height, and what it gives back without the power ball and without the streak's band.
    float _containerHeight = 0;
    float _powerBallBand = 0;
    float _streakBand = 0;
    eng::Vector3 _playInitialScale{1, 1, 1};
    eng::Tween _playTween;
    int _showId = 0;
};
