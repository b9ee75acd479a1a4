/*
 * Runs the rate-us popup from its opening animation to its hide event. Initialize builds the
 * animation controller that Show, both click handlers and MoveOut share; each of them also works
 * without it, just without animation. Both buttons end in MoveOut, and the rate button opens the
 * store page first.
 */
#include "meta/prompts/rate_us_view.h"

#include "engine/app/application.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"

namespace Pellun::Casual::Prompts {

using PellunKit::Configurations::Configs;
using PellunKit::UIView::ViewAnimationController;
using PellunKit::UIView::Views;

void RateUsView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    _viewAnimationController =
        std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->Overlay.Get());
}

void RateUsView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->RateButton) _viewRefs->RateButton->onClick.AddListener([this] { RateButtonClicked(); });
    if (_viewRefs->CloseButton) _viewRefs->CloseButton->onClick.AddListener([this] { CloseButtonClicked(); });
}

void RateUsView::Show(std::any model) {
    BaseUIViewController::Show(std::move(model));
    if (_viewAnimationController) _viewAnimationController->MoveIn(eng::Vector3(0.7f), 0.3f, eng::Ease::OutBack);
}

void RateUsView::RateButtonClicked() {
    // A closing popup takes no more taps, so the page cannot open twice.
    if (_viewAnimationController && _viewAnimationController->IsClosing()) return;
    ShowRateUs();
    MoveOut();
    PlayButtonImpact();
}

void RateUsView::CloseButtonClicked() {
    // Until the closing animation ends, a further tap would start a second MoveOut with a second
    // hide event.
    if (_viewAnimationController && _viewAnimationController->IsClosing()) return;
    MoveOut();
    PlayButtonImpact();
}

void RateUsView::ShowRateUs() {
    const std::string& address = Configs::AppConfigs->RateUsAddress;
    if (!address.empty()) eng::Application::OpenURL(address);
}

void RateUsView::MoveOut() {
    // The callback captures nothing, so it needs nothing from this view when the animation calls
    // it later; without a controller it runs at once.
    auto hide = [] { EventManager::DoFireHideViewEvent(Views::RateUsView); };
    if (_viewAnimationController)
        _viewAnimationController->MoveOut(hide, 0.2f, eng::Ease::InBack);
    else
        hide();
}

}  // namespace Pellun::Casual::Prompts
