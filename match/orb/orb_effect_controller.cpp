/*
 * Drives the ball's visual feedback: the rim colour on its material, a fading circle sprite,
 * particle bursts and their sounds. `_orbState` indexes the configured rim colours, rising with
 * warnings and returning to zero on a merge or reset. A shuffle covers the rim for a while, during
 * which colour changes are stored and applied when the flash ends. Delayed and tweened steps
 * capture handles or copies instead of this object, so they can run after it is gone.
 */
#include "match/orb/orb_effect_controller.h"

#include <algorithm>
#include <utility>

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;

namespace {

// A shuffle darkens the rim to an opaque slate, so that the stir reads as the ball clouding over.
eng::Color ShuffleRim() {
    eng::Color c = eng::Color::Black();
    eng::TryParseHtmlColor("#3C454F", c);
    return c;
}

constexpr float kHideDelay = 0.3f;
constexpr float kLevelCompleteSoundDelay = 0.4f;

void Play(const eng::Handle<eng::ParticleSystem>& particles) {
    if (particles) particles->Play();
}
}  // namespace

// The shader property id is looked up once here and shared by reading and writing the rim.
OrbEffectController::OrbEffectController(OrbEffectRefs orbEffectRefs, std::function<void()> completionCallback)
    : _orbEffectRefs(std::move(orbEffectRefs)),
      _completionCallback(std::move(completionCallback)),
      _rimId(eng::Material::PropertyToId("_RimColor")) {}

void OrbEffectController::UpdateFresnelColor() {
    const auto& colors = Configs::Zandrill().OrbFresnelColors;
    // An empty list must leave here: the clamp below would get an upper bound of -1 and the index
    // would have no valid element.
    if (colors.empty()) return;
    eng::Color color = colors[std::clamp(_orbState, 0, static_cast<int>(colors.size()) - 1)];
    // A merge or warning during a shuffle's flash shows once the flash is over.
    if (_flashing)
        _rimBeforeFlash = color;
    else
        SetRimColor(color);
}

void OrbEffectController::ResetEffectState() {
    _orbState = 0;
    UpdateFresnelColor();
}

void OrbEffectController::ShowCircleEffect(int comboMultiplier) {
    ResetEffectState();
    const ZandrillGameConfig& config = Configs::Zandrill();
    if (config.OrbFresnelColors.empty()) return;
    const ValueRange& range = config.OrbEffectOnMergeAlphaRange;
    // The combo affects only the circle's starting alpha, not the rim. With a range of 0.2 to 0.8
    // and an impact of 0.1, a combo of 3 gives 0.5, while a combo of 9 gives 1.1 and is held at
    // 0.8.
    float alpha = std::clamp(range.MinValue + config.OrbEffectOnMergeAlphaStreakImpact * comboMultiplier,
                             range.MinValue, range.MaxValue);
    GlowCircle(config.OrbFresnelColors[0].WithAlpha(alpha), config.OrbEffectTimeOnMerge);
}

void OrbEffectController::CloseToFailEffect() {
    const ZandrillGameConfig& config = Configs::Zandrill();
    int last = std::max(0, static_cast<int>(config.OrbFresnelColors.size()) - 1);
    // Warnings climb one colour at a time and stay on the last. With three colours, repeated calls
    // give 1, 2, 2; an empty list keeps the state at 0.
    _orbState = std::clamp(_orbState + 1, 0, last);
    UpdateFresnelColor();
    if (config.OrbFresnelColors.empty()) return;
    GlowCircle(config.OrbFresnelColors[_orbState].WithAlpha(config.OrbEffectOnMergeAlphaRange.MaxValue),
               config.OrbEffectTimeOnWarning);
}

void OrbEffectController::GlowCircle(eng::Color color, float duration) {
    eng::SpriteRenderer* circle = _orbEffectRefs.CircleEffect.Get();
    if (!circle) return;
    // The older fade must stop first, or it would keep writing its own alpha to the same sprite
    // and its completion would hide the new glow early.
    _mergeCircleEffect.Kill();
    circle->color = color;
    circle->GetNode().SetActive(true);
    _mergeCircleEffect = eng::tween::Value(color.a, 0.0f, duration,
                                           [target = eng::Handle<eng::SpriteRenderer>(circle)](float alpha) {
                                               if (target) target->color.a = alpha;
                                           })
                             .Ease(eng::Ease::OutQuad)
                             .RealTime()
                             .SetTarget(&circle->GetNode())
                             .OnComplete([target = eng::Handle<eng::SpriteRenderer>(circle)] {
                                 if (target) target->GetNode().SetActive(false);
                             });
}

// The hide step comes at 0.3, before the level-complete sound's delay of 0.4 has run out.
void OrbEffectController::ShowOrbCompletionParticles() {
    Play(_orbEffectRefs.OrbCompleteParticles);
    SoundsController::PlaySound(SoundType::Confetti);
    SoundsController::PlayDelayedSound(SoundType::LevelComplete, kLevelCompleteSoundDelay);
    // The callback may outlive the ball (it is the ball's own step); the ball's owner guards it.
    eng::tween::DelayedCall(
        kHideDelay,
        [callback = _completionCallback] {
            SoundsController::PlaySound(SoundType::OrbHide);
            if (callback) callback();
        },
        true);
}

// Uses the same hide sound and delay as a completion but does not run the completion callback, so
// the ball stays shown.
void OrbEffectController::ShowSkipEffect() {
    Play(_orbEffectRefs.SkipParticles);
    SoundsController::PlaySound(SoundType::PropsMerge);
    eng::tween::DelayedCall(
        kHideDelay, [] { SoundsController::PlaySound(SoundType::OrbHide); }, true);
}

eng::Routine OrbEffectController::ShuffleEffect(float duration) {
    // The guard ends the flash when the routine ends or is stopped, so a second shuffle that cuts the first
    // short still returns to the colour from before both.
    struct FlashGuard {
        OrbEffectController* effects;
        ~FlashGuard() { effects->EndFlash(); }
    };
    // With a flash already on, the material holds the slate colour, so saving it again would lose
    // the real one.
    if (!_flashing) {
        _rimBeforeFlash = GetRimColor();
        _flashing = true;
    }
    // The guard lives in the routine's frame across the wait and holds a plain pointer, so the
    // routine has to be stopped before this controller is destroyed.
    FlashGuard guard{this};
    SetRimColor(ShuffleRim());
    Play(_orbEffectRefs.ShuffleParticles);
    co_await eng::Seconds(duration);
}

// Restores the latest stored colour, which is the one a merge or warning chose if either came
// during the flash. Without a flash it leaves the rim alone.
void OrbEffectController::EndFlash() {
    if (!_flashing) return;
    _flashing = false;
    SetRimColor(_rimBeforeFlash);
}

eng::Color OrbEffectController::GetRimColor() const {
    // White is just a placeholder when there is no material, since SetRimColor then writes
    // nothing.
    return _orbEffectRefs.OrbMaterial ? _orbEffectRefs.OrbMaterial->GetColor(_rimId) : eng::Color::White();
}

void OrbEffectController::SetRimColor(eng::Color rimColor) {
    if (_orbEffectRefs.OrbMaterial) _orbEffectRefs.OrbMaterial->SetColor(_rimId, rimColor);
}

}  // namespace Pellun::Casual::Quorrel
