/*
 * Runs one reward cell's flight: the text is hidden before FlyToPlace starts and shown again by
 * its landing callback, while Hide stops the node's tweens and switches it off.
 */
#include "meta/daily_challenge/dail_challenge_reward_prop_view.h"

#include "engine/tweens/tweens.h"

namespace Pellun::Casual::Quorrel {

void DailChallengeRewardPropView::DoMoveAndScale(eng::Vector3 start, float delay) {
    if (TextContainer) TextContainer->SetActive(false);
    // The callback holds a handle instead of a bare pointer, so a cell destroyed in mid-flight is
    // skipped.
    FlyToPlace(start, delay, [self = eng::Handle<DailChallengeRewardPropView>(this)] {
        if (self && self->TextContainer) self->TextContainer->SetActive(true);
    });
}

void DailChallengeRewardPropView::Hide() {
    Remember();
    eng::tween::Kill(&GetNode());
    GetNode().SetActive(false);
}

void DailChallengeRewardPropView::UpdateText(const std::string& text) {
    if (CoinText) CoinText->SetText(text);
}

}  // namespace Pellun::Casual::Quorrel
