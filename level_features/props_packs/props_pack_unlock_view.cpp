/*
 * Presents the props of the current pack in a row of cells and passes the player's claim on to the
 * pack pool. Show sets the order: FillCells counts the cells in use and starts loading their
 * assets, ResetCells puts cells and button in their starting state, and FlyInCells launches the
 * counted cells. ClaimButtonIn follows half a second later, and Claim ends the show by calling
 * NewPackUnlocked. The generation number ties each asset load to the show that requested it.
 */
#include "level_features/props_packs/props_pack_unlock_view.h"

#include <stdexcept>

#include "engine/tweens/tweens.h"
#include "kit/config/text_constants.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"
#include "match/packs/props_pack.h"
#include "match/props/prop_look.h"

namespace Pellun::Casual::Quorrel {

void PropsPackUnlockView::Initialize() {
    BaseUIViewController::Initialize();
    if (eng::Button* claim = _viewRefs ? _viewRefs->ContinueButton.Get() : nullptr) {
        // Recorded before ResetCells first moves the button. A resting height of 100 gives a
        // waiting height of -700.
        _claimBtnDefaultPosition = claim->GetNode().Rect().anchoredPosition;
        _claimBtnDownPosition = _claimBtnDefaultPosition - eng::Vector2(0, kClaimButtonDrop);
    }
}

void PropsPackUnlockView::InitializeTexts() {
    if (_viewRefs && _viewRefs->ContinueButtonText) _viewRefs->ContinueButtonText->SetText(TextConstants::Claim);
}

void PropsPackUnlockView::InitializeButtons() {
    if (eng::Button* claim = _viewRefs ? _viewRefs->ContinueButton.Get() : nullptr)
        claim->onClick.AddListener([this] { Claim(); });
}

void PropsPackUnlockView::Show(std::any model) {
    // The cast matches the exact type, so a pointer to a concrete pool class must be converted to
    // IUnlockedPack* before it goes into the model.
    IUnlockedPack* const* pack = std::any_cast<IUnlockedPack*>(&model);
    if (!pack || !*pack) throw std::invalid_argument("the props-pack unlock screen needs the pack pool as its model");
    BaseUIViewController::Show(std::move(model));
    _unlockedPack = *pack;
    _claimed = false;
    // Raised before FillCells, which captures the new number for its loads.
    ++_generation;
    FillCells();
    SoundsController::PlaySound(SoundType::MenuOpen);
    ResetCells();
    FlyInCells();
    auto self = eng::Handle<PropsPackUnlockView>(this);
    eng::tween::DelayedCall(0.5f, [self] {
        if (self) self->ClaimButtonIn();
    }).SetTarget(this);
}

void PropsPackUnlockView::FillCells() {
    _shownProps = 0;
    IPropsPack* current = _unlockedPack->CurrentPack();
    if (!current || !_viewRefs) return;
    const auto& props = current->Props();
    const auto& cells = _viewRefs->UnlockProps;
    auto self = eng::Handle<PropsPackUnlockView>(this);
    const int generation = _generation;
    // The shorter list sets the limit: 4 props in 6 cells fill 4 and leave 2 unused. A cell counts
    // as soon as its load is requested, so the fly-in does not wait for assets.
    for (size_t i = 0; i < cells.size() && i < props.size(); ++i) {
        ++_shownProps;
        PropTemplate prop = props[i];
        eng::Handle<UnlockedPropView> cell = cells[i];
        prop.LoadAsset([self, cell, generation](std::shared_ptr<eng::Template> t) {
            // A load requested in show 1 that arrives during show 2 is dropped here; otherwise it
            // could put an old prop in a new cell.
            if (!self || self->_generation != generation || !cell || !t) return;
            PropLook look = PropLook::Of(*t);
            cell->SetProp(look.model, look.material);
        });
    }
}

void PropsPackUnlockView::ResetCells() {
    if (eng::Button* claim = _viewRefs ? _viewRefs->ContinueButton.Get() : nullptr) {
        // A rise still running from an earlier show would pull the button away from its waiting
        // place.
        eng::tween::Kill(&claim->GetNode());
        claim->GetNode().Rect().anchoredPosition = _claimBtnDownPosition;
        claim->SetInteractable(true);
    }
    for (eng::Handle<UnlockedPropView> cell : _viewRefs->UnlockProps)
        if (cell) cell->ResetCell();
}

// The cells start 0.2 seconds apart: the first after 0.2, the second after 0.4, the third after
// 0.6. Without a start point they fly from the view's own position.
void PropsPackUnlockView::FlyInCells() {
    eng::Node* start = _viewRefs->StartPoint.Get();
    const eng::Vector3 from = start ? start->Position() : GetNode().Position();
    const auto& cells = _viewRefs->UnlockProps;
    for (int i = 0; i < _shownProps; ++i)
        if (UnlockedPropView* cell = cells[static_cast<size_t>(i)].Get())
            cell->FlyIn(from, 0.2f * static_cast<float>(i + 1));
}

void PropsPackUnlockView::ClaimButtonIn() {
    if (eng::Button* claim = _viewRefs ? _viewRefs->ContinueButton.Get() : nullptr)
        eng::tween::AnchorPos(&claim->GetNode(), _claimBtnDefaultPosition, 0.2f).Ease(eng::Ease::OutBack).Delay(0.4f);
    // Counted from Show, the button rises from 0.9 to 1.1 seconds and this event goes out at 1.0,
    // when PropsPackProgressView, if listening, hides its gift box.
    eng::tween::DelayedCall(0.5f, [] { EventManager::DoFireHidePropsGiftBoxEvent(); }).SetTarget(this);
}

void PropsPackUnlockView::Claim() {
    if (_claimed || !_unlockedPack) return;
    // Set before the pool is called, so that a repeated claim in the same show cannot unlock
    // twice.
    _claimed = true;
    if (eng::Button* claim = _viewRefs ? _viewRefs->ContinueButton.Get() : nullptr) claim->SetInteractable(false);
    PlayButtonImpact();
    _unlockedPack->NewPackUnlocked();
}

}  // namespace Pellun::Casual::Quorrel
