/*
 * Fills a ring and a percentage from the share at the level before to the share at the current
 * level, then turns a full pack into a box that can be opened. Show fetches the level and the pack
 * through EventManager, and UpdateProgress drives SetProgress with a tween. For a full pack the
 * steps chain through callbacks: CompleteState swaps the bubbles, TapToOpenState offers the
 * button, and OpenPack fires the unlock check. Initialize must run before Show, because the
 * animations return to the scales it records. The tween callbacks test a handle first, so one that
 * outlives its object does nothing.
 */
#include "level_features/props_packs/props_pack_progress_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Events::Bind;

namespace {
const int kLoad = eng::Animator::StringToHash("Load");
const int kReadyToOpen = eng::Animator::StringToHash("ReadyToOpen");
const int kOpenPack = eng::Animator::StringToHash("OpenPack");
const int kOpenStatic = eng::Animator::StringToHash("OpenStatic");
const int kHide = eng::Animator::StringToHash("Hide");

// An empty handle is skipped, so a part that is not set costs its animation and nothing else.
void Trigger(eng::Handle<eng::Animator> animator, int trigger) {
    if (eng::Animator* a = animator.Get()) a->SetTrigger(trigger);
}
void SetActive(eng::Handle<eng::Node> node, bool active) {
    if (eng::Node* n = node.Get()) n->SetActive(active);
}
}  // namespace

// Rounds to the nearest whole percent, so 0.054 gives "05%" and 0.333 gives "33%".
std::string PropsPackProgressView::FormatPercentage(float share) {
    char text[16];
    std::snprintf(text, sizeof text, "%02ld%%", std::lround(static_cast<double>(share) * 100));
    return text;
}

void PropsPackProgressView::Initialize() {
    BaseUISubViewController::Initialize();
    if (!_viewRefs) return;
    if (eng::Button* open = _viewRefs->OpenPackButton.Get()) open->GetNode().SetActive(false);
    // The scales are recorded before any tween shrinks the bubbles; recorded later, they could be
    // zero or halfway.
    if (eng::Node* bubble = _viewRefs->PercentageBubble.Get()) _tagInitialScale = bubble->LocalScale();
    if (eng::Node* bubble = _viewRefs->ProgressCompleteBubble.Get()) _completeBubbleScale = bubble->LocalScale();
}

void PropsPackProgressView::RegisterEvents() {
    // A show that follows a close of the whole screen (which does not close this part) must not listen twice.
    UnregisterEvents();
    EventManager::OnHidePropsGiftBox += Bind(this, &PropsPackProgressView::HideGiftBox);
    EventManager::OnUnlockGiftBox += Bind(this, &PropsPackProgressView::OpenPack);
    if (eng::Button* open = _viewRefs ? _viewRefs->OpenPackButton.Get() : nullptr)
        _openListener = open->onClick.AddListener([this] { OpenPack(); });
}

// Each Bind names the same object and method as in RegisterEvents, since a removal has to match
// what was added.
void PropsPackProgressView::UnregisterEvents() {
    EventManager::OnHidePropsGiftBox -= Bind(this, &PropsPackProgressView::HideGiftBox);
    EventManager::OnUnlockGiftBox -= Bind(this, &PropsPackProgressView::OpenPack);
    if (eng::Button* open = _viewRefs ? _viewRefs->OpenPackButton.Get() : nullptr)
        open->onClick.RemoveListener(_openListener);
}

// Uses the level and pack that the last Show read. Without a pack this is false while
// AllPacksUnlocked is true.
bool PropsPackProgressView::IsPackUnlocked() const {
    return _propsPack && _propsPack->CalculateProgress(currentLevel) >= 1;
}

bool PropsPackProgressView::AllPacksUnlocked() const { return !_propsPack || _propsPack->IsUnlocked(); }

void PropsPackProgressView::Show(std::any model) {
    BaseUISubViewController::Show(std::move(model));
    if (!_viewRefs) return;
    PropsPackProgressViewRefs& r = *_viewRefs;
    SetActive(r.PercentageBubble, true);
    SetActive(r.ProgressComplete, false);
    currentLevel = EventManager::DoFireGetCurrentLevelEvent();
    _propsPack = EventManager::DoFireGetCurrentPropPackEvent().CurrentPropsPack;
    // Brings the ring back after TapToOpenState faded it out in an earlier show.
    FadeRing(1, 0.15f);
    if (eng::Node* bubble = r.PercentageBubble.Get()) bubble->SetLocalScale(_tagInitialScale);
    Trigger(r.GiftPackAnimator, kLoad);
    if (eng::ParticleSystem* particles = r.BackgroundParticles.Get()) particles->Stop();
    // This also catches a null pack, which UpdateProgress would dereference without a check.
    if (AllPacksUnlocked()) {
        GetNode().SetActive(false);
        return;
    }
    UpdateProgress();
}

// Reads _viewRefs unchecked, so callers must have made sure that it is set.
void PropsPackProgressView::FadeRing(float alpha, float seconds) {
    for (eng::Handle<eng::Image> image : {_viewRefs->ProgressSlider, _viewRefs->FrontImage, _viewRefs->BgImage})
        if (eng::Image* i = image.Get()) eng::tween::Fade(i, alpha, seconds);
}

// A share of 0.25 fills a quarter of the ring, turns the anchor by -90 degrees and the bubble by
// +90, so the two turns cancel out.
void PropsPackProgressView::SetProgress(float value) {
    if (!_viewRefs) return;
    if (eng::Image* ring = _viewRefs->ProgressSlider.Get()) ring->fillAmount = std::clamp(value, 0.0f, 1.0f);
    if (eng::Text* text = _viewRefs->ProgressPercentageText.Get()) text->SetText(FormatPercentage(value));
    if (eng::Node* anchor = _viewRefs->ProgressPercentageAnchor.Get())
        anchor->SetLocalEulerAngles({0, 0, -360 * value});
    // The bubble rides the ring but its text stays upright.
    if (eng::Node* bubble = _viewRefs->PercentageBubble.Get()) bubble->SetLocalEulerAngles({0, 0, 360 * value});
}

void PropsPackProgressView::UpdateProgress() {
    const float from = std::clamp(_propsPack->CalculateProgress(currentLevel - 1), 0.0f, 1.0f);
    const float to = std::clamp(_propsPack->CalculateProgress(currentLevel), 0.0f, 1.0f);
    // Set at once, because the tween waits 0.2 seconds and the ring would show its old value until
    // then.
    SetProgress(from);
    const bool full = to >= 1;
    auto self = eng::Handle<PropsPackProgressView>(this);
    eng::tween::Value(from, to, 0.4f,
                      [self](float v) {
                          if (self) self->SetProgress(v);
                      })
        .Delay(0.2f)
        .SetTarget(this)
        .OnComplete([self, full] {
            // A pack that is not yet full ends here, with the percentage bubble left in view.
            if (!self || !full) return;
            if (eng::ParticleSystem* confetti = self->_viewRefs ? self->_viewRefs->Confetti.Get() : nullptr)
                confetti->Play(true);
            self->CompleteState();
        });
    SoundsController::PlaySound(SoundType::PackUnlockProgress);
}

// The percentage bubble shrinks from 0.15 to 0.25 seconds while the completion bubble grows from
// 0.15 to 0.35. The box becomes ready at 0.5, after the swap is over.
void PropsPackProgressView::CompleteState() {
    PropsPackProgressViewRefs& r = *_viewRefs;
    SetActive(r.ProgressComplete, true);
    auto self = eng::Handle<PropsPackProgressView>(this);
    eng::Sequence swap = eng::tween::Sequence();
    swap.AppendInterval(0.15f);
    if (eng::Node* bubble = r.PercentageBubble.Get())
        swap.Append(eng::tween::Scale(bubble, 0.0f, 0.1f).Ease(eng::Ease::OutQuad));
    if (eng::Node* done = r.ProgressCompleteBubble.Get()) {
        done->SetLocalScale(0);
        swap.Join(eng::tween::Scale(done, _completeBubbleScale, 0.2f).Ease(eng::Ease::OutQuad));
    }
    swap.AppendCallback([self] {
        if (!self || !self->_viewRefs) return;
        if (eng::Node* bubble = self->_viewRefs->PercentageBubble.Get()) {
            // The scale is restored as the bubble is hidden, so that it has its full size when
            // next activated.
            bubble->SetLocalScale(self->_tagInitialScale);
            bubble->SetActive(false);
        }
    });
    swap.SetTarget(this);
    eng::tween::DelayedCall(0.5f, [self] {
        // The screen may have been hidden during the half second; the box must not become ready,
        // with its sound, out of sight.
        if (self && self->GetNode().ActiveInHierarchy()) self->TapToOpenState();
    }).SetTarget(this);
}

// Activating the button is also what arms OpenPack, which refuses to run while the button's node
// is inactive.
void PropsPackProgressView::TapToOpenState() {
    PropsPackProgressViewRefs& r = *_viewRefs;
    Trigger(r.GiftPackAnimator, kReadyToOpen);
    FadeRing(0, 0.25f);
    if (eng::Button* open = r.OpenPackButton.Get()) open->GetNode().SetActive(true);
    if (eng::Node* text = r.OpenPackText.Get()) {
        text->SetLocalScale(0);
        eng::tween::Scale(text, 1.0f, 0.25f).Ease(eng::Ease::OutBack);
    }
    if (eng::Node* done = r.ProgressComplete.Get()) eng::tween::Scale(done, 0.0f, 0.25f).Ease(eng::Ease::OutBack);
    SoundsController::PlaySound(SoundType::Swipe);
    // The sparkles fade in by themselves, each from nothing.
    if (eng::ParticleSystem* particles = r.BackgroundParticles.Get()) {
        // The node may have been switched off by ResetProgressState, so it is activated before
        // playing.
        particles->GetNode().SetActive(true);
        particles->Play(true);
    }
}

// Reached from the button and from OnUnlockGiftBox. The button's active state serves as the guard:
// TapToOpenState sets it and this method clears it, so a second call after the opening stops at
// the check. Without a button there is no such guard.
void PropsPackProgressView::OpenPack() {
    if (!_viewRefs) return;
    eng::Button* open = _viewRefs->OpenPackButton.Get();
    if (open && !open->GetNode().ActiveSelf()) return;  // opened already, or not ready
    SoundsController::PlaySound(SoundType::ChestOpen);
    EventManager::DoFireCheckForPackUnlockEvent();
    if (eng::ParticleSystem* splash = _viewRefs->StarSplashParticles.Get()) splash->Play(true);
    if (open) open->GetNode().SetActive(false);
    Trigger(_viewRefs->GiftPackAnimator, kOpenPack);
    PlayButtonImpact();
}

void PropsPackProgressView::HideGiftBox() {
    Trigger(_viewRefs ? _viewRefs->GiftPackAnimator : eng::Handle<eng::Animator>(), kHide);
}

void PropsPackProgressView::ResetProgressState() {
    if (!_viewRefs) return;
    PropsPackProgressViewRefs& r = *_viewRefs;
    // TapToOpenState scaled this node down to zero, so it has to be scaled up again as well as
    // activated.
    SetActive(r.ProgressComplete, true);
    FadeRing(1, 0.15f);
    if (eng::Node* done = r.ProgressComplete.Get()) eng::tween::Scale(done, 1.0f, 0.25f).Ease(eng::Ease::OutBack);
    Trigger(r.GiftPackAnimator, kOpenStatic);
    // The sparkles stop coming; those out fade, and the node goes once they have.
    if (eng::ParticleSystem* particles = r.BackgroundParticles.Get()) {
        particles->Stop();
        eng::tween::DelayedCall(1.5f, [p = eng::Handle<eng::ParticleSystem>(particles)] {
            // If the particles were started again within the 1.5 seconds, they are playing and the
            // node stays active.
            if (p && !p->IsPlaying()) p->GetNode().SetActive(false);
        }).SetTarget(particles);
    }
}

}  // namespace Pellun::Casual::Quorrel
