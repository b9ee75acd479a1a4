/*
 * Runs the popup of a lost level as tween sequences: the parts come in, a video offer may count
 * down, and the parts leave. Initialize records the resting layout and must come first, since the
 * show and hide calls do nothing before it. ShowFlow and ShowStreakLoseFlow both go through
 * Entrance, which picks either the video button or the exit and home buttons. When the countdown
 * runs out, GiveUpStep swaps the first for the others. One sequence and one countdown are shared
 * by these steps, so each step stops what it replaces.
 */
#include "level_features/revive/level_fail_flow_view.h"

#include <algorithm>

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/config/text_constants.h"
#include "kit/events/event_manager.h"

using Pellun::Casual::Quorrel::DailyLimitConsumption;
using PellunKit::Configurations::Configs;

namespace {

// The x scale stands for the whole size, because the animations here scale x and y alike and keep
// z at 1.
float LocalScaleX(const eng::Handle<eng::Node>& node) { return node ? node->LocalScale().x : 1.0f; }

eng::Vector3 LocalPosition(const eng::Handle<eng::Node>& node) {
    return node ? node->LocalPosition() : eng::Vector3(0, 0, 0);
}

eng::Node* NodeOf(const eng::Handle<eng::Text>& text) { return text ? &text->GetNode() : nullptr; }

// Adds a scale of `node` to `scale` at `at` seconds into `sequence`; a part the template left out adds nothing.
void InsertScale(eng::Sequence& sequence, float at, eng::Node* node, float scale, float duration, eng::Ease ease) {
    if (!node) return;
    sequence.Insert(at, eng::tween::Scale(node, eng::Vector3(scale, scale, 1), duration).Ease(ease));
}

}  // namespace

// Must run while the parts still stand in their resting layout; after MoveOut it would record zero
// scales and shifted positions. The levelFail pointer is kept without ownership and is asked again
// at each entrance that allows video.
void LevelFailFlowView::Initialize(const Pellun::Casual::Quorrel::LevelEndData& levelEndData, ILevelFail* levelFail) {
    _levelEndData = levelEndData;
    _levelFailHandler = levelFail;
    _adButtonInitialScale = LocalScaleX(_adButtonTransfrom);
    _buyButtonInitialScale = LocalScaleX(_buyButtonTransfrom);
    _exitButtonInitialScale = LocalScaleX(_exitButtonTransfrom);
    _homeButtonInitialScale = LocalScaleX(_homeButton);
    _headerInitialPosition = LocalPosition(_headerTransfrom);
    if (eng::Node* text = NodeOf(_headerText)) _headerTextInitialPosition = text->LocalPosition();
    _streakInitialPosition = LocalPosition(_streakInfoContainer);
    if (_headerText) _originalHeaderText = _headerText->GetText();
    if (_infoText) _originalInfoText = _infoText->GetText();
    _dailyLimitConsumption = std::make_unique<DailyLimitConsumption>(eng::Handle<eng::Component>(this), this);
    if (_remainingLimitText) _remainingLimitText->SetText(TextConstants::DAILYFREE);
    _initialized = true;
}

void LevelFailFlowView::ShowFlow() {
    if (!_initialized) return;
    SetReviveState();
    if (_streakInfoContainer) _streakInfoContainer->SetActive(false);
    // Comes before Entrance, which reads CanConsume, so that a change made by this call counts in
    // the choice of buttons.
    _dailyLimitConsumption->Show();
    Entrance(true);
    // An earlier countdown may have left the bar partly or fully empty. Entrance has stopped it by
    // now, so the full bar stays until the next countdown starts.
    if (_adButtonFillBar) _adButtonFillBar->fillAmount = 1;
}

void LevelFailFlowView::ShowStreakLoseFlow() {
    if (!_initialized) return;
    SetReviveState();
    const int streak = EventManager::DoFireGetCurrentStreakCountEvent();
    if (_currentStreakText)
        _currentStreakText->SetText(TextConstants::CurrentStreak + " <color=#FFCC31>" + std::to_string(streak) +
                                    "</color>");
    _dailyLimitConsumption->Show();
    // No video here: the player has just chosen to give up, so retry and home come in beside the coin button.
    Entrance(false);
    // Added after Entrance, which builds a new sequence and has already moved the container aside;
    // added earlier, the slide would be killed.
    if (eng::Node* container = _streakInfoContainer.Get()) {
        container->SetActive(true);
        _screenAnimationSequence.Insert(
            0, eng::tween::LocalMoveX(container, _streakInitialPosition.x, 0.25f).Ease(eng::Ease::OutBack));
    }
    // A streak of half kStreakBarSteps fills half the bar, and one beyond kStreakBarSteps leaves
    // it full.
    if (_streakCountBar)
        _streakCountBar->fillAmount = std::clamp(static_cast<float>(streak) / kStreakBarSteps, 0.f, 1.f);
    if (_adButtonFillBar) _adButtonFillBar->fillAmount = 1;
}

void LevelFailFlowView::HideFlow() {
    if (!_initialized) return;
    Exit();
    _dailyLimitConsumption->Hide();
}

void LevelFailFlowView::AdConsumed() {
    if (_dailyLimitConsumption) _dailyLimitConsumption->DailyItemConsumed();
}

void LevelFailFlowView::OnDisable() { StopAnimations(); }

void LevelFailFlowView::SetReviveState() {
    if (_reviveGroup) _reviveGroup->SetActive(true);
    if (_headerText) _headerText->SetText(_originalHeaderText);
    if (_infoText) _infoText->SetText(_originalInfoText);
}

void LevelFailFlowView::StopAnimations() {
    _screenAnimationSequence.Kill();
    // The countdown belongs to the show that started it; left running it would take a later show's video
    // button away early.
    _countdown.Kill();
}

void LevelFailFlowView::ScaleNow(eng::Node* node, float scale) {
    if (node) node->SetLocalScale(eng::Vector3(scale, scale, 1));
}

// Sets the starting pose for Entrance: buttons at zero size, streak info shifted left, header
// shifted right.
void LevelFailFlowView::MoveOut() {
    ScaleNow(_homeButton.Get(), 0);
    ScaleNow(_adButtonTransfrom.Get(), 0);
    ScaleNow(_exitButtonTransfrom.Get(), 0);
    ScaleNow(_buyButtonTransfrom.Get(), 0);
    if (eng::Node* container = _streakInfoContainer.Get()) {
        eng::Vector3 p = _streakInitialPosition;
        p.x -= kAwayDelta;
        container->SetLocalPosition(p);
    }
    // Exit slides the header's text away rather than the header itself, so the text must be put
    // back or the header would return without it.
    if (eng::Node* text = NodeOf(_headerText)) text->SetLocalPosition(_headerTextInitialPosition);
    if (eng::Node* header = _headerTransfrom.Get()) {
        eng::Vector3 p = _headerInitialPosition;
        p.x += kAwayDelta;
        header->SetLocalPosition(p);
    }
}

void LevelFailFlowView::Entrance(bool allowVideo) {
    // Running tweens are stopped before MoveOut, or they would go on moving the parts that it has
    // just placed.
    StopAnimations();
    MoveOut();
    _screenAnimationSequence = eng::tween::Sequence();
    eng::Sequence& s = _screenAnimationSequence;
    if (eng::Node* header = _headerTransfrom.Get())
        s.Insert(0, eng::tween::LocalMove(header, _headerInitialPosition, 0.25f).Ease(eng::Ease::OutBack));
    // The header lands at 0.25 seconds, the buy button grows from 0.25 to 0.5, and the video
    // button from 0.3 to 0.55.
    InsertScale(s, 0.25f, _buyButtonTransfrom.Get(), _buyButtonInitialScale, 0.25f, eng::Ease::OutBack);
    // One failed condition is enough to drop the video. The unchecked use of
    // _dailyLimitConsumption relies on the _initialized test in both callers.
    const bool video = allowVideo && _levelFailHandler && _levelFailHandler->CanShowReviveOption() &&
                       _dailyLimitConsumption->CanConsume;
    if (video) {
        InsertScale(s, 0.3f, _adButtonTransfrom.Get(), _adButtonInitialScale, 0.25f, eng::Ease::OutBack);
        eng::Handle<LevelFailFlowView> self(this);
        // The countdown starts just as the video button reaches full size, so the growing time is
        // not taken from the offer.
        s.InsertCallback(0.55f, [self] {
            if (self) self->StartCountdown();
        });
    } else {
        InsertScale(s, 0.3f, _exitButtonTransfrom.Get(), _exitButtonInitialScale, 0.2f, eng::Ease::OutBack);
        InsertScale(s, 0.3f, _homeButton.Get(), _homeButtonInitialScale, 0.2f, eng::Ease::OutBack);
    }
}

void LevelFailFlowView::StartCountdown() {
    _countdown.Kill();
    // Without a config the duration is 0, which leaves the offer no waiting time.
    const float duration = Configs::ViewConfigs ? Configs::ViewConfigs->AdButtonDuration : 0.0f;
    eng::Handle<eng::Image> bar = _adButtonFillBar;
    eng::Handle<LevelFailFlowView> self(this);
    _countdown = eng::tween::Value(1.0f, 0.0f, duration,
                                   [bar](float fill) {
                                       if (bar) bar->fillAmount = fill;
                                   })
                     .SetTarget(this)
                     .OnComplete([self] {
                         if (self) self->GiveUpStep();
                     });
}

void LevelFailFlowView::GiveUpStep() {
    // Only the sequence is stopped here, not _countdown, because this runs from the countdown's
    // own completion.
    _screenAnimationSequence.Kill();
    _screenAnimationSequence = eng::tween::Sequence();
    eng::Sequence& s = _screenAnimationSequence;
    if (eng::Node* ad = _adButtonTransfrom.Get())
        s.Append(eng::tween::Scale(ad, eng::Vector3(0, 0, 1), 0.2f).Ease(eng::Ease::InBack));
    // The exit and home buttons wait for the video button to shrink; with no video button they
    // start at once.
    const float at = _adButtonTransfrom ? 0.2f : 0.0f;
    InsertScale(s, at, _exitButtonTransfrom.Get(), _exitButtonInitialScale, 0.2f, eng::Ease::OutBack);
    InsertScale(s, at, _homeButton.Get(), _homeButtonInitialScale, 0.2f, eng::Ease::OutBack);
}

void LevelFailFlowView::Exit() {
    // Stops the countdown too, which could otherwise run out during the exit and bring buttons
    // back through GiveUpStep.
    StopAnimations();
    _screenAnimationSequence = eng::tween::Sequence();
    eng::Sequence& s = _screenAnimationSequence;
    if (eng::Node* text = NodeOf(_headerText))
        s.Insert(0, eng::tween::LocalMoveX(text, kAwayDelta, 0.25f).Ease(eng::Ease::InBack));
    InsertScale(s, 0, _buyButtonTransfrom.Get(), 0, 0.25f, eng::Ease::InBack);
    InsertScale(s, 0, _adButtonTransfrom.Get(), 0, 0.25f, eng::Ease::InBack);
    InsertScale(s, 0, _exitButtonTransfrom.Get(), 0, 0.25f, eng::Ease::InBack);
    if (eng::Node* container = _streakInfoContainer.Get())
        s.Insert(0, eng::tween::LocalMoveX(container, -kAwayDelta, 0.25f).Ease(eng::Ease::InBack));
}
