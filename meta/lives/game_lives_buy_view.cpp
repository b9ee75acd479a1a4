/*
 * Offers lives through a refill or a rewarded video and announces the number bought when it hides.
 * Show chooses the offers from the lives left and the refill's cost. Both routes set the purchased
 * count before they fire the event that adds the lives, because adding them can hide this popup,
 * and Hide reads and then clears that count. The lives themselves are kept by the controller,
 * which is reached through events.
 */
#include "meta/lives/game_lives_buy_view.h"

#include "meta/lives/game_lives_controller.h"

#include <algorithm>
#include <string>

#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::GameLives {

using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;
using PellunKit::UIView::ViewAnimationController;
using PellunKit::UIView::Views;

void GameLivesBuyView::Initialize() {
    BaseUIViewController::Initialize();
    if (_viewRefs) {
        // Without this controller the popup still works: Show skips the entrance and closing hides
        // it at once.
        _viewAnimController =
            std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->Overlay.Get());
    }
}

void GameLivesBuyView::InitializeButtons() {
    if (!_viewRefs) return;
    GameLivesBuyViewRefs& refs = *_viewRefs;
    if (refs.CloseButton) refs.CloseButton->onClick.AddListener([this] { OnCloseClicked(); });
    if (refs.BuyButton) refs.BuyButton->onClick.AddListener([this] { OnRefillClicked(); });
    if (refs.RvButton) refs.RvButton->onClick.AddListener([this] { OnVideoClicked(); });
}

void GameLivesBuyView::InitializeTexts() {
    if (!_viewRefs) return;
    UpdatePrice();
    if (_viewRefs->RvText) _viewRefs->RvText->text = "FREE";
    if (_viewRefs->Heading) _viewRefs->Heading->text = "Get More Lives";
}

void GameLivesBuyView::RegisterEvents() {
    // Answered from the first show on and kept after hiding: the screens below ask during the hide's
    // announcement.
    if (_answering) return;
    // Not reset on hiding, so registering again at a later show adds no second handler, and
    // OnDestroy knows whether there is one to remove.
    _answering = true;
    EventManager::OnIsLifePurchased += Bind(this, &GameLivesBuyView::OnIsLifePurchased);
    EventManager::OnGetPurchasedLivesCount += Bind(this, &GameLivesBuyView::OnGetPurchasedLivesCount);
}

void GameLivesBuyView::OnDestroy() {
    if (!_answering) return;
    EventManager::OnIsLifePurchased -= Bind(this, &GameLivesBuyView::OnIsLifePurchased);
    EventManager::OnGetPurchasedLivesCount -= Bind(this, &GameLivesBuyView::OnGetPurchasedLivesCount);
}

void GameLivesBuyView::UpdatePrice() {
    if (!_viewRefs) return;
    const int cost = EventManager::DoFireGetRefillLivesCostEvent();
    // A cost of 0 means that a free refill is left, so the coin picture goes and the word takes
    // the number's place.
    if (eng::Node* coin = _viewRefs->Coin.Get()) coin->SetActive(cost != 0);
    if (_viewRefs->LifeCost) _viewRefs->LifeCost->text = cost == 0 ? "FREE" : std::to_string(cost);
}

void GameLivesBuyView::Show(std::any model) {
    BaseUIViewController::Show(model);
    if (!_viewRefs) return;
    GameLivesBuyViewRefs& refs = *_viewRefs;
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0.7f, 0.7f, 0.7f), 0.3f, eng::Ease::OutBack);
    // A missing model or one of another type gives null here and counts as not paused.
    const bool* pausedModel = std::any_cast<bool>(&model);
    const bool paused = pausedModel && *pausedModel;
    // From the pause screen the restart about to happen costs one of the lives shown.
    int lives = EventManager::DoFireGetCurrentGameLivesEvent() - (paused ? 1 : 0);
    // Opened from the pause screen, 3 lives show as 2, and 0 would show as -1 without the lower
    // bound.
    lives = std::clamp(lives, 0, GameLivesController::MaxLives());
    UpdatePrice();
    const int cost = EventManager::DoFireGetRefillLivesCostEvent();
    if (refs.LivesText) refs.LivesText->text = std::to_string(lives);
    // With lives left only the video is offered. At 0 with a price both buttons show; at 0 with a
    // free refill, the refill and the gift text. The reduced number decides, so a paused player's
    // last life counts as none.
    if (refs.BuyButton) refs.BuyButton->GetNode().SetActive(lives <= 0);
    if (refs.RvButton) refs.RvButton->GetNode().SetActive(lives > 0 || cost != 0);
    if (refs.GiftText) refs.GiftText->GetNode().SetActive(lives <= 0 && cost == 0);
}

void GameLivesBuyView::Hide() {
    BaseUIViewController::Hide();
    // This view answers the count itself through its own handler, so the reset has to wait until
    // the announcement is over. Closing without a purchase announces 0.
    EventManager::DoFireAnimateLivesEvent(EventManager::DoFireGetPurchasedLivesCount());
    _isLifePurchased = false;
    _purchasedLivesCount = 0;
}

void GameLivesBuyView::OnRefillClicked() {
    if (_viewAnimController && _viewAnimController->IsClosing()) return;
    // A refill the player cannot pay for sends them to the shop and buys nothing.
    if (CurrencyManager::HasSufficientCurrency(Currency::Cash, EventManager::DoFireGetRefillLivesCostEvent())) {
        _isLifePurchased = true;
        _purchasedLivesCount = GameLivesController::MaxLives();
    }
    // Fired after the count is set: once the lives are full the controller asks for this popup to
    // be hidden, and Hide must find the count in place.
    EventManager::DoFirePurchaseRefillLivesEvent();
    // Using the last free refill changes the cost from 0 to the configured price.
    UpdatePrice();
    PlayButtonImpact();
}

void GameLivesBuyView::OnVideoClicked() {
    if (_viewAnimController && _viewAnimController->IsClosing()) return;
    PlayButtonImpact();
    _isLifePurchased = true;
    // The ad may end after this view is destroyed; the handle then gives null and the result is
    // dropped.
    eng::Handle<GameLivesBuyView> self(this);
    EventManager::DoFireShowAdEvent(AdEventData(
        Ads::AdType::RewardedVideo, "free_life",
        [self](bool rewarded) {
            if (GameLivesBuyView* view = self.Get()) view->OnVideoResult(rewarded);
        },
        Ads::InterstitialType::Menu, true, false, false));
}

void GameLivesBuyView::OnVideoResult(bool rewarded) {
    if (!rewarded) return;
    _purchasedLivesCount = 1;
    EventManager::DoFireAddLivesEvent(1);
    // Needed because the controller hides the popup only when the added life reaches the maximum.
    EventManager::DoFireHideViewEvent(Views::GameLivesBuyView);
}

void GameLivesBuyView::OnCloseClicked() {
    // The hide event below names no view, so a second tap during the closing animation could hide
    // the screen beneath as well.
    if (_viewAnimController && _viewAnimController->IsClosing()) return;
    if (_viewAnimController) {
        _viewAnimController->MoveOut([] { EventManager::DoFireHideViewEvent(); }, 0.2f, eng::Ease::InBack);
    } else {
        EventManager::DoFireHideViewEvent();
    }
    PlayButtonImpact();
}

}  // namespace Pellun::Casual::GameLives
