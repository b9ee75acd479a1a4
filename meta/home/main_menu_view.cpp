/*
 * Fills the main page with what it learns over the event hub and turns its button clicks into hub
 * requests. Show sets the level, progress, play button and sub-views at once, and leaves the
 * special offer, the bank and the play button's animation to a delayed refresh that Hide cancels.
 * While registered, the page also answers the hub, for example with its chests or a coin
 * animation. Widgets are tested before use, so a layout may leave some out.
 */
#include "meta/home/main_menu_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "kit/game/level_types.h"
#include "meta/lives/game_lives_gate.h"

using Pellun::Casual::GameLives::GameLivesGate;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

// Levels count from 0 in the code and from 1 on screen, with at least two digits: 0 gives 01, 8
// gives 09, 99 gives 100.
std::string MainMenuView::LevelLabel(int levelIndex) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", levelIndex + 1);
    return text;
}

// The bar covers a hundred levels and then starts over, with minFill added so that it does not
// look empty. With minFill 0.05, index 36 gives 0.37 + 0.05 = 0.42, index 98 gives 1.04 cut to 1,
// and index 99 wraps to 0.05.
float MainMenuView::ProgressFill(int levelIndex, float minFill) {
    const float share = std::clamp(static_cast<float>((levelIndex + 1) % 100) / 100.0f, 0.0f, 1.0f);
    return std::min(1.0f, share + minFill);
}

void MainMenuView::Initialize() {
    BaseUIViewController::Initialize();
    if (_viewRefs && _viewRefs->LivesRewardView) _viewRefs->LivesRewardView->Initialize();
    if (_viewRefs && _viewRefs->DailyChallengeMenuView) _viewRefs->DailyChallengeMenuView->Initialize();
}

void MainMenuView::InitializeTexts() {
    // A first label; Show sets it again and chooses RESUME when a level is already loaded.
    if (_viewRefs && _viewRefs->TapToStartText) _viewRefs->TapToStartText->text = "PLAY";
}

void MainMenuView::InitializeButtons() {
    if (!_viewRefs) return;
    MainMenuViewRefs& refs = *_viewRefs;
    if (refs.StartButton) refs.StartButton->onClick.AddListener([this] { PlayButtonClicked(); });
    if (refs.SettingsButton) refs.SettingsButton->onClick.AddListener([this] { SettingsButtonClicked(); });
    if (refs.AddCoinButton) refs.AddCoinButton->onClick.AddListener([this] { AddCoinButtonClicked(); });
    if (refs.SpecialOfferButtonView && refs.SpecialOfferButtonView->SpeicalOfferButton)
        refs.SpecialOfferButtonView->SpeicalOfferButton->onClick.AddListener([this] { SpecialOfferButtonClicked(); });
    if (refs.BankButton) refs.BankButton->onClick.AddListener([this] { BankButtonClicked(); });
}

// This list and the one in UnregisterEvents must stay in step. SetPlayButtonAnimation and
// UpdateBankView also run from Show's delayed refresh, so they have to bear repeated calls in any
// order.
void MainMenuView::RegisterEvents() {
    EventManager::OnMainMenuAnimateCash += Bind(this, &MainMenuView::AnimateCoinsInMainMenu);
    EventManager::OnTweenStartButton += Bind(this, &MainMenuView::TweenStartButton);
    EventManager::OnShowMainMenu += Bind(this, &MainMenuView::SetPlayButtonAnimation);
    EventManager::OnLivesAnimate += Bind(this, &MainMenuView::PlayLivesAnimation);
    EventManager::OnAddChestView += Bind(this, &MainMenuView::ReturnChestView);
    EventManager::PiggyBankPurchased += Bind(this, &MainMenuView::UpdateBankView);
    EventManager::OnSetPlayButtonStatus += Bind(this, &MainMenuView::SetPlayButtonStatus);
    EventManager::OnHideLiveOpsView += Bind(this, &MainMenuView::HideLiveOpsView);
}

void MainMenuView::UnregisterEvents() {
    EventManager::OnMainMenuAnimateCash -= Bind(this, &MainMenuView::AnimateCoinsInMainMenu);
    EventManager::OnTweenStartButton -= Bind(this, &MainMenuView::TweenStartButton);
    EventManager::OnShowMainMenu -= Bind(this, &MainMenuView::SetPlayButtonAnimation);
    EventManager::OnLivesAnimate -= Bind(this, &MainMenuView::PlayLivesAnimation);
    EventManager::OnAddChestView -= Bind(this, &MainMenuView::ReturnChestView);
    EventManager::PiggyBankPurchased -= Bind(this, &MainMenuView::UpdateBankView);
    EventManager::OnSetPlayButtonStatus -= Bind(this, &MainMenuView::SetPlayButtonStatus);
    EventManager::OnHideLiveOpsView -= Bind(this, &MainMenuView::HideLiveOpsView);
}

void MainMenuView::Show(std::any model) {
    BaseUIViewController::Show(std::move(model));
    if (!_viewRefs) return;
    MainMenuViewRefs& refs = *_viewRefs;
    const int level = EventManager::DoFireGetCurrentLevelEvent();
    if (refs.LevelText) refs.LevelText->text = LevelLabel(level);
    if (refs.Progress)
        refs.Progress->fillAmount =
            ProgressFill(level, PellunKit::Configurations::Configs::ViewConfigs->MinLevelFillAmount);
    if (refs.TapToStartText)
        refs.TapToStartText->text = EventManager::DoFireGetGameAlreadyLoadedEvent() ? "RESUME" : "PLAY";
    if (refs.StartButtonStyle) refs.StartButtonStyle->SetButtonColor(::ButtonColorType::Green);
    // The hub can switch the play button off through the same method; each show starts with it on
    // again.
    SetPlayButtonStatus(true);
    if (refs.CashView) refs.CashView->Show({});
    // Asked once and used twice, so the mini view and the place of the offer buttons follow the
    // same answer.
    const bool liveOps = EventManager::DoFireCanShowLiveOpsViewEvent();
    if (liveOps && refs.MiniLiveOpsView) refs.MiniLiveOpsView->Show({});
    PlaceOffersButtons(liveOps);
    if (refs.HardTagObj) refs.HardTagObj->SetActive(EventManager::DoFireGetIsHardLevelEvent());
    if (refs.DailyChallengeMenuView) refs.DailyChallengeMenuView->Show(false);
    // A second Show within the delay would otherwise leave two refreshes pending.
    _lateRefresh.Kill();
    auto self = eng::Handle<MainMenuView>(this);
    _lateRefresh = eng::tween::DelayedCall(
        kLateRefreshDelay,
        [self] {
            // The call holds a handle, so nothing is touched if the view went away during the
            // delay.
            if (!self) return;
            if (self->_viewRefs && self->_viewRefs->SpecialOfferButtonView)
                self->_viewRefs->SpecialOfferButtonView->Show();
            self->UpdateBankView();
            self->SetPlayButtonAnimation();
        },
        true);
}

void MainMenuView::Hide() {
    BaseUIViewController::Hide();
    // A refresh still pending would bring the special offer button back after it is hidden below.
    _lateRefresh.Kill();
    if (_viewRefs && _viewRefs->CashView) _viewRefs->CashView->Hide();
    if (_viewRefs && _viewRefs->SpecialOfferButtonView) _viewRefs->SpecialOfferButtonView->Hide();
    if (_viewRefs && _viewRefs->MiniLiveOpsView) _viewRefs->MiniLiveOpsView->Hide();
    if (_viewRefs && _viewRefs->DailyChallengeMenuView) _viewRefs->DailyChallengeMenuView->Hide();
}

void MainMenuView::SetPlayButtonStatus(bool status) {
    if (_viewRefs && _viewRefs->StartButton) _viewRefs->StartButton->SetInteractable(status);
}

// The offer buttons move back to their default place, as in a Show without live ops.
void MainMenuView::HideLiveOpsView() {
    if (_viewRefs && _viewRefs->MiniLiveOpsView) _viewRefs->MiniLiveOpsView->Hide();
    PlaceOffersButtons(false);
}

void MainMenuView::PlaceOffersButtons(bool liveOpsShown) {
    if (!_viewRefs || !_viewRefs->OffersButtonsContainer) return;
    const ViewConfig& config = *PellunKit::Configurations::Configs::ViewConfigs;
    // A reference, so writing y moves the container itself; x stays as laid out.
    eng::Vector2& place = _viewRefs->OffersButtonsContainer->Rect().anchoredPosition;
    place.y =
        liveOpsShown ? config.SpecialOffersContainerLiveOpsPosition : config.SpecialOffersContainerDefaultPosition;
}

void MainMenuView::PlayButtonClicked() {
    // The feedback comes before the lives check, so a refused tap is still felt while the menu
    // stays open.
    PlayButtonImpact();
    // A level in progress is resumed whatever the lives; a new one needs a life when lives are being spent.
    if (!EventManager::DoFireGetGameAlreadyLoadedEvent() && !GameLivesGate::CanPlay(1, false)) return;
    // The hide request names no view, so it goes out before the load; a screen opened by the load
    // could otherwise be the one it hides.
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireLoadGameEvent(LevelType::Normal);
}

void MainMenuView::SettingsButtonClicked() {
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Settings, true));
    PlayButtonImpact();
}

void MainMenuView::SpecialOfferButtonClicked() {
    EventManager::DoFireShowSpecialOfferEvent(false);
    PlayButtonImpact();
}

void MainMenuView::BankButtonClicked() {
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Bank));
    PlayButtonImpact();
}

void MainMenuView::UpdateBankView() {
    if (!_viewRefs) return;
    MainMenuViewRefs& refs = *_viewRefs;
    const int unlock = PellunKit::Configurations::Configs::GameConfigs->BankUnlockLevel;
    // The unlock level counts from 1 like the label: with 10 configured, level index 9 is the
    // first to show the button.
    if (refs.BankButton) refs.BankButton->GetNode().SetActive(EventManager::DoFireGetCurrentLevelEvent() + 1 >= unlock);
    const bool canCrack = EventManager::DoFireCanCrackPiggyBankEvent();
    if (refs.PiggyBankButtonAnimator) refs.PiggyBankButtonAnimator->SetBool(CanPurchaseAnimatorHash, canCrack);
    if (refs.BankCoinsObj) refs.BankCoinsObj->SetActive(canCrack);
    if (refs.BankCoinsText) {
        const double coins = PellunKit::Currency::CurrencyManager::GetCurrency(PellunKit::Currency::Currency::BankCash);
        char text[32];
        // Rounding down first keeps a part coin from showing as a whole one: 99.9 prints 99, where
        // the format alone would give 100. Adding 0.0 turns a negative zero into a plain 0.
        std::snprintf(text, sizeof text, "%.0f", std::floor(coins) + 0.0);
        refs.BankCoinsText->text = text;
    }
}

void MainMenuView::AddCoinButtonClicked() {
    ShowMarket();
    PlayButtonImpact();
}

void MainMenuView::StoreButtonClicked() { ShowMarket(); }

// This page holds no reference to the strip it sits in, so it asks for panel 0 over the hub, where
// GameMenuView::ShowGameMenuView listens.
void MainMenuView::ShowMarket() { EventManager::DoFireShowGameMenuViewEvent(0); }

// Passes on the cash view's own result; without a cash view the model is dropped and the answer is
// false.
bool MainMenuView::AnimateCoinsInMainMenu(AnimateCashModel model) {
    if (!_viewRefs || !_viewRefs->CashView) return false;
    return _viewRefs->CashView->OnAnimateCash(std::move(model));
}

void MainMenuView::TweenStartButton() {
    if (!_viewRefs || !_viewRefs->StartButton) return;
    eng::Node* button = &_viewRefs->StartButton->GetNode();
    // An earlier punch may be stopped in mid-swing, so the scale goes back to 1 before the new one
    // starts; otherwise quick repeats would build on a distorted size.
    eng::tween::Kill(button);
    button->SetLocalScale(1);
    eng::Handle<eng::Node> h(button);
    eng::tween::PunchScale(button, eng::Vector3(kPunchScale), kPunchTime, 3, 1).OnComplete([h] {
        if (h) h->SetLocalScale(1);
    });
    if (_viewRefs->SplashParticles) _viewRefs->SplashParticles->Play();
}

void MainMenuView::SetPlayButtonAnimation() {
    if (!_viewRefs) return;
    MainMenuViewRefs& refs = *_viewRefs;
    if (refs.StartButton) refs.StartButton->GetNode().SetLocalScale(1);
    // One full chest of either kind is enough to choose the inactive trigger; an absent chest
    // counts as not full.
    const bool chestFull =
        (refs.LevelChest && refs.LevelChest->IsChestFull()) || (refs.StarChest && refs.StarChest->IsChestFull());
    if (refs.StartButtonAnimator) refs.StartButtonAnimator->SetTrigger(chestFull ? PlayInactiveHash : PlayDefaultHash);
}

void MainMenuView::PlayLivesAnimation(int count) {
    // The count is dropped unless the hub reports a purchased life.
    if (!EventManager::DoFireIsLifePurchasedEvent()) return;
    if (_viewRefs && _viewRefs->LivesRewardView) _viewRefs->LivesRewardView->Show(count);
}

// Any other chest type, or a page without its references, gives a default struct, so a caller has
// to test the chest before using it.
ChestViewStruct MainMenuView::ReturnChestView(ChestType type) {
    if (!_viewRefs) return {};
    if (type == ChestType::Level) return ChestViewStruct{_viewRefs->LevelChest};
    if (type == ChestType::Star) return ChestViewStruct{_viewRefs->StarChest};
    return {};
}
