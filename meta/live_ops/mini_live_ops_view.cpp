/*
 * Paints the event bar and plays its claim animation. Show hands the bar out as an interface, and
 * its receiver pushes texts, progress and pictures back through the Update methods. A claim hides
 * the reward and the event icon, puts the reward at the raised centre and brings both back to the
 * sizes noted at its start. Those notes, with _claimKept, let the next claim undo one that was cut
 * short.
 */
#include "meta/live_ops/mini_live_ops_view.h"

#include <utility>

#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

void MiniLiveOpsView::Show(std::any model) {
    // The base show comes first, so updates made in answer to the event below land on top of
    // whatever it sets.
    BaseUIViewController::Show(std::move(model));
    EventManager::DoFireGetLiveOpsViewDataEvent(MiniLiveOpsInterfaceData{this});
}

void MiniLiveOpsView::RegisterEvents() {
    EventManager::OnGetRewardIconPosition += Bind(this, &MiniLiveOpsView::GetRewardIconPosition);
}

void MiniLiveOpsView::UnregisterEvents() {
    EventManager::OnGetRewardIconPosition -= Bind(this, &MiniLiveOpsView::GetRewardIconPosition);
}

void MiniLiveOpsView::InitializeButtons() {
    if (_viewRefs && _viewRefs->InfoButton)
        _viewRefs->InfoButton->onClick.AddListener([this] { MiniLiveOpsBarClicked(); });
}

void MiniLiveOpsView::MiniLiveOpsBarClicked() {
    EventManager::DoFireMiniLiveOpsBarClickedEvent();
    PlayButtonImpact();
}

eng::Vector3 MiniLiveOpsView::GetRewardIconPosition() {
    // Without the icon the caller gets the world origin, not a failure.
    if (!_viewRefs || !_viewRefs->RewardIconTransform) return eng::Vector3(0);
    return _viewRefs->RewardIconTransform->Position();
}

void MiniLiveOpsView::UpdateTicker(std::string text) {
    if (_viewRefs && _viewRefs->Time) _viewRefs->Time->SetText(std::move(text));
}

void MiniLiveOpsView::UpdateProgress(std::string text, float progress) {
    if (!_viewRefs) return;
    if (_viewRefs->Count) _viewRefs->Count->SetText(std::move(text));
    if (_viewRefs->FillBar) _viewRefs->FillBar->fillAmount = progress;
}

void MiniLiveOpsView::UpdateReward(ResourcesSprite sprite, std::string text) {
    if (!_viewRefs) return;
    if (_viewRefs->RewardCount) _viewRefs->RewardCount->SetText(std::move(text));
    // The text changes at once, while the picture may follow when it has loaded. Reward and event
    // icon have a loader each, so a request for one never cancels the other.
    _rewardSprite.Load(_viewRefs->RewardImage, sprite);
}

void MiniLiveOpsView::UpdateEventIcon(ResourcesSprite sprite) {
    if (_viewRefs) _eventSprite.Load(_viewRefs->EventIcon, sprite);
}

void MiniLiveOpsView::RestoreClaimedParts() {
    // _claimKept is true from the moment a claim notes the parts until its last callback, so
    // outside an unfinished claim this does nothing.
    if (!_claimKept || !_viewRefs) return;
    MiniLiveOpsViewRefs& refs = *_viewRefs;
    if (refs.MiniLiveOpsContainer) refs.MiniLiveOpsContainer->SetLocalScale(_barScale);
    if (refs.RewardIconTransform) {
        refs.RewardIconTransform->SetLocalScale(_rewardScale);
        refs.RewardIconTransform->SetLocalPosition(_rewardLocalPosition);
    }
    if (refs.EventIconTransform) refs.EventIconTransform->SetLocalScale(_iconScale);
    if (refs.RewardCountContainer) refs.RewardCountContainer->SetActive(true);
    if (refs.RewardCount) refs.RewardCount->SetColor(refs.RewardCount->GetColor().WithAlpha(1));
}

void MiniLiveOpsView::UpdateLiveOpsView(bool isCoinReward, std::function<void()> callBack) {
    eng::Node* bar = _viewRefs ? _viewRefs->MiniLiveOpsContainer.Get() : nullptr;
    eng::Node* reward = _viewRefs ? _viewRefs->RewardIconTransform.Get() : nullptr;
    eng::Node* icon = _viewRefs ? _viewRefs->EventIconTransform.Get() : nullptr;
    // The animation needs all three parts. Without one the callback runs at once, so the caller's
    // next step still happens.
    if (!bar || !reward || !icon) {
        if (callBack) callBack();
        return;
    }
    // A claim cut short by the next one leaves nothing out of place.
    _claim.Kill();
    // Must follow the kill, or the old sequence would go on moving the parts, and precede the
    // notes below, or a reward caught at scale 0 would be noted as its normal size.
    RestoreClaimedParts();
    _barScale = bar->LocalScale();
    _rewardScale = reward->LocalScale();
    _iconScale = icon->LocalScale();
    _rewardLocalPosition = reward->LocalPosition();
    _claimKept = true;
    const eng::Vector3 home = reward->Position();
    eng::Vector3 centre = home;
    // Without a camera the centre stays at home, and the reward waits in its own place. On a 1080
    // by 1920 screen the point is (540, 1160).
    if (eng::Camera* camera = EventManager::DoFireGetUICameraEvent().Camera.Get()) {
        const eng::Vector3 screen(static_cast<float>(eng::Application::Width() / 2),
                                  static_cast<float>(eng::Application::Height() / 2 + kCentreLift), 10);
        centre = camera->ScreenToWorldPoint(screen);
        centre.z = home.z;  // interface sprites draw in tree order; the depth stays the bar's
    }
    eng::Handle<eng::Node> countBox = _viewRefs->RewardCountContainer;
    // The callbacks hold handles and test them when they run, since a node may be gone by then.
    eng::Handle<eng::Node> rewardNode(reward), iconNode(icon);
    reward->SetLocalScale(eng::Vector3(0));
    icon->SetLocalScale(eng::Vector3(0));
    if (countBox) countBox->SetActive(false);
    const eng::Vector3 s0 = _barScale, r0 = _rewardScale, e0 = _iconScale;
    _claim = eng::tween::Sequence();
    // The two swells take 0.5 seconds together, so a coin reward sets off for home after 2 seconds
    // and a booster after 1.5. The reward moves to the centre while its scale is still 0, so that
    // move is not seen.
    _claim.Append(eng::tween::Scale(bar, s0 * 1.1f, kSwellTime).Ease(eng::Ease::OutBack))
        .Append(eng::tween::Scale(bar, s0, kSwellTime).Ease(eng::Ease::OutBack))
        .AppendCallback([rewardNode, centre] {
            if (rewardNode) rewardNode->SetPosition(centre);
        })
        .AppendInterval(isCoinReward ? kCoinPause : kBoosterPause)
        .Append(eng::tween::Scale(reward, r0 * 1.5f, kRiseTime).Ease(eng::Ease::OutBack))
        .Join(eng::tween::Jump(reward, home, 2, 1, kJumpTime).Ease(eng::Ease::InBack))
        .AppendCallback([countBox] {
            if (countBox) countBox->SetActive(true);
        })
        .Join(eng::tween::Scale(reward, r0, kSettleTime).Ease(eng::Ease::OutBack))
        .Append(eng::tween::Scale(icon, e0, kIconTime).Ease(eng::Ease::OutBack))
        .AppendCallback([this, callBack] {
            // Cleared before the callback: if that starts another claim, clearing afterwards would
            // wipe the new claim's mark.
            _claimKept = false;
            if (callBack) callBack();
        })
        .SetTarget(&GetNode());
    if (eng::Text* count = _viewRefs->RewardCount.Get()) {
        count->SetColor(count->GetColor().WithAlpha(0));
        eng::tween::Fade(count, 1, kSettleTime);
    }
}
