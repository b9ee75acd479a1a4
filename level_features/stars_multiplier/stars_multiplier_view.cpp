/*
 * Runs the star claim after a won level. Show records the stars as owed, then starts the intro and
 * an endless arrow sweep side by side; the sweep's callbacks keep _currentMultiplier in step with
 * the arrow. Both buttons end in Claim, one directly and one through a rewarded video, and Claim
 * pays the wallet, clears the debt and schedules Hide. _claimed guards the payout and _hiding the
 * fade, and Show resets both. Delayed callbacks that touch the view hold a handle and test it
 * first, so they do nothing once it is gone.
 */
#include "level_features/stars_multiplier/stars_multiplier_view.h"

#include <cmath>
#include <cstdio>

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/config/text_constants.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "level_features/stars_multiplier/owed_stars.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Events::AdEventData;
namespace Ads = Pellun::Casual::Ads;

namespace {
const int kMultiplierAnimation = eng::Animator::StringToHash("MultiplerAnim");

// A multiplier in its short form: 2 reads "2", 1.5 reads "1.5".
std::string Short(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
// A star count as a whole number, halves rounded away from zero (10.5 reads "11").
std::string Whole(float value) { return std::to_string(std::lround(value)); }

void SetScale(eng::Handle<eng::Node> node, const eng::Vector3& scale) {
    if (eng::Node* n = node.Get()) n->SetLocalScale(scale);
}
// An unset node gives an empty sequence, so the caller can append the result either way and the
// steps after it still play.
eng::Tween ScaleTo(eng::Handle<eng::Node> node, const eng::Vector3& scale, float seconds, eng::Ease ease) {
    return node ? eng::tween::Scale(node.Get(), scale, seconds).Ease(ease) : eng::tween::Sequence();
}
}  // namespace

void StarsMultiplierView::Initialize() {
    BaseUISubViewController::Initialize();
    // Without a view config the multipliers and the cell size keep the values they already have.
    if (const auto* view = PellunKit::Configurations::Configs::ViewConfigs.get()) {
        Multipliers = view->StarMultipliers;
        MultiplierCellSize = view->StarsMultiplierCellSize;
    }
    if (!_viewRefs) return;
    // These scales are the targets the intro grows back to, so they must be read before the first
    // Show. Read after HideBottomContent they would be 0, and the panel and buttons would never
    // come back.
    if (eng::Node* star = _viewRefs->StarObject.Get()) _starScale = star->LocalScale();
    if (eng::Button* b = _viewRefs->ClaimButton.Get()) _claimButtonScale = b->GetNode().LocalScale();
    if (eng::Button* b = _viewRefs->MultiplierClaimButton.Get())
        _multiplierClaimButtonScale = b->GetNode().LocalScale();
    if (eng::Node* n = _viewRefs->MultilpliersPanel.Get()) _panelScale = n->LocalScale();
    if (eng::Node* n = _viewRefs->MultilpliersPanelSeperator.Get()) _separatorScale = n->LocalScale();
}

void StarsMultiplierView::InitializeTexts() {
    if (_viewRefs && _viewRefs->ClaimButtonText) _viewRefs->ClaimButtonText->SetText(TextConstants::Claim);
}

void StarsMultiplierView::RegisterEvents() {
    if (!_viewRefs) return;
    // A show that follows a close of the whole screen (which does not close this part) must not listen twice.
    UnregisterEvents();
    if (eng::Button* b = _viewRefs->ClaimButton.Get())
        _claimListener = b->onClick.AddListener([this] { ClaimButtonClicked(); });
    if (eng::Button* b = _viewRefs->MultiplierClaimButton.Get())
        _multiplierListener = b->onClick.AddListener([this] { MultiplierClaimButtonClicked(); });
}

void StarsMultiplierView::UnregisterEvents() {
    if (!_viewRefs) return;
    if (eng::Button* b = _viewRefs->ClaimButton.Get()) b->onClick.RemoveListener(_claimListener);
    if (eng::Button* b = _viewRefs->MultiplierClaimButton.Get()) b->onClick.RemoveListener(_multiplierListener);
}

void StarsMultiplierView::Show(std::any model) {
    BaseUISubViewController::Show({});
    _lastAnimationIndex = -1;
    _claimed = false;
    _hiding = false;
    // The fade of an earlier Hide, left running, would close this new show when it completes.
    _fade.Kill();
    // The pointer form of any_cast gives null instead of throwing when the model is not an int;
    // the show then runs with 0 stars and owes nothing new.
    const int* stars = std::any_cast<int>(&model);
    _levelStars = stars ? static_cast<float>(*stars) : 0.0f;
    OwedStars::Owe(stars ? *stars : 0);
    // The offer starts at the first cell, where the arrow starts, not at what an earlier show left behind.
    SetMultiplier(0);
    // Setup has to come before PlayIntro, which blanks the count that Setup writes so that it can
    // run up from 0.
    Setup();
    PlayIntro();
    StartSweep();
}

void StarsMultiplierView::Setup() {
    if (!_viewRefs) return;
    if (eng::CanvasGroup* group = _viewRefs->ViewCanvasGroup.Get()) group->SetAlpha(1);
    if (eng::Node* star = _viewRefs->Star.Get()) star->SetActive(true);
    SetButtonsInteractable(false);
    // Presses are taken only 0.1 s after the show begins. The _claimed test keeps this late call
    // from enabling the buttons again after a claim.
    eng::tween::DelayedCall(
        0.1f,
        [self = eng::Handle<StarsMultiplierView>(this)] {
            if (self && !self->_claimed) self->SetButtonsInteractable(true);
        },
        true)
        .SetTarget(this);
    const auto& texts = _viewRefs->StarsMultilpiersText;
    // Stops at the shorter list: a spare label keeps its text, and a spare multiplier goes without
    // a label.
    for (size_t i = 0; i < texts.size() && i < Multipliers.size(); ++i)
        if (eng::Text* t = texts[i].Get()) t->SetText("x" + Short(Multipliers[i]));
    if (eng::Text* count = _viewRefs->StarsCountText.Get()) count->SetText(Whole(_levelStars));
}

// Plays two parts at once, the star and the panel below it. The whole sequence runs at three times
// its written speed: with all nodes present the claim button starts to grow at 0.5 + 3.15 = 3.65,
// which is about 1.2 s after the show.
void StarsMultiplierView::PlayIntro() {
    if (!_viewRefs) return;
    _introSequence.Kill();
    StarsMultiplierViewRefs& r = *_viewRefs;
    if (eng::Node* star = r.StarObject.Get()) star->SetActive(true);
    if (eng::Text* count = r.StarsCountText.Get()) count->SetText("");
    auto self = eng::Handle<StarsMultiplierView>(this);

    eng::Sequence starPart = eng::tween::Sequence();
    starPart.AppendCallback([self] {
        if (!self || !self->_viewRefs) return;
        SoundsController::PlaySound(SoundType::LevelCompleteStarAppear);
        if (eng::ParticleSystem* burst = self->_viewRefs->StarBurstParticle.Get()) burst->Play(true);
    });
    if (eng::Node* star = r.StarObject.Get()) {
        starPart.Append(eng::tween::Scale(star, _starScale, 1).Ease(eng::Ease::OutQuad));
        // With its 1 s growth, three 2 s loops and the last 2 s turn, the star part is 9 s long
        // against 3.65 s for the panel part, so the star still turns after both buttons are up.
        starPart.Append(eng::tween::LocalRotate(star, {0, 180, 0}, 2, eng::RotateMode::FullTurns)
                            .Ease(eng::Ease::Linear)
                            .Loops(3, eng::LoopType::Restart));
        starPart.Append(
            eng::tween::LocalRotate(star, {-15, 180, 0}, 2, eng::RotateMode::FullTurns).Ease(eng::Ease::Linear));
    }

    eng::Sequence panelPart = eng::tween::Sequence();
    panelPart.AppendInterval(1);
    panelPart.AppendCallback([] { SoundsController::PlaySound(SoundType::StarIncrementer); });
    const float stars = _levelStars;
    panelPart.Append(eng::tween::Value(0.0f, stars, 0.5f, [self](float v) {
                         if (self && self->_viewRefs && self->_viewRefs->StarsCountText)
                             self->_viewRefs->StarsCountText->SetText(Whole(v));
                     }).SetTarget(this));
    panelPart.Append(ScaleTo(r.MultilpliersPanelSeperator, _separatorScale, 0.15f, eng::Ease::OutQuad));
    panelPart.Append(ScaleTo(r.MultilpliersPanel, _panelScale, 0.3f, eng::Ease::OutQuad));
    panelPart.AppendInterval(0.2f);
    if (eng::Button* b = r.MultiplierClaimButton.Get())
        panelPart.Append(eng::tween::Scale(&b->GetNode(), _multiplierClaimButtonScale, 0.5f).Ease(eng::Ease::OutBack));
    panelPart.AppendInterval(0.5f);
    if (eng::Button* b = r.ClaimButton.Get())
        panelPart.Append(eng::tween::Scale(&b->GetNode(), _claimButtonScale, 0.5f).Ease(eng::Ease::OutBack));

    _introSequence = eng::tween::Sequence();
    _introSequence.AppendInterval(0.5f).Append(starPart).Join(panelPart).TimeScale(3).SetTarget(this);

    // Everything grows from nothing.
    if (eng::Node* star = r.StarObject.Get()) {
        // Set at once and not by the sequence, which waits 0.5 before its first tween; until then
        // the star would stand at full size.
        star->SetLocalScale(0);
        star->SetLocalEulerAngles({0, 0, 0});
    }
    HideBottomContent();
}

// Builds one round of the arrow, to the last cell and back, and loops it without end. Each step is
// placed at the running time `at`, which ends up as the length of the round.
void StarsMultiplierView::StartSweep() {
    StopSweep();
    if (!_viewRefs || Multipliers.empty()) return;
    eng::Node* arrow = _viewRefs->MultilplierArrow.Get();
    const int n = static_cast<int>(Multipliers.size());
    const float c = MultiplierCellSize;
    // The cell centres lie evenly around 0: five cells of 130 give h = 260 and centres at -260,
    // -130, 0, 130 and 260.
    const float h = c * static_cast<float>(n - 1) * 0.5f;
    const auto* view = PellunKit::Configurations::Configs::ViewConfigs.get();
    const float T = view ? view->StarMultiplierArrowMovementTime : 1.0f;
    if (arrow) arrow->Rect().anchoredPosition.x = -h;
    // A single cell leaves the arrow nowhere to go; it rests there, and Show has already set that
    // cell's multiplier.
    if (n < 2) return;
    auto self = eng::Handle<StarsMultiplierView>(this);
    const float y = arrow ? arrow->Rect().anchoredPosition.y : 0;
    // One looping sequence carries both the arrow and the offer, so the offer changes exactly where the arrow
    // crosses from one cell into the next (halfway between two centres), on every round.
    _multiplierSequence = eng::tween::Sequence();
    float at = 0;
    auto step = [&](int from, int to) {
        const float m = Multipliers[static_cast<size_t>(to)];
        // The higher the multiplier of the cell being entered, the shorter the step: with T = 1,
        // entering x2 takes 1 s and entering x4 takes 0.5 s. The floor of 0.01 keeps a zero or
        // negative multiplier from giving an endless or negative time.
        const float d = T / (std::max(m, 0.01f) * 0.5f);
        if (arrow)
            _multiplierSequence.Insert(
                at, eng::tween::AnchorPos(arrow, {c * static_cast<float>(to) - h, y}, d).Ease(eng::Ease::Linear));
        // At the start of a step the arrow stands on the centre of the cell it leaves, so that
        // cell is the one to animate.
        _multiplierSequence.InsertCallback(at, [self, from] {
            if (self) self->PlayCellAnimation(from);
        });
        _multiplierSequence.InsertCallback(at + d * 0.5f, [self, to] {
            if (self) self->SetMultiplier(to);
        });
        at += d;
    };
    // Three cells give the steps 0-1, 1-2, 2-1, 1-0. The round ends on the cell it began with, so
    // the restart does not make the arrow jump.
    for (int j = 0; j <= n - 2; ++j) step(j, j + 1);
    for (int j = n - 2; j >= 0; --j) step(j + 1, j);
    // Without an arrow the sequence holds only callbacks, the last of them half a step before the
    // end; the padding keeps the loop from restarting early.
    _multiplierSequence.AppendInterval(std::max(0.0f, at - _multiplierSequence.Duration()));
    _multiplierSequence.Loops(-1, eng::LoopType::Restart).SetTarget(this);
}

// Leaves _currentMultiplier as the last crossing set it, and that value is what a watched video
// pays.
void StarsMultiplierView::StopSweep() {
    _multiplierSequence.Kill();
    _multiplierSequence = {};
}

// Changes the offer and its label together. A cell outside the list, such as 0 when the list is
// empty, leaves both as they were.
void StarsMultiplierView::SetMultiplier(int cell) {
    if (cell < 0 || cell >= static_cast<int>(Multipliers.size())) return;
    _currentMultiplier = Multipliers[static_cast<size_t>(cell)];
    if (_viewRefs && _viewRefs->MultiplierClaimButtonText)
        _viewRefs->MultiplierClaimButtonText->SetText(std::string(TextConstants::Claim) + " x" +
                                                      Short(_currentMultiplier));
}

void StarsMultiplierView::PlayCellAnimation(int cell) {
    // The same cell twice in a row plays once; Show resets the index to -1 so that the first cell
    // can play again.
    if (cell == _lastAnimationIndex || !_viewRefs) return;
    _lastAnimationIndex = cell;
    const auto& animators = _viewRefs->StarAnimator;
    if (cell >= 0 && cell < static_cast<int>(animators.size()))
        if (eng::Animator* a = animators[static_cast<size_t>(cell)].Get()) a->Play(kMultiplierAnimation);
}

void StarsMultiplierView::ClaimButtonClicked() {
    if (_claimed) return;
    PlayButtonImpact();
    // The sweep runs on until Hide stops it, but the payout uses this 1 and not the moving offer.
    Claim(1);
}

void StarsMultiplierView::MultiplierClaimButtonClicked() {
    if (_claimed) return;
    // Must come before the request: AdShown reads _currentMultiplier when the video ends, and a
    // running sweep would have moved it by then.
    StopSweep();
    PlayButtonImpact();
    auto self = eng::Handle<StarsMultiplierView>(this);
    EventManager::DoFireShowAdEvent(AdEventData(
        Ads::AdType::RewardedVideo, kPlacement,
        [self](bool result) {
            if (self) self->AdShown(result);
        },
        Ads::InterstitialType::Menu, true, false, false));
}

// Until a reward arrives _claimed stays false, so a plain claim can come first; the test here then
// drops the late result. A result that finds the view inactive is dropped too.
void StarsMultiplierView::AdShown(bool result) {
    // Without its reward the arrow stays frozen and both buttons stay: claim plainly, or try the video again.
    if (!result || _claimed || !GetNode().ActiveInHierarchy()) return;
    Claim(_currentMultiplier);
}

// Both callers test _claimed before they come here, and it is set first, so a press or a video
// result during the closing second pays nothing more.
void StarsMultiplierView::Claim(float multiplier) {
    _claimed = true;
    SetButtonsInteractable(false);
    const float total = _levelStars * multiplier;
    auto self = eng::Handle<StarsMultiplierView>(this);
    // Only a raised total is counted up anew. At x1 the number is already right, or the intro is
    // still counting towards it.
    if (multiplier > 1 && _viewRefs && _viewRefs->StarsCountText) {
        _introSequence.Kill();  // the intro's own count must not write over this one
        eng::tween::Value(0.0f, total, 0.3f, [self](float v) {
            if (self && self->_viewRefs && self->_viewRefs->StarsCountText)
                self->_viewRefs->StarsCountText->SetText(Whole(v));
        }).SetTarget(this);
    }
    PellunKit::Currency::CurrencyManager::AddCurrency(PellunKit::Currency::Currency::Stars, total);
    // A debt left in place after the payment would be paid a second time by the next SettleAll.
    OwedStars::Claimed();
    EventManager::DoFireAddStarsWithMultiplierEvent(static_cast<int>(total));

    _starSequence.Kill();
    _starSequence = eng::tween::Sequence();
    if (_viewRefs && _viewRefs->StarObject)
        _starSequence.Append(eng::tween::PunchScale(_viewRefs->StarObject.Get(), {-0.5f, -0.5f, -0.5f}, 0.2f, 4, 1)
                                 .Ease(eng::Ease::InBounce));
    // Runs when the 0.2 s punch ends, or at once without a star object, and swaps the star for its
    // particles in one step.
    _starSequence.AppendCallback([self, multiplier] {
        if (!self || !self->_viewRefs) return;
        StarsMultiplierViewRefs& r = *self->_viewRefs;
        if (eng::Node* star = r.Star.Get()) star->SetActive(false);
        eng::ParticleSystem* particles =
            multiplier <= 1 ? r.NormalStarParticles.Get() : r.MultiplierStarParticles.Get();
        if (particles) particles->Play(true);
        EventManager::DoFireShowRateUsDialogueEvent();
        SoundsController::PlaySound(SoundType::StarsCollection);
        SoundsController::PlaySound(SoundType::StarBurst);
    });
    _starSequence.SetTarget(this);
    // The fade starts 1 s after the claim, which leaves the particles time to be seen; the panel
    // and buttons already go at 0.2 s.
    eng::tween::DelayedCall(
        1,
        [self] {
            if (self) self->Hide();
        },
        true)
        .SetTarget(this);
    eng::tween::DelayedCall(
        0.2f,
        [self] {
            if (self) self->HideBottomContent();
        },
        true)
        .SetTarget(this);
}

// Scales to 0 instead of deactivating, so the intro can grow the same nodes back with a scale
// tween alone. It serves as the intro's start state and again after a claim.
void StarsMultiplierView::HideBottomContent() {
    if (!_viewRefs) return;
    if (eng::Button* b = _viewRefs->ClaimButton.Get()) b->GetNode().SetLocalScale(0);
    if (eng::Button* b = _viewRefs->MultiplierClaimButton.Get()) b->GetNode().SetLocalScale(0);
    SetScale(_viewRefs->MultilpliersPanel, eng::Vector3(0));
    SetScale(_viewRefs->MultilpliersPanelSeperator, eng::Vector3(0));
}

void StarsMultiplierView::SetButtonsInteractable(bool value) {
    if (!_viewRefs) return;
    if (eng::Button* b = _viewRefs->ClaimButton.Get()) b->SetInteractable(value);
    if (eng::Button* b = _viewRefs->MultiplierClaimButton.Get()) b->SetInteractable(value);
}

void StarsMultiplierView::Hide() {
    // A second call during the fade, or one on a view already closed, changes nothing.
    if (_hiding || !GetNode().ActiveSelf()) return;
    _hiding = true;
    StopSweep();
    auto self = eng::Handle<StarsMultiplierView>(this);
    auto close = [self] {
        if (!self) return;
        self->_hiding = false;
        // The base is named outright: a plain Hide() would come back to this class, find _hiding
        // cleared and begin another fade.
        self->BaseUISubViewController::Hide();
    };
    eng::CanvasGroup* group = _viewRefs ? _viewRefs->ViewCanvasGroup.Get() : nullptr;
    if (!group) {
        close();
        return;
    }
    _fade = eng::tween::Fade(group, 0, 0.3f).OnComplete(close);
}

}  // namespace Pellun::Casual::Quorrel
