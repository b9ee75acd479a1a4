/*
 * Shows the magnet for kShowTime seconds and then moves it away. ShowMagnet starts a timer that
 * calls HideMagnet, whose tween ends in Finish. _shown keeps the booster buttons' slide out and
 * back paired, and _showId ties the timer and the tween to the show that started them.
 */
#include "level_features/magnet/magnet_controller.h"

#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::Quorrel {

void MagnetController::ShowMagnet() {
    MagnetRefs* refs = _magnetRefs.Get();
    if (!refs || !refs->MagnetObject) return;
    // A magnet still leaving from before is done with first, so its buttons come back once, not twice.
    _hideTween.Kill();
    if (_shown) Finish();
    _shown = true;
    // When a show at 2 s replaces one from 0 s, the first timer fires at 4.5 s with the old id and
    // is ignored, and the second hides the magnet at 6.5 s.
    const int showId = ++_showId;
    refs->MagnetObject->SetLocalScale(eng::Vector3(0));
    if (refs->MagnetAnimator) {
        refs->MagnetAnimator->SetEnabled(false);
        refs->MagnetAnimator->SetEnabled(true);
    }
    SetMagnetState(true);
    if (refs->MagnetSparks) refs->MagnetSparks->Play();
    if (SoundsController* sounds = SoundsController::Instance(); sounds && sounds->SoundEffects && refs->MagnetSound)
        sounds->PlaySoundEffect(refs->MagnetSound, 0.3f, 1);
    EventManager::DoFireMoveGameplayBoostsEvent(false);
    eng::tween::DelayedCall(
        kShowTime,
        [self = eng::Handle<MagnetController>(this), showId] {
            if (self && self->_showId == showId) self->HideMagnet();
        },
        true)
        .SetTarget(this);
}

void MagnetController::HideMagnet() {
    MagnetRefs* refs = _magnetRefs.Get();
    // Without scene objects there is nothing to animate, but the booster buttons still have to
    // come back.
    if (!refs || !refs->MagnetObject) return Finish();
    if (refs->MagnetAnimator) refs->MagnetAnimator->SetEnabled(false);
    if (refs->MagnetSparks) refs->MagnetSparks->Stop();
    const int showId = _showId;
    _hideTween = eng::tween::LocalMoveY(refs->MagnetObject.Get(), -10, kHideTime)
                     .Ease(eng::Ease::OutBack)
                     .OnComplete([self = eng::Handle<MagnetController>(this), showId] {
                         if (self && self->_showId == showId) self->Finish();
                     });
}

void MagnetController::Finish() {
    if (!_shown) return;
    _shown = false;
    SetMagnetState(false);
    EventManager::DoFireMoveGameplayBoostsEvent(true);
}

void MagnetController::SetMagnetState(bool state) {
    if (MagnetRefs* refs = _magnetRefs.Get(); refs && refs->MagnetObject) refs->MagnetObject->SetActive(state);
}

void MagnetController::OnDestroy() {
    // The hide tween is not given this component as its target, so it is killed through its own
    // handle.
    _hideTween.Kill();
    eng::tween::Kill(this);
}

}  // namespace Pellun::Casual::Quorrel
