/*
 * Runs the last-well warning on one of two indicator sprites, held in _currentIndicator. A Load
 * call has to choose that sprite first, because recolouring and blinking do nothing while it is
 * null. Colour and alpha are changed separately, so a running blink survives a colour change.
 */
#include "match/tray/tray_last_slot.h"

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

namespace {
void SetAlpha(eng::SpriteRenderer* r, float a) {
    if (r) r->color = r->color.WithAlpha(a);
}
}  // namespace

void TrayLastSlot::LoadIndicator() {
    // Without a plain or wide renderer the choice can be null; the other sprite is still switched
    // off below.
    _currentIndicator = EventManager::DoFireIsMiniTrayPurchasedEvent() ? _indicatorWithBarRenderer : _indicatorRenderer;
    if (_currentIndicator) _currentIndicator->GetNode().SetActive(true);
    eng::SpriteRenderer* other =
        (_currentIndicator == _indicatorRenderer ? _indicatorWithBarRenderer : _indicatorRenderer).Get();
    if (other) other->GetNode().SetActive(false);
}

void TrayLastSlot::LoadExtraTrayIndicator() {
    if (_indicatorRenderer) {
        // The blink has its renderer as tween target, so killing by target ends a loop started on
        // the plain indicator.
        eng::tween::Kill(_indicatorRenderer.Get());
        _indicatorRenderer->GetNode().SetActive(false);
    }
    _currentIndicator = _indicatorWithBarRenderer;
    if (_currentIndicator) _currentIndicator->GetNode().SetActive(true);
}

void TrayLastSlot::ShowSecondLastSlotIndication() {
    UpdateColorToWarning(0);
    // The old loop must end and alpha return to 0.3 before AnimateIndicator, whose getter supplies
    // the starting alpha.
    ResetIndicator();
    SetLastSlotIndication(true);
    AnimateIndicator();
    IsWarningActive = true;
}

void TrayLastSlot::HideLastSlotIndication() {
    SetLastSlotIndication(false);
    HideIndicators();
    IsWarningActive = false;
}

void TrayLastSlot::UpdateColorToWarning(int warningId) {
    const auto& colors = PellunKit::Configurations::Configs::ZandrillGameConfigs->TrayWarningColors;
    // With two configured colours, ids 0 and 1 pass, while -1 and 2 leave the sprite as it is.
    if (!_currentIndicator || warningId < 0 || warningId >= static_cast<int>(colors.size())) return;
    eng::Color c = colors[static_cast<size_t>(warningId)];
    _currentIndicator->color = c.WithAlpha(_currentIndicator->color.a);
}

void TrayLastSlot::SetLastSlotIndication(bool state) {
    if (_lastSlotIndication) _lastSlotIndication->SetActive(state);
}

void TrayLastSlot::ResetIndicator() {
    _warningSeq.Kill();
    SetAlpha(_currentIndicator.Get(), 0.3f);
}

void TrayLastSlot::AnimateIndicator() {
    if (!_currentIndicator) return;
    // The lambdas hold their own handle, so the loop stays with this renderer if _currentIndicator
    // changes.
    eng::Handle<eng::SpriteRenderer> r = _currentIndicator;
    _warningSeq =
        eng::tween::To([r] { return r ? r->color.a : 0.0f; }, [r](float a) { SetAlpha(r.Get(), a); }, 1.0f, 0.5f)
            .Ease(eng::Ease::Linear)
            .Loops(-1, eng::LoopType::Yoyo)
            .SetTarget(r.Get());
}

void TrayLastSlot::HideIndicators() {
    // Stop the loop first, or its next step would overwrite the zero alpha.
    _warningSeq.Kill();
    eng::Color base = _indicatorRenderer ? _indicatorRenderer->color : eng::Color::White();
    UpdateIndicatorColors(base.WithAlpha(0));
}

void TrayLastSlot::UpdateIndicatorColors(eng::Color color) {
    if (_indicatorRenderer) _indicatorRenderer->color = color;
    if (_indicatorWithBarRenderer) _indicatorWithBarRenderer->color = color;
}

}  // namespace Pellun::Casual::Quorrel
