#pragma once
// The booster purchase screen: a coin page (a pack of one booster kind for coins) and, once the player closes it, a
// video page (a few of the same kind for a rewarded video, within the kind's daily limit). Closing the video page
// closes the screen and shows the current special offer. For the in-level kinds it holds the gameplay while shown.
#include <any>
#include <memory>
#include <vector>

#include "economy/cash/cash_view.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/config/zandrill_records.h"
#include "kit/ui/base_ui_view_controller.h"
#include "level_features/daily_limits/daily_limit_consumption.h"

class BuyLevelBoosterViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Text> HeaderText;
    eng::Handle<eng::Text> DescriptionText;
    eng::Handle<eng::Text> PriceText;
    eng::Handle<eng::Text> FreeTextOnRV;
    eng::Handle<eng::Text> RemainingLimitText;
    eng::Handle<eng::Text> TimerTextOnGrayedRV;
    eng::Handle<eng::Text> NextTextOnGrayedRV;
    eng::Handle<eng::Image> BoostImage;
    std::vector<eng::Handle<eng::Image>> BoostParticlesImage;
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Node> HeaderObject;
    eng::Handle<eng::Node> CoinGroup;
    eng::Handle<eng::Node> AdGroup;
    eng::Handle<eng::Button> BuyButton;
    eng::Handle<eng::Button> WatchAdButton;
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Node> ActiveRvButton;       // the video button while a video may be watched
    eng::Handle<eng::Node> InActiveCloseButton;  // its greyed stand-in with the refill countdown
    eng::Handle<Pellun::Casual::Cash::CashView> CashView;
    ENG_FIELDS(HeaderText, DescriptionText, PriceText, FreeTextOnRV, RemainingLimitText, TimerTextOnGrayedRV,
               NextTextOnGrayedRV, BoostImage, BoostParticlesImage, Container, HeaderObject, CoinGroup, AdGroup,
               BuyButton, WatchAdButton, CloseButton, ActiveRvButton, InActiveCloseButton, CashView)
};

class BuyLevelBoosterView : public PellunKit::UIView::BaseUIViewController<BuyLevelBoosterViewRefs>,
                            public IDailyLimitConsumption {
  public:
    void Initialize() override;
    // Opens on the coin page of the kind of the model (a LevelBoostModel, or a pointer to one).
    void Show(std::any model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override;
    void InitializeButtons() override;

    void OnBuyButtonClicked();
    void OnWatchAdButtonClicked();
    // The coin page turns into the video page; the video page closes the screen for the special offer.
    void OnCloseButtonClicked();

    IDailyLimit* GetDailyLimit() override { return &_model; }
    void UpdateRemainingLimitedItems(int remainingItems) override;
    void UpdateRefillTimer(int remainingTime) override;
    void UpdateLimitedButtonState(bool state) override;

    bool IsVideoPageShown() const { return _isAdPageShown; }
    // True while the screen keeps the level it opened over stopped.
    bool IsHoldingPlay() const { return _paused; }

  private:
    void LoadSprites();
    void Pulse(std::function<void()> done = {});
    void ShowAdPage();
    void LevelBoostPurchasedOnRV();
    void OpenSpecialOffer();

    LevelBoostModel _model;
    bool _pausesGameplay = false;
    bool _paused = false;
    bool _isAdPageShown = false;
    int _showCount = 0;
    eng::Sequence _scaleSequence;
    std::unique_ptr<Pellun::Casual::Quorrel::DailyLimitConsumption> _dailyLimitConsumption;
};
