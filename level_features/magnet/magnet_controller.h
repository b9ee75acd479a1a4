#pragma once
// The magnet that hangs over the ball while a magnet booster pulls toys into the tray. It only shows and hides
// the object; the pulling is the props'. While it shows, the in-level booster buttons slide out of its way.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"

namespace Pellun::Casual::Quorrel {

// The magnet's scene objects.
class MagnetRefs : public eng::Component {
  public:
    eng::Handle<eng::Node> MagnetObject;
    eng::Handle<eng::Animator> MagnetAnimator;  // brings the magnet in from scale 0, then wobbles it
    eng::Handle<eng::ParticleSystem> MagnetSparks;
    std::shared_ptr<eng::AudioClip> MagnetSound;
    ENG_FIELDS(MagnetObject, MagnetAnimator, MagnetSparks, MagnetSound)
};

class MagnetController : public eng::Component {
  public:
    // Seconds the magnet stays before it leaves.
    static constexpr float kShowTime = 4.5f;
    static constexpr float kHideTime = 0.3f;

    eng::Handle<MagnetRefs> _magnetRefs;
    ENG_FIELDS(_magnetRefs)

    // Brings the magnet over the ball; it leaves by itself after kShowTime.
    void ShowMagnet();
    // Activates or deactivates the magnet's object.
    void SetMagnetState(bool state);
    // Whether the magnet is over the ball or on its way out.
    bool IsShown() const { return _shown; }

    void OnDestroy() override;

  private:
    void HideMagnet();
    void Finish();

    bool _shown = false;
    int _showId = 0;
    eng::Tween _hideTween;
};

}  // namespace Pellun::Casual::Quorrel
