#include "level_features/tutorial/boost_tutorial.h"

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "level_features/tutorial/boost_tutorial_view.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;

BaseBoostTutorial::BaseBoostTutorial(IBoostTutorialCallbacks* callbacks, const std::string& key)
    : _boostTutorialState(key), _boostTutorialCallbacks(callbacks), _alive(std::make_shared<BaseBoostTutorial*>(this)) {
    _IsTutorialCompleted = _boostTutorialState.GetState(false);
}

BaseBoostTutorial::~BaseBoostTutorial() = default;

void BaseBoostTutorial::ShowTutorial(bool pauseState) {
    if (_IsTutorialCompleted || _isTutorialShown) return;
    eng::Handle<BoostTutorialView> view = GetTutorialView();
    // Without its button on screen there is nothing to point at; the play must not stop for an unseen overlay.
    if (!view) return;
    _isTutorialShown = true;
    view->ShowMask();
    std::weak_ptr<BaseBoostTutorial*> alive = _alive;
    view->SetHiddenListener([alive] {
        if (auto self = alive.lock()) (*self)->OverlayGone();
    });
    if (pauseState) {
        _holdsPlay = true;
        if (_boostTutorialCallbacks) _boostTutorialCallbacks->TutorialActivated(true);
    }
}

void BaseBoostTutorial::OverlayGone() {
    // However the overlay went (the booster used, a press the button refused), the play it paused goes on.
    if (!_holdsPlay) return;
    _holdsPlay = false;
    if (_boostTutorialCallbacks) _boostTutorialCallbacks->TutorialDeactivated(true);
}

void BaseBoostTutorial::HideTutorial(bool /*resumeState*/, bool complete) {
    if (_IsTutorialCompleted) return;
    eng::Handle<BoostTutorialView> view = GetTutorialView();
    if (!complete && _holdsPlay) {
        // The level ended: the end flow owns the clock now, and a revive starts it again; only the ball is
        // given back.
        _holdsPlay = false;
        if (_boostTutorialCallbacks) _boostTutorialCallbacks->TutorialReleasedOnLevelEnd();
    }
    if (view) view->HideMask();
    if (!complete) return;
    CompleteTutorial();
    // The overlay's going gave back what it held; a use without an overlay has nothing to resume.
    if (_holdsPlay) OverlayGone();
}

void BaseBoostTutorial::CompleteTutorial() {
    _isTutorialShown = false;
    _IsTutorialCompleted = true;
    _boostTutorialState.SetState(true);
}

MagnetBoostTutorial::MagnetBoostTutorial(IBoostTutorialCallbacks* callbacks)
    : BaseBoostTutorial(callbacks, "MagnetTutorialState"), _boostSecondTutorialState("MagnetSecondTutorialState") {}

bool MagnetBoostTutorial::IsTutorialCompleted() {
    if (!_IsTutorialCompleted) return false;
    const int level = EventManager::DoFireGetCurrentLevelEvent() + 1;
    const auto* game = Configs::GameConfigs.get();
    if (game && level >= game->SecondLevelOfMagnetTutorial && !_boostSecondTutorialState.GetState(false)) {
        // The second showing: the saved first flag stays, only this run forgets it.
        _boostSecondTutorialState.SetState(true);
        _IsTutorialCompleted = false;
    }
    return _IsTutorialCompleted;
}

eng::Handle<BoostTutorialView> MagnetBoostTutorial::GetTutorialView() {
    return EventManager::DoFireGetMagnetTutorialViewEvent().BoostTutorialView;
}

ExtendTimeBoostTutorial::ExtendTimeBoostTutorial(IBoostTutorialCallbacks* callbacks)
    : BaseBoostTutorial(callbacks, "ExtendTimeTutorialState") {}

eng::Handle<BoostTutorialView> ExtendTimeBoostTutorial::GetTutorialView() {
    return EventManager::DoFireGetExtendTutorialViewEvent().BoostTutorialView;
}

HintBoostTutorial::HintBoostTutorial(IBoostTutorialCallbacks* callbacks)
    : BaseBoostTutorial(callbacks, "HintTutorialState") {}

eng::Handle<BoostTutorialView> HintBoostTutorial::GetTutorialView() {
    return EventManager::DoFireGetHintTutorialViewEvent().BoostTutorialView;
}

FreezeBoostTutorial::FreezeBoostTutorial(IBoostTutorialCallbacks* callbacks)
    : BaseBoostTutorial(callbacks, "FreezeTutorialState") {}

eng::Handle<BoostTutorialView> FreezeBoostTutorial::GetTutorialView() {
    return EventManager::DoFireGetFreezeTutorialViewEvent().BoostTutorialView;
}

}  // namespace Pellun::Casual::Quorrel
