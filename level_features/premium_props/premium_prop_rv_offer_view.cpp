/*
 * Runs one premium prop offer from video to claim. Show stores the offer data, resets the buttons
 * and requests the prop's model; a watched video grants the prop and swaps the buy button for the
 * claim button; claiming plays a short finish and asks for the view to be hidden. The model, the
 * video and the delayed close all answer later, so each compares the generation it captured with
 * the current one and ignores an offer that is over. _granted and _closing keep the steps from
 * running twice.
 */
#include "level_features/premium_props/premium_prop_rv_offer_view.h"

#include <stdexcept>

#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::Quorrel {

namespace {
constexpr const char* kPlacement = "premium_prop";
constexpr float kButtonScale = 0.85f;
}  // namespace

void PremiumPropRvOfferView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->BuyButton) _viewRefs->BuyButton->onClick.AddListener([this] { OnBuyButtonClicked(); });
    if (_viewRefs->ClaimButton) _viewRefs->ClaimButton->onClick.AddListener([this] { OnClaimButtonClicked(); });
    if (_viewRefs->CloseButton) _viewRefs->CloseButton->onClick.AddListener([this] { OnCloseButtonClicked(); });
}

void PremiumPropRvOfferView::Show(std::any model) {
    const auto* data = std::any_cast<PremiumPropRvOfferData>(&model);
    // Thrown before anything is changed, so a wrong model leaves the view as it was.
    if (!data) throw std::invalid_argument("the premium-prop offer needs a PremiumPropRvOfferData as its model");
    // Copied before the model is moved into the base class, because `data` points inside it.
    _premiumPropRvOfferData = *data;
    BaseUIViewController::Show(std::move(model));
    // Tells this opening from earlier ones: if the view closes at generation 4 and opens again as
    // 5, a late answer carrying 4 is dropped even though the view is active.
    ++_generation;
    _granted = false;
    _closing = false;
    // An offer shown over an earlier one must not keep that one's model in the container.
    RemoveProp();
    AnimateIn();
    if (_premiumPropRvOfferData.PauseGame) EventManager::DoFirePauseGameplayEvent();
    eng::Node* container = _viewRefs ? _viewRefs->PropContainer.Get() : nullptr;
    _premiumPropRvOfferData.Prop.Instantiate(container, [self = eng::Handle<PremiumPropRvOfferView>(this),
                                                         generation = _generation](::PremiumPropMenuObject* prop) {
        if (!prop) return;
        // A model that arrives after its offer closed (or a newer one opened) is not shown.
        if (!self || self->_generation != generation || !self->GetNode().ActiveSelf() || self->_closing) {
            prop->DestroyProp();
            return;
        }
        self->_prop = eng::Handle<::PremiumPropMenuObject>(prop);
        prop->Initialize(self->_viewRefs ? self->_viewRefs->PropContainer.Get() : nullptr);
        // The video may be finished before the model arrives. RvPropBought had no prop to mark
        // then, so the purchase is passed on here.
        if (self->_granted) prop->Purchased();
    });
    SoundsController::PlaySound(SoundType::Swipe);
}

void PremiumPropRvOfferView::AnimateIn() {
    if (!_viewRefs) return;
    auto& r = *_viewRefs;
    if (r.RvGroup) r.RvGroup->SetActive(true);
    if (r.ClaimGroup) r.ClaimGroup->SetActive(false);
    if (r.ClaimedGroup) r.ClaimedGroup->SetActive(false);
    if (r.DescriptionGroup) {
        eng::tween::Kill(r.DescriptionGroup.Get());
        r.DescriptionGroup->SetLocalScale(eng::Vector3(1));
        r.DescriptionGroup->SetActive(true);
    }
    if (r.ClaimButton) {
        eng::tween::Kill(&r.ClaimButton->GetNode());
        // The claim button starts at scale 0, and RvPropBought grows it once the prop is granted.
        r.ClaimButton->GetNode().SetLocalScale(eng::Vector3(0));
    }
    if (r.BuyButton) {
        eng::Node* buy = &r.BuyButton->GetNode();
        eng::tween::Kill(buy);
        buy->SetLocalScale(eng::Vector3(0));
        // The tween is tagged with the button's node, the same target that Kill is given before a
        // new scale starts.
        eng::tween::Scale(buy, kButtonScale, 0.25f).Ease(eng::Ease::OutBack).SetTarget(buy);
    }
}

void PremiumPropRvOfferView::OnBuyButtonClicked() {
    // Once the prop is granted or the offer is closing, another press must not ask for a second
    // video.
    if (_granted || _closing) return;
    PlayButtonImpact();
    EventManager::DoFireShowAdEvent(PellunKit::Events::AdEventData(
        Pellun::Casual::Ads::AdType::RewardedVideo, kPlacement,
        [self = eng::Handle<PremiumPropRvOfferView>(this), generation = _generation](bool result) {
            // A video that ends after its offer closed grants nothing.
            if (self && self->_generation == generation && self->GetNode().ActiveSelf()) self->RvPropBought(result);
        },
        Pellun::Casual::Ads::InterstitialType::Menu, true, false, false));
}

void PremiumPropRvOfferView::RvPropBought(bool result) {
    // A failed or unfinished video changes nothing, so the buy button stays and can be pressed
    // again.
    if (!result || _granted || _closing || !_viewRefs) return;
    _granted = true;
    if (_prop) _prop->Purchased();
    auto& r = *_viewRefs;
    auto seq = eng::tween::Sequence();
    if (r.BuyButton) {
        eng::Node* buy = &r.BuyButton->GetNode();
        eng::tween::Kill(buy);
        // The claim button is appended after this step, so it starts to grow only when the buy
        // button has shrunk away, at 0.25.
        seq.Append(eng::tween::Scale(buy, 0.0f, 0.25f).Ease(eng::Ease::InBack));
    }
    if (r.ClaimButton)
        seq.Append(eng::tween::Scale(&r.ClaimButton->GetNode(), kButtonScale, 0.25f).Ease(eng::Ease::OutBack));
    // The video group is switched off at the end, since its button is still shrinking during the
    // sequence.
    seq.OnComplete([self = eng::Handle<PremiumPropRvOfferView>(this)] {
           if (self && self->_viewRefs && self->_viewRefs->RvGroup) self->_viewRefs->RvGroup->SetActive(false);
       })
        .SetTarget(this);
    if (r.ClaimGroup) r.ClaimGroup->SetActive(true);
    // The owner is told when the video is watched, not at the claim, so closing the offer without
    // claiming does not take the prop back.
    if (_premiumPropRvOfferData.PropPruchasedCallback) _premiumPropRvOfferData.PropPruchasedCallback();
}

void PremiumPropRvOfferView::OnClaimButtonClicked() {
    if (!_granted || _closing || !_viewRefs) return;
    // Set at once, so that neither a second claim nor the close button acts while the finish
    // plays.
    _closing = true;
    PlayButtonImpact();
    RemoveProp();
    auto& r = *_viewRefs;
    if (r.CompletionParticles) r.CompletionParticles->Play();
    if (r.ClaimedGroup) r.ClaimedGroup->SetLocalScale(eng::Vector3(0.5f));
    auto seq = eng::tween::Sequence();
    if (r.ClaimButton) seq.Append(eng::tween::Scale(&r.ClaimButton->GetNode(), 0.0f, 0.1f).Ease(eng::Ease::InBack));
    // Joined to the step before, so the button and the description shrink together in the same
    // 0.1.
    if (r.DescriptionGroup) seq.Join(eng::tween::Scale(r.DescriptionGroup.Get(), 0.0f, 0.1f).Ease(eng::Ease::InBack));
    // The groups are swapped while the description is at scale 0; the claimed group then grows
    // from 0.5 to 1.
    seq.AppendCallback([self = eng::Handle<PremiumPropRvOfferView>(this)] {
        if (!self || !self->_viewRefs) return;
        if (self->_viewRefs->DescriptionGroup) self->_viewRefs->DescriptionGroup->SetActive(false);
        if (self->_viewRefs->ClaimedGroup) self->_viewRefs->ClaimedGroup->SetActive(true);
    });
    if (r.ClaimedGroup) seq.Append(eng::tween::Scale(r.ClaimedGroup.Get(), 1.0f, 0.2f).Ease(eng::Ease::OutBack));
    seq.SetTarget(this);
    SoundsController::PlaySound(SoundType::LevelComplete);
    // The finish takes 0.1 + 0.2 = 0.3 and the delay is 1, so the claimed group rests for about
    // 0.7 before the view is hidden.
    eng::tween::DelayedCall(
        1,
        [self = eng::Handle<PremiumPropRvOfferView>(this), generation = _generation] {
            if (self && self->_generation == generation && self->GetNode().ActiveSelf())
                EventManager::DoFireHideViewEvent(PellunKit::UIView::Views::PremiumPropRvOffer);
        },
        true)
        .SetTarget(this);
}

void PremiumPropRvOfferView::OnCloseButtonClicked() {
    if (_closing) return;
    _closing = true;
    PlayButtonImpact();
    RemoveProp();
    EventManager::DoFireHideViewEvent(PellunKit::UIView::Views::PremiumPropRvOffer);
}

void PremiumPropRvOfferView::RemoveProp() {
    if (_prop) _prop->DestroyProp();
    // The handle is emptied, so a later call, such as the one in Hide after a claim or close,
    // finds no prop to destroy.
    _prop = {};
}

void PremiumPropRvOfferView::Hide() {
    // A view that is already inactive returns here, so the closed event and the resume are not
    // fired again for the same offer.
    if (!GetNode().ActiveSelf()) return;
    _closing = true;
    RemoveProp();
    BaseUIViewController::Hide();
    EventManager::DoFireRvPropOfferClosedEvent();
    // Matches the pause in Show: an offer that did not pause the gameplay must not resume it.
    if (_premiumPropRvOfferData.PauseGame) EventManager::DoFireResumeGameplayEvent();
}

}  // namespace Pellun::Casual::Quorrel
