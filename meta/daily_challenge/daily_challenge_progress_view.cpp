/*
 * Plays two independent animations for a month's progress: one tweened factor moves the bar, the
 * floater and the win count together, while a separate sequence pops in the gift boxes. Initialize
 * writes only the total, and UpdateProgress starts both animations. Starting either one again
 * kills its earlier run first, so repeated updates don't compete for the same nodes.
 */
#include "meta/daily_challenge/daily_challenge_progress_view.h"

#include <algorithm>
#include <cmath>

#include "engine/tweens/tweens.h"

namespace Pellun::Casual::DailyChallenge {

std::string DailyChallengeProgressView::WinsText(float wins) {
    return std::to_string(static_cast<long>(std::lround(wins))) + (wins == 1 ? " WIN" : " WINS");
}

// Runs once, before TweenGiftBoxes first sets the boxes to zero; a later reading could record a
// half-grown scale as the target. A null box still gets an entry, which keeps the scales index for
// index with _giftBoxes, so that list must not grow afterwards.
void DailyChallengeProgressView::Remember() {
    if (_remembered) return;
    _remembered = true;
    for (const auto& box : _giftBoxes) _giftBoxScales.push_back(box ? box->LocalScale() : eng::Vector3(1));
}

void DailyChallengeProgressView::Initialize(const DailyChallengeProgressViewData& data) {
    Remember();
    if (_totalDaysText)
        _totalDaysText->SetText(std::to_string(data.DaysCount) + (data.DaysCount == 1 ? " WIN" : " WINS"));
}

void DailyChallengeProgressView::UpdateProgress(const DailyChallengeProgressViewData& data) {
    TweenProgress(data);
    TweenGiftBoxes();
}

void DailyChallengeProgressView::TweenProgress(const DailyChallengeProgressViewData& data) {
    _progressSequence.Kill();
    auto self = eng::Handle<DailyChallengeProgressView>(this);
    // The bar starts nearly full of its share and settles on it, so a return home shows a small, quick fill.
    _progressSequence =
        eng::tween::Value(0.9f, 1.0f, 0.5f,
                          [self, data](float v) {
                              // The tween holds a handle and its own copy of the data, so a step
                              // that finds the view gone does nothing.
                              if (!self) return;
                              // With Progress 0.5 the fill runs from 0.45 to 0.5. The clamp keeps
                              // the floater between its two end nodes, as the same value places
                              // it.
                              const float fill = std::clamp(data.Progress * v, 0.0f, 1.0f);
                              if (self->_progressBar) self->_progressBar->fillAmount = fill;
                              if (self->_winFloaterTransform && self->_startPosition && self->_endPosition) {
                                  const eng::Vector3 a = self->_startPosition->LocalPosition();
                                  const eng::Vector3 b = self->_endPosition->LocalPosition();
                                  self->_winFloaterTransform->SetLocalPosition(a + (b - a) * fill);
                              }
                              // For 20 wins the count runs from 18 to 20.
                              self->SetWinsText(static_cast<float>(data.WinCount) * v);
                          })
            .Ease(eng::Ease::Linear)
            .SetTarget(this);
}

// Runs on each step of the progress tween, so the pulse keeps restarting. Resetting the scale to 1
// stops an interrupted pulse from leaving the text enlarged.
void DailyChallengeProgressView::SetWinsText(float wins) {
    if (!_winsText) return;
    _winsText->SetText(WinsText(wins));
    eng::Node* node = &_winsText->GetNode();
    _winTextSequence.Kill();
    node->SetLocalScale(1);
    _winTextSequence = eng::tween::Sequence();
    _winTextSequence.Append(eng::tween::Scale(node, 1.3f, 0.1f)).Append(eng::tween::Scale(node, 1.0f, 0.1f));
    _winTextSequence.SetTarget(node);
}

void DailyChallengeProgressView::TweenGiftBoxes() {
    Remember();
    _giftBoxSequence.Kill();
    _giftBoxSequence = eng::tween::Sequence();
    for (size_t i = 0; i < _giftBoxes.size(); ++i) {
        eng::Node* box = _giftBoxes[i].Get();
        if (!box) continue;
        box->SetLocalScale(0);
        // Boxes start 0.2 s apart and their texts 0.4 s apart: box 2 pops at 0.4 s and its text
        // fades in from 0.8 s. A null box is skipped along with its text, but its time slot stays
        // empty.
        const float at = 0.2f * static_cast<float>(i);
        _giftBoxSequence.Insert(at, eng::tween::Scale(box, _giftBoxScales[i], 0.2f).Ease(eng::Ease::OutBack));
        if (i < _giftBoxTexts.size())
            if (eng::Text* text = _giftBoxTexts[i].Get()) {
                text->SetColor(text->GetColor().WithAlpha(0));
                _giftBoxSequence.Insert(0.4f * static_cast<float>(i), eng::tween::Fade(text, 1.0f, 0.25f));
            }
    }
    _giftBoxSequence.SetTarget(this);
}

}  // namespace Pellun::Casual::DailyChallenge
