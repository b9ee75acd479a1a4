/*
 * Shows a notice on request and animates it from a remembered resting place. The controller
 * captures that place through Initialize in Start and ties the event subscription to its own
 * enabling. Every show goes through TweenFloater, which returns the label to rest before it builds
 * a new sequence.
 */
#include "kit/ui/floater.h"

#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

void Floater::Initialize() {
    // Must run while the label is at rest, because Reset sends it back to the place read here.
    if (_floaterTransform) {
        eng::Vector2 p = _floaterTransform->Rect().anchoredPosition;
        _position = {p.x, p.y, 0};
    }
    Reset();
}

void Floater::Reset() {
    if (_floater) {
        _floater->SetColor(_floater->GetColor().WithAlpha(0));
        _floater->GetNode().SetActive(false);
    }
    if (_floaterTransform) _floaterTransform->Rect().anchoredPosition = {_position.x, _position.y};
}

void Floater::RegisterEvents() { EventManager::OnShowFloater += Bind(this, &Floater::ShowFloater); }

void Floater::UnregisterEvents() { EventManager::OnShowFloater -= Bind(this, &Floater::ShowFloater); }

void Floater::ShowFloater(FloaterText floater) {
    if (!_floater) return;
    _floater->SetText(floater.Text);
    _floater->GetNode().SetActive(true);
    TweenFloater();
}

void Floater::TweenFloater() {
    // Stopped before Reset, or the old sequence would go on changing the alpha and place being
    // restored.
    _floaterSequence.Kill();
    Reset();
    if (!_floater || !_floaterTransform) return;
    // Reset has just switched the label off again.
    _floater->GetNode().SetActive(true);
    _floaterSequence = eng::tween::Sequence();
    _floaterSequence.Append(eng::tween::Fade(_floater.Get(), 1.0f, 0.25f).Ease(eng::Ease::Linear))
        .Join(eng::tween::AnchorPos(_floaterTransform.Get(), {_position.x, _position.y + 200}, 1.0f)
                  .Ease(eng::Ease::Linear))
        .AppendInterval(0.25f)
        .Append(eng::tween::Fade(_floater.Get(), 0.0f, 0.25f).Ease(eng::Ease::Linear))
        .SetTarget(this);
    // A handle, not this, is captured, so a completion after the component is gone does nothing.
    eng::Handle<Floater> self(this);
    _floaterSequence.OnComplete([self] {
        if (self) self->Reset();
    });
}

void FloaterController::Start() {
    if (Floater) Floater->Initialize();
}

void FloaterController::OnEnable() {
    if (Floater) Floater->RegisterEvents();
}

void FloaterController::OnDisable() {
    if (Floater) Floater->UnregisterEvents();
}
