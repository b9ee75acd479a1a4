#pragma once
// The main panel of the home screen: the play button, which starts the next level (or resumes the one left in
// progress), with the level number and the progress towards the next hundred, the hard-level tag, the coin
// counter, the settings button, the special offer button, the piggy bank's button, the two chests and the lives
// widget with its lives-gained animation, the daily puzzle's teaser and the bar of the collection event that runs.
// While the home screen is shown it is the home screen's coin counter for gains given there, and it punches the
// play button on request.
#include "economy/cash/cash_view.h"
#include "economy/offers/special_offer_button_view.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/game/meta_records.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/button_style.h"
#include "meta/chests/chest_view.h"
#include "meta/daily_challenge/daily_challenge_menu_view.h"
#include "meta/live_ops/mini_live_ops_view.h"
#include "meta/lives/lives_reward_view.h"

class MainMenuViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Text> TapToStartText;  // the play button's label
    eng::Handle<eng::Text> LevelText;
    eng::Handle<eng::ParticleSystem> SplashParticles;  // played with the play button's punch
    eng::Handle<Pellun::Casual::UI::Utilities::ButtonStyle> StartButtonStyle;
    eng::Handle<eng::Node> HardTagObj;
    eng::Handle<Pellun::Casual::Cash::CashView> CashView;
    eng::Handle<eng::Image> Progress;  // a filled image
    eng::Handle<eng::Button> SettingsButton;
    eng::Handle<eng::Button> StartButton;
    // "Default" calls the player to the play button, "Inactive" stills it while a full chest calls instead.
    eng::Handle<eng::Animator> StartButtonAnimator;
    eng::Handle<eng::Button> AddCoinButton;  // the coin counter's plus: goes to the shop panel
    eng::Handle<Pellun::Casual::GameLives::LivesRewardView> LivesRewardView;
    eng::Handle<Pellun::Casual::Market::SpecialOfferButtonView> SpecialOfferButtonView;
    eng::Handle<::ChestView> StarChest;
    eng::Handle<::ChestView> LevelChest;
    eng::Handle<eng::Button> BankButton;                 // opens the piggy bank, from its unlock level on
    eng::Handle<eng::Animator> PiggyBankButtonAnimator;  // "CanPurchase" while the piggy may be cracked
    eng::Handle<eng::Node> BankCoinsObj;                 // the piggy's coins, shown while it may be cracked
    eng::Handle<eng::Text> BankCoinsText;
    eng::Handle<::MiniLiveOpsView> MiniLiveOpsView;  // the event bar, shown while an event runs
    eng::Handle<eng::Node> OffersButtonsContainer;   // holds the offer button; it moves down below the event bar
    eng::Handle<Pellun::Casual::DailyChallenge::DailyChallengeMenuView> DailyChallengeMenuView;  // the teaser
    ENG_FIELDS(TapToStartText, LevelText, SplashParticles, StartButtonStyle, HardTagObj, CashView, Progress,
               SettingsButton, StartButton, StartButtonAnimator, AddCoinButton, LivesRewardView, SpecialOfferButtonView,
               StarChest, LevelChest, BankButton, PiggyBankButtonAnimator, BankCoinsObj, BankCoinsText, MiniLiveOpsView,
               OffersButtonsContainer, DailyChallengeMenuView)
};

class MainMenuView : public PellunKit::UIView::BaseUIViewController<MainMenuViewRefs> {
  public:
    static inline const int CanPurchaseAnimatorHash = eng::Animator::StringToHash("CanPurchase");
    static inline const int PlayDefaultHash = eng::Animator::StringToHash("Default");
    static inline const int PlayInactiveHash = eng::Animator::StringToHash("Inactive");
    // The play button's punch: 20 % over 0.15 s.
    static constexpr float kPunchScale = 0.2f;
    static constexpr float kPunchTime = 0.15f;
    // What the panel refreshes a moment after it shows, in seconds of real time.
    static constexpr float kLateRefreshDelay = 0.1f;

    void Show(std::any model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override;
    void InitializeButtons() override;
    void Initialize() override;

    // Starts the next level, or the one in progress; with no level in progress and no life to play, the lives
    // popup opens instead (unless lives are switched off or unlimited: then the level starts).
    void PlayButtonClicked();
    void SettingsButtonClicked();
    // Opens the current special offer.
    void SpecialOfferButtonClicked();
    // Opens the piggy bank popup.
    void BankButtonClicked();
    // The piggy button: shown from the bank's unlock level on, calling out while the piggy may be cracked.
    void UpdateBankView();
    // Goes to the shop panel.
    void AddCoinButtonClicked();
    void StoreButtonClicked();
    void ShowMarket();
    // Hands a coin gain to the panel's own counter; answers true.
    bool AnimateCoinsInMainMenu(AnimateCashModel model);
    // Punches the play button and splashes.
    void TweenStartButton();
    // The play button back at its size; it calls the player unless a full chest should be opened first.
    void SetPlayButtonAnimation();
    // Lets the play button be pressed or not (off while an event's reward waits to be claimed).
    void SetPlayButtonStatus(bool status);
    // Hides the event bar (the event that took over does not run today).
    void HideLiveOpsView();
    // Flies the bought lives into the lives widget.
    void PlayLivesAnimation(int count);
    // The chest widget of a kind, for the chests' owner.
    ChestViewStruct ReturnChestView(ChestType type);

    // The level number as the panel shows it: two digits at least, 1-based.
    static std::string LevelLabel(int levelIndex);
    // The progress bar's fill for a 0-based level index.
    static float ProgressFill(int levelIndex, float minFill);

  private:
    // Moves the offer button below the event bar while the bar shows, back up while it does not.
    void PlaceOffersButtons(bool liveOpsShown);

    eng::Tween _lateRefresh;
};
