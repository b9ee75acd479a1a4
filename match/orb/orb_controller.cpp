#include "match/orb/orb_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;

using PellunKit::Events::Bind;

namespace {

// The shuffle's shake and flash.
constexpr float kShuffleTime = 0.3f;
constexpr float kShuffleStrength = 0.15f;
constexpr int kShuffleVibrato = 15;
constexpr float kShuffleRandomness = 90;
}  // namespace

void OrbController::Initialize(IOrbTutorialHandler* orbTutorialHandler) {
    _orbTutorialHandler = orbTutorialHandler;
    const ZandrillGameConfig& config = Configs::Zandrill();
    _rotationSpeed = config.OrbRotationSpeed;
    _dragStartThreshold = config.OrbDragStartThreshold;
    _minDragThreshold = config.OrbMinDragThreshold;
    _maxDragValue = config.OrbMaxDrag;
    _inertia = config.OrbInertiaOnDragRelease;
    _dragOnHoldThreshold = config.OrbHoldDragThreshold;
    _orbDragOnLoad = config.OrbDragOnLoad;
    _orbInertiaOnLoad = config.OrbInertiaOnLoad;

    OrbEffectRefs effects = _orbRefs ? _orbRefs->OrbEffectRefs : OrbEffectRefs{};
    // The effect outlives nothing: a completion that ends after the ball is gone hides nothing.
    _orbEffectController = std::make_unique<OrbEffectController>(effects, [self = eng::Handle<OrbController>(this)] {
        if (self) self->HideOrb();
    });

    _normalizationFactor = Utility::ScreenRatioNormalizedValue();
    for (float* value : {&_rotationSpeed, &_inertia, &_orbDragOnLoad, &_orbInertiaOnLoad, &_minDragThreshold,
                         &_dragStartThreshold, &_dragOnHoldThreshold, &_maxDragValue})
        *value *= _normalizationFactor;

    Subscribe(true);
    SetOrbPositionBasedOnTray();
}

void OrbController::OnDestroy() { Subscribe(false); }

void OrbController::Subscribe(bool subscribe) {
    if (subscribe == _subscribed) return;
    _subscribed = subscribe;
    // The hub holds plain pointers, so the ball leaves it when its scene goes.
    if (subscribe) {
        EventManager::OnPauseOrbMovement += Bind(this, &OrbController::PauseOrbMovement);
        EventManager::OnResumeOrbMovement += Bind(this, &OrbController::ResumeOrbMovement);
        EventManager::MiniTrayPurchased += Bind(this, &OrbController::MiniTrayPurchased);
        EventManager::MiniTrayRemoved += Bind(this, &OrbController::SetOrbToNormalPosition);
        EventManager::OnBannerAdStateUpdated += Bind(this, &OrbController::BannerAdUpdated);
    } else {
        EventManager::OnPauseOrbMovement -= Bind(this, &OrbController::PauseOrbMovement);
        EventManager::OnResumeOrbMovement -= Bind(this, &OrbController::ResumeOrbMovement);
        EventManager::MiniTrayPurchased -= Bind(this, &OrbController::MiniTrayPurchased);
        EventManager::MiniTrayRemoved -= Bind(this, &OrbController::SetOrbToNormalPosition);
        EventManager::OnBannerAdStateUpdated -= Bind(this, &OrbController::BannerAdUpdated);
    }
}

void OrbController::LoadOrb() { StartLoadSpin(); }

void OrbController::StartLoadSpin() {
    _canDrag = false;
    _canApplyInertia = true;
    _pauseMovement = false;
    _dragValue.x = _orbDragOnLoad;
    _inertia = _orbInertiaOnLoad;
}

void OrbController::ShowOrb() {
    if (_orbRefs && _orbRefs->OrbObject) _orbRefs->OrbObject->SetActive(true);
    if (_orbEffectController) _orbEffectController->ResetEffectState();
}

void OrbController::HideOrb() {
    if (_orbRefs && _orbRefs->OrbObject) _orbRefs->OrbObject->SetActive(false);
}

void OrbController::ShowSkipEffect() {
    StartLoadSpin();
    if (_orbEffectController) _orbEffectController->ShowSkipEffect();
}

void OrbController::ShowCompletionEffect() {
    if (_orbEffectController) _orbEffectController->ShowOrbCompletionParticles();
}

void OrbController::ShowMergeEffect(int comboMultiplier) {
    if (_orbEffectController) _orbEffectController->ShowCircleEffect(comboMultiplier);
}

void OrbController::CloseToFailEffect() {
    if (_orbEffectController) _orbEffectController->CloseToFailEffect();
}

void OrbController::ShuffleProps() {
    StopRoutine(_shuffleRoutine);
    _shuffleRoutine = StartRoutine(ShuffleCR());
}

eng::Routine OrbController::ShuffleCR() {
    _pauseMovement = true;
    if (eng::Node* orb = GetParentTransform()) {
        // A shake cut short would leave the ball off centre, so the last one lands first.
        eng::tween::Kill(orb, true);
        eng::tween::ShakePosition(orb, kShuffleTime, eng::Vector3(kShuffleStrength), kShuffleVibrato,
                                  kShuffleRandomness, false, false);
    }
    if (_orbEffectController) co_await _orbEffectController->ShuffleEffect(kShuffleTime);
    _pauseMovement = false;
}

void OrbController::SetOrbPosition(float yPos) {
    if (_orbRefs && _orbRefs->OrbMainObject) _orbRefs->OrbMainObject->SetPosition({0, yPos, 0});
}

void OrbController::SetOrbToNormalPosition() { SetOrbPosition(Configs::Zandrill().OrbNormalYPosition); }

void OrbController::MiniTrayPurchased() { SetOrbPosition(Configs::Zandrill().OrbExtraTrayYPosition); }

void OrbController::AdjustOrbForBanner() { SetOrbPosition(Configs::Zandrill().OrbBannerYPosition); }

void OrbController::SetOrbPositionBasedOnTray() {
    if (EventManager::DoFireIsMiniTrayPurchasedEvent())
        MiniTrayPurchased();
    else
        SetOrbToNormalPosition();
}

void OrbController::BannerAdUpdated(bool state) {
    if (state)
        AdjustOrbForBanner();
    else
        SetOrbPositionBasedOnTray();
}

bool OrbController::IsMinDragThresholdCrossed() const { return glm::length(_dragValue) > _minDragThreshold; }

bool OrbController::IsStartDragThresholdCrossed() const { return glm::length(_dragValue) > _dragStartThreshold; }

void OrbController::HoldDrag() {
    if (!_isDragOnHold) _isDragOnHold = glm::length(_dragValue) <= _dragOnHoldThreshold;
}

void OrbController::Update() {
    if (eng::Input::TouchSupported())
        ReadTouch();
    else
        ReadMouse();
    if ((!_canDrag && !_canApplyInertia) || _pauseMovement) return;
    float dt = eng::Time::DeltaTime();
    if (_canApplyInertia) {
        _dragValue += -_dragValue * std::clamp(_inertia * dt, 0.0f, 1.0f);
        Rotate(dt);
        return;
    }
    // A finger that has come to rest holds the ball still until it moves on.
    if (_isDragOnHold && !IsMinDragThresholdCrossed()) return;
    if (_isDragging) {
        _isDragOnHold = false;
        Rotate(dt);
    } else if (IsStartDragThresholdCrossed()) {
        // The press becomes a turn only past the start threshold, so a tap on a toy leaves the ball alone.
        _isDragging = true;
        Rotate(dt);
    }
}

void OrbController::ReadTouch() {
    if (eng::Input::TouchCount() == 0) return;
    const eng::Touch& touch = eng::Input::GetTouch(0);
    switch (touch.phase) {
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Canceled:
            // A touch the system takes away lets go of the ball too; else it would spin on with no finger on it.
            FingerUp();
            break;
        case eng::TouchPhase::Began:
            _lastDragPosition = touch.position;
            _panFingerId = touch.fingerId;
            FingerDown();
            break;
        case eng::TouchPhase::Moved:
            if (touch.fingerId == _panFingerId && _canDrag) {
                _currentDragPosition = touch.position;
                DragStep();
            }
            break;
        case eng::TouchPhase::Stationary:
            break;
    }
}

void OrbController::ReadMouse() {
    if (eng::Input::GetMouseButtonDown(0)) {
        _lastDragPosition = eng::Input::MousePosition();
        FingerDown();
    }
    if (eng::Input::GetMouseButtonUp(0)) {
        FingerUp();
    } else if (eng::Input::GetMouseButton(0) && _canDrag) {
        _currentDragPosition = eng::Input::MousePosition();
        DragStep();
    }
}

void OrbController::FingerDown() {
    _isDragging = false;
    _canDrag = true;
    _canApplyInertia = false;
    _isDragOnHold = false;
    if (_orbTutorialHandler) _orbTutorialHandler->OrbRotationStarted();
}

void OrbController::FingerUp() {
    _isDragging = false;
    _canDrag = false;
    // A tap can press and lift within one frame, with no drag step between: the tutorial still hears that the
    // finger is gone, so that its pointer comes back.
    if (_orbTutorialHandler) _orbTutorialHandler->OrbRotationEnded(0);
    // A slow release stops the ball at once; a flick coasts.
    _canApplyInertia = IsMinDragThresholdCrossed();
    _inertia = Configs::Zandrill().OrbInertiaOnDragRelease;
}

void OrbController::DragStep() {
    _dragValue = _currentDragPosition - _lastDragPosition;
    UpdateDragValueBasedOnScreen();
    _lastDragPosition = _currentDragPosition;
    HoldDrag();
    if (_orbTutorialHandler) _orbTutorialHandler->OrbRotationEnded(glm::length(_dragValue));
}

void OrbController::Rotate(float dt) {
    if (_canDrag) {
        _dragValue.x = std::clamp(_dragValue.x, -_maxDragValue, _maxDragValue);
        _dragValue.y = std::clamp(_dragValue.y, -_maxDragValue, _maxDragValue);
    }
    eng::Node* orb = GetParentTransform();
    if (!orb) return;
    float k = _rotationSpeed * dt;
    // A sideways drag also rolls the ball by half its turn, which reads as the ball following the finger.
    orb->Rotate({_dragValue.y * k, -_dragValue.x * k, -0.5f * _dragValue.x * k}, eng::Space::World);
}

}  // namespace Pellun::Casual::Quorrel
