/*
 * Animates one reward item that is used again for other entries: Initialize binds it to an entry
 * and a slot, MoveAndScale flies the icon in and starts the count, SecondaryMoveAndScale and
 * AddCount merge a later gain, and Hide stops it all. Flight, second flight and count each have a
 * tween handle, killed before it is replaced, so that an old animation does not write over a new
 * one. _count holds the final number at once while the label catches up.
 */
#include "meta/chests/chest_reward_container_controller.h"

#include <fmt/format.h>

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "meta/chests/chest_records.h"

namespace {

// The cases follow the entry order of ChestPage, so a change there has to be made here too. The
// pointer leads into the shared configuration; it is null without one or for an index outside 0 to
// 5, and the item then keeps the picture it had.
ResourcesSprite* IconOf(int index) {
    ZandrillViewConfig* config = PellunKit::Configurations::Configs::ZandrillViewConfigs.get();
    if (!config) return nullptr;
    switch (index) {
        case 0:
            return &config->MagnetSprite;
        case 1:
            return &config->ExtendTimeSprite;
        case 2:
            return &config->HintSprite;
        case 3:
            return &config->FreezeSprite;
        case 4:
            return &config->ShuffleSprite;
        case 5:
            return &config->CoinSprite;
        default:
            return nullptr;
    }
}

void Punch(eng::Node* node) {
    if (!node) return;
    // A punch cut off halfway leaves the node at an odd scale, so the old one is ended and the
    // scale put back to 1 before the next starts.
    eng::tween::Kill(node);
    node->SetLocalScale(1);
    eng::tween::PunchScale(node, eng::Vector3(0.2f), 0.2f, 4, 1).RealTime().SetTarget(node);
}

}  // namespace

ChestRewardContainerController::~ChestRewardContainerController() {
    _sequence.Kill();
    _secondary.Kill();
    _counter.Kill();
}

std::string ChestRewardContainerController::CountText(int index, int count) {
    return index == kChestCoinEntry ? fmt::format("{}", count) : fmt::format("x{}", count);
}

void ChestRewardContainerController::Initialize(eng::Node* parent, eng::Vector3 position, int index) {
    _index = index;
    _count = 0;
    GetNode().SetParent(parent, false);
    GetNode().SetLocalScale(1);
    GetNode().SetLocalPosition({0, 0, 0});
    // Only remembered here: the item itself sits at the slot's origin, and the icons start from
    // this world position when they fly.
    _defaultPosition = position;
    SetSprite(index);
    if (_refs && _refs->RewardCount) _refs->RewardCount->SetText(CountText(index, 0));
    GetNode().SetActive(true);
}

void ChestRewardContainerController::SetSprite(int index) {
    ResourcesSprite* icon = IconOf(index);
    if (!icon || !_refs) return;
    eng::Handle<eng::Image> image = _refs->Image;
    eng::Handle<eng::Image> secondary = _refs->SecondaryImage;
    // The load may finish after the item or its images are gone, so the callback holds handles and
    // tests each of them.
    eng::Handle<ChestRewardContainerController> self(this);
    icon->LoadAsset([self, image, secondary, index](std::shared_ptr<eng::Sprite> sprite) {
        // A later reuse of this item for another entry wins over a slow load.
        if (!self || self->_index != index) return;
        if (eng::Image* i = image.Get()) i->sprite = sprite;
        if (eng::Image* s = secondary.Get()) s->sprite = sprite;
    });
}

void ChestRewardContainerController::CountTo(int from, int to) {
    // Two counts must not write the same label in turn. The new one starts from the `from` it is
    // given, not from the number the label had reached.
    _counter.Kill();
    if (!_refs || !_refs->RewardCount) return;
    eng::Handle<eng::Text> text = _refs->RewardCount;
    const int index = _index;
    _counter = eng::tween::Value(from, to, 0.25f,
                                 [text, index](int v) {
                                     if (eng::Text* t = text.Get()) t->SetText(CountText(index, v));
                                 })
                   .RealTime()
                   .SetTarget(this);
}

void ChestRewardContainerController::MoveAndScale(eng::Vector3 position, float targetScale, float startScale,
                                                  int count) {
    if (!_refs) return;
    ChestRewardContainerRefs& refs = *_refs;
    // Set before the exits below and before the flight, so that Count and a later AddCount work
    // from the full number while the label still lags behind.
    _count = count;
    eng::Node* image = refs.ImageTransform.Get();
    if (refs.Image) refs.Image->GetNode().SetActive(true);
    if (refs.RewardTextContainer) refs.RewardTextContainer->SetActive(false);
    if (!image) return;
    // The start is a world position and the end of the flight a local one, which takes the icon
    // from the chest to its place in the slot.
    image->SetPosition(_defaultPosition);
    image->SetLocalScale(startScale);
    eng::Handle<ChestRewardContainerController> self(this);
    _sequence.Kill();
    _sequence = eng::tween::Sequence();
    _sequence.Append(eng::tween::Scale(image, targetScale, 0.2f).Ease(eng::Ease::OutBack));
    _sequence.InsertCallback(0.5f, [] { SoundsController::PlaySound(SoundType::ChestReward); });
    // Lands at 0.6 s (0.1 s wait, 0.5 s flight), just after the sound at 0.5 s. The label counts
    // to _count as it is on landing, so an amount added during the flight is included.
    _sequence.Insert(0.1f, eng::tween::LocalMove(image, position, 0.5f).Ease(eng::Ease::InCirc).OnComplete([self] {
        if (!self || !self->_refs) return;
        ChestRewardContainerRefs& r = *self->_refs;
        if (r.RewardTextContainer) r.RewardTextContainer->SetActive(true);
        self->CountTo(0, self->_count);
        Punch(r.RewardTextContainer.Get());
        if (r.SplashParticles) r.SplashParticles->Play();
        HapticImpact::SoftImpact();
    }));
    _sequence.RealTime().SetTarget(this);
}

// Moves the picture only; the number changes through AddCount. Unlike in MoveAndScale, `position`
// is a world position here. The second icon hides itself on landing and leaves the first one in
// the slot.
void ChestRewardContainerController::SecondaryMoveAndScale(eng::Vector3 position, float targetScale, float startScale) {
    if (!_refs) return;
    ChestRewardContainerRefs& refs = *_refs;
    eng::Node* image = refs.SecondaryImageTransform.Get();
    if (!image) return;
    if (refs.SecondaryImage) refs.SecondaryImage->GetNode().SetActive(true);
    image->SetPosition(_defaultPosition);
    image->SetLocalScale(startScale);
    eng::Handle<eng::Image> secondary = refs.SecondaryImage;
    eng::Handle<eng::ParticleSystem> splash = refs.SplashParticles;
    _secondary.Kill();
    _secondary = eng::tween::Sequence();
    _secondary.Append(eng::tween::Scale(image, targetScale, 0.2f).Ease(eng::Ease::OutBack));
    _secondary.InsertCallback(0.5f, [] { SoundsController::PlaySound(SoundType::ChestReward); });
    _secondary.Insert(0.1f,
                      eng::tween::Move(image, position, 0.4f).Ease(eng::Ease::OutBack).OnComplete([secondary, splash] {
                          if (eng::ParticleSystem* p = splash.Get()) p->Play();
                          if (eng::Image* s = secondary.Get()) s->GetNode().SetActive(false);
                          HapticImpact::SoftImpact();
                      }));
    _secondary.RealTime().SetTarget(this);
}

void ChestRewardContainerController::AddCount(int count) {
    // With 3 shown and 2 added the label runs from 3 to 5. It starts from the full earlier number
    // even if that count was still running.
    const int from = _count;
    _count += count;
    CountTo(from, _count);
    if (_refs) Punch(_refs->RewardTextContainer.Get());
    HapticImpact::SoftImpact();
}

void ChestRewardContainerController::Hide() {
    _sequence.Kill();
    _secondary.Kill();
    _counter.Kill();
    if (!_refs) return;
    ChestRewardContainerRefs& refs = *_refs;
    // A killed flight leaves the icon wherever it was, so it goes back to its origin before the
    // item is used again.
    if (refs.ImageTransform) refs.ImageTransform->SetLocalPosition({0, 0, 0});
    if (refs.Image) refs.Image->GetNode().SetActive(false);
    if (refs.SecondaryImage) refs.SecondaryImage->GetNode().SetActive(false);
    if (refs.RewardTextContainer) refs.RewardTextContainer->SetActive(false);
}
