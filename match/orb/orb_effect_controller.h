#pragma once
// The ball's feedback: the rim colour that steps towards the warning colours as the tray fills and goes back
// after a merge, a glow behind the ball at each merge and warning, the bursts of a finished or skipped level,
// and the dark flash of a shuffle.
#include <functional>
#include <memory>

#include "engine/fx/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"
#include "engine/tweens/tween.h"

namespace Pellun::Casual::Quorrel {

// The ball's effect objects, wired in its template.
struct OrbEffectRefs {
    eng::Handle<eng::SpriteRenderer> CircleEffect;  // a flat circle behind the ball
    eng::Handle<eng::ParticleSystem> OrbCompleteParticles;
    eng::Handle<eng::ParticleSystem> SkipParticles;
    eng::Handle<eng::ParticleSystem> ShuffleParticles;
    std::shared_ptr<eng::Material> OrbMaterial;  // the glass; its "_RimColor" is the rim
    ENG_FIELDS(CircleEffect, OrbCompleteParticles, SkipParticles, ShuffleParticles, OrbMaterial)
};

class OrbEffectController {
  public:
    // `completionCallback` runs when the completion effect has played (the ball hides itself then).
    OrbEffectController(OrbEffectRefs orbEffectRefs, std::function<void()> completionCallback);

    // Sets the rim to the colour of the current state.
    void UpdateFresnelColor();
    // Back to the calm colour.
    void ResetEffectState();
    // A merge: back to the calm colour, with a glow behind the ball that is brighter for a longer combo.
    void ShowCircleEffect(int comboMultiplier);
    // One step closer to the last warning colour, with a glow of that colour.
    void CloseToFailEffect();
    // The burst and sounds of a finished level; the ball hides 0.3 s later.
    void ShowOrbCompletionParticles();
    // The burst and sounds of a skipped level; the ball stays.
    void ShowSkipEffect();
    // Flashes the rim dark for `duration` seconds with a burst, then restores the colour it had.
    eng::Routine ShuffleEffect(float duration);
    eng::Color GetRimColor() const;
    void SetRimColor(eng::Color rimColor);

  private:
    // Ends a flash, also one whose routine was stopped: the rim gets back the colour it had before.
    void EndFlash();
    // Lights the circle behind the ball in `color` and fades it out over `duration`.
    void GlowCircle(eng::Color color, float duration);

    eng::Tween _mergeCircleEffect;
    OrbEffectRefs _orbEffectRefs;
    std::function<void()> _completionCallback;
    int _orbState = 0;
    int _rimId = -1;
    bool _flashing = false;
    eng::Color _rimBeforeFlash;  // what the rim returns to; colour changes during a flash land here
};

}  // namespace Pellun::Casual::Quorrel
