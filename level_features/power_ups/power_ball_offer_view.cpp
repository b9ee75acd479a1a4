/*
 * Shows the power ball offer with a pop-in animation and a single wired button. Declining does not
 * end the request: it hides this screen and then fires the same event as the Get button on the
 * pre-level block, which carries the request on.
 */
#include "level_features/power_ups/power_ball_offer_view.h"

#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::UIView::ViewAnimationController;

void PowerBallOfferView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    _viewAnimController =
        std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->Overlay.Get());
}

void PowerBallOfferView::InitializeTexts() {
    if (_viewRefs && _viewRefs->HeaderText) _viewRefs->HeaderText->SetText("POWER BALL");
}

void PowerBallOfferView::InitializeButtons() {
    if (_viewRefs && _viewRefs->DeclineButton)
        _viewRefs->DeclineButton->onClick.AddListener([this] { DeclineClicked(); });
}

void PowerBallOfferView::Show(std::any model) {
    BaseUIViewController::Show(std::move(model));
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0.7f), 0.3f, eng::Ease::OutBack);
}

void PowerBallOfferView::DeclineClicked() {
    PlayButtonImpact();
    // Hidden first, so the offer is already asked to close when the click event starts what comes
    // next.
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireGetPowerBallClickedEvent();
}

}  // namespace Pellun::Casual::Quorrel
