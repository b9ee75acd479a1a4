/*
 * Drives the offer screen that trades a rewarded video for an extra tray slot. Showing it pauses
 * the gameplay and hiding it resumes it, so the two calls have to stay paired. The buttons only
 * fire events: the purchase event reaches MiniTrayStoreController, which asks for the video, saves
 * the slot once it is watched and then has this screen closed.
 */
#include "level_features/mini_tray/mini_tray_offer_view.h"

#include "kit/config/text_constants.h"
#include "kit/events/event_manager.h"

using PellunKit::UIView::ViewAnimationController;

void MiniTrayOfferView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    _viewAnimController =
        std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->Overlay.Get());
}

void MiniTrayOfferView::InitializeTexts() {
    if (_viewRefs && _viewRefs->HeaderText) _viewRefs->HeaderText->SetText(TextConstants::MiniTray);
}

void MiniTrayOfferView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->RvPurchaseButton)
        _viewRefs->RvPurchaseButton->onClick.AddListener([this] { OnRvPurchaseClicked(); });
    if (_viewRefs->NoThanksButton) _viewRefs->NoThanksButton->onClick.AddListener([this] { OnNoThanksClicked(); });
}

void MiniTrayOfferView::Show(std::any model) {
    BaseUIViewController::Show(std::move(model));
    if (_viewRefs && _viewRefs->RvGroup) _viewRefs->RvGroup->SetActive(true);
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0.7f), 0.3f, eng::Ease::OutBack);
    EventManager::DoFirePauseGameplayEvent();
}

void MiniTrayOfferView::Hide() {
    BaseUIViewController::Hide();
    EventManager::DoFireResumeGameplayEvent();
}

void MiniTrayOfferView::OnRvPurchaseClicked() {
    PlayButtonImpact();
    // Nothing is hidden here, so a video that is not watched leaves the offer open and the player
    // can still press either button.
    EventManager::DoFirePurchaseMiniTrayThroughRVEvent();
}

void MiniTrayOfferView::OnNoThanksClicked() {
    PlayButtonImpact();
    EventManager::DoFireHideViewEvent();
}
