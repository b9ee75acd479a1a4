/*
 * Runs the sale of one booster kind from the model that Show reads into _model. Taps on the buy
 * and video buttons only send a purchase request through EventManager; nothing here takes coins or
 * grants a booster. The video button's state flows the other way: DailyLimitConsumption asks for
 * the limit of _model and answers through the three Update methods. A single tween sequence plays
 * both the pulses and the page turn, and while it is active the close button is locked. Hide ends
 * what Show began: the tween, the countdown and the gameplay pause.
 */
#include "level_features/boosters/purchase/buy_level_booster_view.h"

#include <fmt/format.h>

#include "economy/offers/offer_interfaces.h"
#include "engine/tweens/tweens.h"
#include "kit/config/text_constants.h"
#include "kit/events/event_manager.h"
#include "kit/util/utility.h"
#include "level_features/boosters/boost_screens.h"

using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

void BuyLevelBoosterView::Initialize() {
    BaseUIViewController::Initialize();
    // The screen is passed twice in two roles: as the component that runs the countdown and as the
    // interface that is told the results.
    _dailyLimitConsumption = std::make_unique<Pellun::Casual::Quorrel::DailyLimitConsumption>(
        eng::Handle<eng::Component>(this), static_cast<IDailyLimitConsumption*>(this));
}

void BuyLevelBoosterView::InitializeTexts() {
    if (!_viewRefs) return;
    if (_viewRefs->NextTextOnGrayedRV) _viewRefs->NextTextOnGrayedRV->SetText(TextConstants::NextIn);
    if (_viewRefs->FreeTextOnRV) _viewRefs->FreeTextOnRV->SetText("FREE");
}

void BuyLevelBoosterView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->BuyButton) _viewRefs->BuyButton->onClick.AddListener([this] { OnBuyButtonClicked(); });
    if (_viewRefs->WatchAdButton) _viewRefs->WatchAdButton->onClick.AddListener([this] { OnWatchAdButtonClicked(); });
    if (_viewRefs->CloseButton) _viewRefs->CloseButton->onClick.AddListener([this] { OnCloseButtonClicked(); });
}

void BuyLevelBoosterView::RegisterEvents() {
    EventManager::OnLevelBoostPurchasedOnRV += Bind(this, &BuyLevelBoosterView::LevelBoostPurchasedOnRV);
}

void BuyLevelBoosterView::UnregisterEvents() {
    EventManager::OnLevelBoostPurchasedOnRV -= Bind(this, &BuyLevelBoosterView::LevelBoostPurchasedOnRV);
}

void BuyLevelBoosterView::Show(std::any model) {
    // Read before the next line moves the model away. The daily limit check below also depends on
    // it, since GetDailyLimit hands out a pointer to _model.
    ReadBoostModel(model, _model);
    BaseUIViewController::Show(std::move(model));
    // Marks this opening, so that sprite loads begun by an earlier one can be told apart in
    // LoadSprites.
    ++_showCount;
    _isAdPageShown = false;
    _pausesGameplay = _model.Type == LevelBoostType::Hint || _model.Type == LevelBoostType::Freeze;
    if (_viewRefs) {
        BuyLevelBoosterViewRefs& refs = *_viewRefs;
        if (refs.HeaderText)
            refs.HeaderText->SetText(
                fmt::format("<color=#DDBE3F>{0}</color> {1}S", _model.RewardAmountOnPurchase, _model.BoostHeader));
        if (refs.DescriptionText) refs.DescriptionText->SetText(_model.BoostDescription);
        if (refs.PriceText) refs.PriceText->SetText(fmt::format("{0}", _model.Price));
        LoadSprites();
        if (refs.HeaderObject) refs.HeaderObject->SetActive(true);
        if (refs.CoinGroup) refs.CoinGroup->SetActive(true);
        if (refs.AdGroup) refs.AdGroup->SetActive(false);
        // A page turn cut short by Hide can leave the container at any scale down to 0, so each
        // opening starts from full size.
        if (refs.Container) refs.Container->SetLocalScale(1);
        if (refs.CashView) refs.CashView->Show({});
        Pulse();
    }
    if (_dailyLimitConsumption) _dailyLimitConsumption->Show();
    // _paused lets a second Show without a Hide between them send no second pause, so each pause
    // is matched by one resume.
    if (_pausesGameplay && !_paused) {
        _paused = true;
        EventManager::DoFirePauseGameplayEvent();
    }
}

void BuyLevelBoosterView::Hide() {
    _scaleSequence.Kill();
    BaseUIViewController::Hide();
    if (_dailyLimitConsumption) _dailyLimitConsumption->Hide();
    if (_viewRefs && _viewRefs->CashView) _viewRefs->CashView->Hide();
    if (_paused) {
        _paused = false;
        EventManager::DoFireResumeGameplayEvent();
    }
}

void BuyLevelBoosterView::LoadSprites() {
    const int show = _showCount;
    eng::Handle<BuyLevelBoosterView> self(this);
    // The check passed along holds only while the screen exists and has not been shown again.
    // Sprites requested in opening 1 are out of date once the count reaches 2, when the images
    // belong to another model.
    LoadBoostSprites(_model, _viewRefs->BoostImage, _viewRefs->BoostParticlesImage,
                     [self, show] { return self && self->_showCount == show; });
}

// Grows the container to 1.2 and back in 0.2 seconds, then calls `done`. Without a container there
// is nothing to animate, so `done` runs at once and the caller's next step still happens.
void BuyLevelBoosterView::Pulse(std::function<void()> done) {
    eng::Node* container = _viewRefs ? _viewRefs->Container.Get() : nullptr;
    if (!container) {
        if (done) done();
        return;
    }
    _scaleSequence.Kill();
    container->SetLocalScale(1);
    _scaleSequence = eng::tween::Sequence()
                         .Append(eng::tween::Scale(container, 1.2f, 0.1f).Ease(eng::Ease::Linear))
                         .Append(eng::tween::Scale(container, 1.0f, 0.1f).Ease(eng::Ease::Linear));
    if (done) _scaleSequence.OnComplete(std::move(done));
}

void BuyLevelBoosterView::OnBuyButtonClicked() {
    PlayButtonImpact();
    EventManager::DoFireBuyLevelBoostEvent(
        PellunKit::Events::LevelBoostPurchaseEventData(_model.Type, BoostPurchaseType::Currency, _model.Placement));
}

void BuyLevelBoosterView::OnWatchAdButtonClicked() {
    // CanConsume is the answer of the last limit check. The tap itself uses up nothing; the use is
    // counted in LevelBoostPurchasedOnRV.
    if (!_dailyLimitConsumption || !_dailyLimitConsumption->CanConsume) return;
    PlayButtonImpact();
    EventManager::DoFireBuyLevelBoostEvent(
        PellunKit::Events::LevelBoostPurchaseEventData(_model.Type, BoostPurchaseType::RewardedAd, _model.Placement));
}

void BuyLevelBoosterView::OnCloseButtonClicked() {
    // This also drops taps during the 0.2 second opening pulse. _isAdPageShown changes only in the
    // middle of the turn, so without this a second tap would begin the turn again.
    if (_scaleSequence.IsActive()) return;  // a page is still turning
    PlayButtonImpact();
    if (!_isAdPageShown) {
        eng::Node* container = _viewRefs ? _viewRefs->Container.Get() : nullptr;
        if (!container) return ShowAdPage();
        eng::Handle<BuyLevelBoosterView> self(this);
        // The turn takes 0.5 seconds: shrink for 0.2, wait 0.1, grow for 0.2. The pages are
        // swapped at 0.2, when the container has scale 0 and the change can't be seen.
        _scaleSequence = eng::tween::Sequence()
                             .Append(eng::tween::Scale(container, 0.0f, 0.2f).Ease(eng::Ease::InBack))
                             .AppendCallback([self] {
                                 if (self) self->ShowAdPage();
                             })
                             .AppendInterval(0.1f)
                             .Append(eng::tween::Scale(container, 1.0f, 0.2f).Ease(eng::Ease::OutBack));
        return;
    }
    eng::Handle<BuyLevelBoosterView> self(this);
    Pulse([self] {
        if (self) self->OpenSpecialOffer();
    });
}

void BuyLevelBoosterView::ShowAdPage() {
    if (!_viewRefs) return;
    BuyLevelBoosterViewRefs& refs = *_viewRefs;
    if (refs.HeaderObject) refs.HeaderObject->SetActive(false);
    _isAdPageShown = true;
    if (refs.HeaderText)
        refs.HeaderText->SetText(
            fmt::format("<color=#DDBE3F>{0}</color> {1}", _model.RewardAmountOnAd, _model.BoostHeader));
    if (refs.CoinGroup) refs.CoinGroup->SetActive(false);
    if (refs.AdGroup) refs.AdGroup->SetActive(true);
    if (refs.HeaderObject) refs.HeaderObject->SetActive(true);
}

void BuyLevelBoosterView::OpenSpecialOffer() {
    // Taken from _pausesGameplay because Hide clears _paused, while this one keeps its value until
    // the next Show. It tells the offer screen whether this booster kind holds the level.
    const bool paused = _pausesGameplay;
    EventManager::DoFireHideViewEvent(Views::BuyLevelBooster);
    // With every offer granted there is none to show.
    IOffer* offer = EventManager::DoFireGetCurrentOfferModelEvent().Model;
    if (!offer || !offer->iOfferItemData().OfferItemData()) return;
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::SpecialOffer, SpecialOfferViewData{offer, paused}));
}

void BuyLevelBoosterView::LevelBoostPurchasedOnRV() {
    // Counts the use first and then checks the limit again, which refreshes the number left or
    // greys the button and starts the countdown.
    if (_dailyLimitConsumption) _dailyLimitConsumption->DailyItemConsumed();
}

void BuyLevelBoosterView::UpdateRemainingLimitedItems(int remainingItems) {
    // fmt::runtime skips the compile-time check of the pattern, so a malformed ItemsLeft text
    // would throw here when the number is shown.
    if (_viewRefs && _viewRefs->RemainingLimitText)
        _viewRefs->RemainingLimitText->SetText(fmt::format(fmt::runtime(TextConstants::ItemsLeft), remainingItems));
}

void BuyLevelBoosterView::UpdateRefillTimer(int remainingTime) {
    if (_viewRefs && _viewRefs->TimerTextOnGrayedRV)
        _viewRefs->TimerTextOnGrayedRV->SetText(Utility::ConvertToHoursFormat(remainingTime));
}

// Called at the end of each limit check. The two nodes get opposite states, so one replaces the
// other.
void BuyLevelBoosterView::UpdateLimitedButtonState(bool state) {
    if (!_viewRefs) return;
    if (_viewRefs->ActiveRvButton) _viewRefs->ActiveRvButton->SetActive(state);
    if (_viewRefs->InActiveCloseButton) _viewRefs->InActiveCloseButton->SetActive(!state);
}
