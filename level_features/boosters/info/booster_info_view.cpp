/*
 * Fills the popup from the booster model, stops the clock and plays the opening; claim and close
 * both run the same way out. That way out animates the container, then asks for the view to be
 * hidden through an event, while the purchase event is sent without waiting for the animation.
 * `Hide` ends the endless spins and resumes the clock that `Show` paused.
 */
#include "level_features/boosters/info/booster_info_view.h"

#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"
#include "level_features/boosters/boost_screens.h"

using PellunKit::UIView::ViewAnimationController;

void BoosterInfoView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    _viewAnimController =
        std::make_unique<ViewAnimationController>(_viewRefs->ContainerRect.Get(), _viewRefs->Overlay.Get());
}

void BoosterInfoView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->ClaimButton) _viewRefs->ClaimButton->onClick.AddListener([this] { OnClaimClicked(); });
    if (_viewRefs->CloseButton) _viewRefs->CloseButton->onClick.AddListener([this] { OnClaimClicked(); });
}

void BoosterInfoView::Show(std::any model) {
    // Reads the model before the next line moves it away.
    ReadBoostModel(model, _model);
    BaseUIViewController::Show(std::move(model));
    ++_showCount;
    if (_viewRefs) {
        if (eng::Text* header = _viewRefs->HeaderText.Get()) header->SetText(_model.BoostHeader);
        if (eng::Text* description = _viewRefs->DescriptionText.Get()) description->SetText(_model.BoostDescription);
        if (eng::Text* price = _viewRefs->PriceText.Get()) price->SetText("CLAIM");
        LoadSprites();
        SpinParticles();
    }
    // Sent even without view refs, so that it pairs with the resume in `Hide`.
    EventManager::DoFirePauseClockEvent();
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0.7f), 0.3f, eng::Ease::OutBack);
}

void BoosterInfoView::LoadSprites() {
    // The count at request time marks this show: a sprite asked for in show 1 that arrives during
    // show 2 compares 1 with 2 and is dropped.
    const int show = _showCount;
    eng::Handle<BoosterInfoView> self(this);
    LoadBoostSprites(_model, _viewRefs->BoostImage, _viewRefs->BoostParticlesImage,
                     [self, show] { return self && self->_showCount == show; });
}

// Expects `_viewRefs` to be set, which `Show` checks before calling.
void BoosterInfoView::SpinParticles() {
    for (eng::Tween& spin : _particleSpins) spin.Kill();
    _particleSpins.clear();
    // The sparkles drift round the icon, the rings in opposite directions.
    float direction = 1;
    for (const eng::Handle<eng::Image>& particles : _viewRefs->BoostParticlesImage) {
        eng::Image* image = particles.Get();
        if (!image) continue;
        eng::Node* node = &image->GetNode();
        // Starting from the present angle lets a repeated show carry on without a jump. One turn
        // takes 28 s and repeats without end, so the tweens are kept for `Hide` to kill.
        const eng::Vector3 from = node->LocalEulerAngles();
        _particleSpins.push_back(
            eng::tween::LocalRotate(node, from + eng::Vector3(0, 0, 360 * direction), 28, eng::RotateMode::FullTurns)
                .Ease(eng::Ease::Linear)
                .Loops(-1, eng::LoopType::Incremental)
                .SetTarget(node));
        // Flips only after an image that exists, so the rings around a missing one still
        // alternate.
        direction = -direction;
    }
}

void BoosterInfoView::OnClaimClicked() {
    // A second press during the closing animation would otherwise send the purchase event again.
    if (!GetNode().ActiveSelf() || (_viewAnimController && _viewAnimController->IsClosing())) return;
    // By its id: a screen opened over it meanwhile (a retried level's offer) must not be the one closed.
    auto hide = [] { EventManager::DoFireHideViewEvent(PellunKit::UIView::Views::BoostInfo); };
    if (_viewAnimController)
        _viewAnimController->MoveOut(hide, 0.2f, eng::Ease::InBack);
    else
        hide();
    // `_model` keeps its type after hiding, so this works even when `hide` has already run.
    EventManager::DoFireLevelBoostPurchaseEvent(_model.Type);
    PlayButtonImpact();
}

void BoosterInfoView::Hide() {
    for (eng::Tween& spin : _particleSpins) spin.Kill();
    _particleSpins.clear();
    BaseUIViewController::Hide();
    EventManager::DoFireResumeClockEvent();
}
