#pragma once
// The ball the player turns. Every frame it reads the raw pointer (not the pointer events of the toys, and not
// the gameplay input blocker), turns the ball by the finger's movement and lets it coast when let go. It also
// spins the ball in at a level's load, places it above the tray, shakes it for a shuffle and owns its effects.
#include <memory>

#include "engine/core/reflect.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "match/core/match_interfaces.h"
#include "match/orb/orb_effect_controller.h"

namespace Pellun::Casual::Quorrel {

// The ball's objects, wired in its template.
class OrbRefs : public eng::Component {
  public:
    eng::Handle<eng::Node> OrbMainObject;  // the root; its height places the ball on screen
    eng::Handle<eng::Node> OrbObject;      // what is shown and hidden
    eng::Handle<eng::Node> OrbTransform;   // what turns; the toys' container sits below it
    Pellun::Casual::Quorrel::OrbEffectRefs OrbEffectRefs;
    ENG_FIELDS(OrbMainObject, OrbObject, OrbTransform, OrbEffectRefs)
};

class OrbController : public eng::Component {
  public:
    ENG_FIELDS(_orbRefs)
    // The routines end first: the shuffle's flash still reaches the effects when it stops.
    ~OrbController() override { StopAllRoutines(); }

    // Once, when the match controller first sets the level up: reads the tuning, builds the effects,
    // subscribes to the hub and places the ball.
    void Initialize(IOrbTutorialHandler* orbTutorialHandler);
    // The spin a freshly loaded level starts with.
    void LoadOrb();
    // Shows the ball with its calm rim.
    void ShowOrb();
    void HideOrb();
    // The load spin again, with the skip burst.
    void ShowSkipEffect();
    // The finished-level burst; the ball hides when it has played.
    void ShowCompletionEffect();
    // A merge brings the rim back to its calm colour; the combo does not change it.
    void ShowMergeEffect(int comboMultiplier);
    // The tray is close to full: the rim steps towards the warning colours.
    void CloseToFailEffect();
    // Back to the calm rim after a revive.
    void ResetEffects() {
        if (_orbEffectController) _orbEffectController->ResetEffectState();
    }
    // Shakes the ball and flashes it dark; the toys themselves are stirred by the props controller.
    void ShuffleProps();
    // What power-ups and collectables are parented to, so that they turn with the ball.
    eng::Node* GetParentTransform() const { return _orbRefs ? _orbRefs->OrbTransform.Get() : nullptr; }

    // The ball's height for the normal tray, the extra tray slots and the banner.
    void SetOrbPosition(float yPos);
    void SetOrbToNormalPosition();
    void MiniTrayPurchased();
    void AdjustOrbForBanner();
    void SetOrbPositionBasedOnTray();
    void BannerAdUpdated(bool state);
    // Suspends and resumes the turning without losing the current spin.
    void PauseOrbMovement() { _pauseMovement = true; }
    void ResumeOrbMovement() { _pauseMovement = false; }
    // True while the ball ignores drags (a shuffle's shake, a booster tutorial).
    bool IsMovementPaused() const { return _pauseMovement; }

    // The spin input now: the last finger step in screen pixels, decayed while coasting.
    eng::Vector2 DragValue() const { return _dragValue; }
    bool IsDragging() const { return _isDragging; }
    bool IsCoasting() const { return _canApplyInertia; }

    void Update() override;
    void OnDestroy() override;

  private:
    bool IsMinDragThresholdCrossed() const;
    bool IsStartDragThresholdCrossed() const;
    void HoldDrag();
    void UpdateDragValueBasedOnScreen() { _dragValue *= _normalizationFactor; }
    void ReadTouch();
    void ReadMouse();
    void FingerDown();
    void FingerUp();
    void DragStep();
    void Rotate(float dt);
    void StartLoadSpin();
    void Subscribe(bool subscribe);
    eng::Routine ShuffleCR();

    eng::Handle<OrbRefs> _orbRefs;
    float _rotationSpeed = 0;
    bool _isDragging = false;
    bool _canDrag = false;
    bool _canApplyInertia = false;
    bool _isDragOnHold = false;
    bool _pauseMovement = false;
    int _panFingerId = 0;
    eng::Vector2 _dragValue{0, 0};
    eng::Vector2 _lastDragPosition{0, 0};
    eng::Vector2 _currentDragPosition{0, 0};
    float _minDragThreshold = 0;
    float _dragStartThreshold = 0;
    float _dragOnHoldThreshold = 0;
    float _maxDragValue = 0;
    float _inertia = 0;
    float _orbDragOnLoad = 0;
    float _orbInertiaOnLoad = 0;
    float _normalizationFactor = 1;
    IOrbTutorialHandler* _orbTutorialHandler = nullptr;
    std::unique_ptr<OrbEffectController> _orbEffectController;
    eng::RoutineHandle _shuffleRoutine;
    bool _subscribed = false;
};

}  // namespace Pellun::Casual::Quorrel
