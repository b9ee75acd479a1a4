/*
 * Shows a finished step's reward and turns a button press into one claim. Show takes the reward
 * from its model but the title and icon from the current event, which it asks for by an event, and
 * Fill lays them out. The plain button claims at once with multiplier 1, while the video button
 * claims with 2 only from the ad's callback. Both meet in Claim, whose flag, cleared by the next
 * Show, blocks a second payment while the popup closes.
 */
#include "meta/live_ops/mini_live_ops_reward_view.h"

#include <algorithm>
#include <string>

#include "kit/config/game_records.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"
#include "meta/live_ops/mini_live_ops_interfaces.h"

using PellunKit::Events::AdEventData;
using PellunKit::UIView::ViewAnimationController;
using PellunKit::UIView::Views;

// Rises by 2 a unit and is held between 5 and 25: length 7 or less gives 5, 10 gives 10, 18 or
// more gives 25.
int MiniLiveOpsRewardView::CurveScaleFor(int length) { return std::clamp(2 * length - 10, 5, 25); }

void MiniLiveOpsRewardView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    _viewAnimationController =
        std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->Overlay.Get());
    // Read once, before Fill first moves the icon, so that repeated openings start from the same
    // height and shifts do not add up.
    if (_viewRefs->EventIcon) _iconInitialYPosition = _viewRefs->EventIcon->GetNode().LocalPosition().y;
}

void MiniLiveOpsRewardView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->ClaimButton) _viewRefs->ClaimButton->onClick.AddListener([this] { ClaimButtonClicked(); });
    if (_viewRefs->RvButton) _viewRefs->RvButton->onClick.AddListener([this] { RvButtonClicked(); });
}

void MiniLiveOpsRewardView::Show(std::any model) {
    const auto* reward = std::any_cast<MiniLiveOpsRewardViewModel>(&model);
    // Copied before the model is moved on, since the pointer looks into it. A model of another
    // type gives the default reward, shown as "x0".
    const MiniLiveOpsRewardViewModel shown = reward ? *reward : MiniLiveOpsRewardViewModel{};
    BaseUIViewController::Show(std::move(model));
    _claimed = false;
    if (!_viewRefs) return;
    const MiniLiveOpsPropCollectionModel data = EventManager::DoFireGetMiniLiveOpsPropsDataEvent();
    // Static because theme is a reference to it; with no current event the popup opens with this
    // empty title and icon.
    static const MiniLiveOpsDataModel none;
    const MiniLiveOpsDataModel& theme = data.EventData ? *data.EventData : none;
    Fill(theme.EventName, theme.Icon, shown.RewardSprite, shown.RewardCount);
    if (_viewAnimationController) _viewAnimationController->MoveIn(eng::Vector3(0.7f), 0.3f, eng::Ease::OutBack);
}

void MiniLiveOpsRewardView::Fill(const std::string& title, const ResourcesSprite& eventSprite,
                                 const ResourcesSprite& rewardSprite, int rewardCount) {
    MiniLiveOpsRewardViewRefs& refs = *_viewRefs;
    _rewardSprite.Load(refs.RewardImage, rewardSprite);
    _eventSprite.Load(refs.EventIcon, eventSprite);
    if (refs.RewardCountText) refs.RewardCountText->SetText("x" + std::to_string(rewardCount));
    const int length = MiniLiveOpsTitle::Length(title);
    const float height = MiniLiveOpsTitle::Height(length);
    if (refs.HeaderText) refs.HeaderText->CurveScale = static_cast<float>(CurveScaleFor(length));
    if (eng::Text* text = refs.EventTitle.Get()) {
        text->SetText(title);
        eng::Vector3 place = text->GetNode().LocalPosition();
        place.y = height;
        text->GetNode().SetLocalPosition(place);
    }
    // The icon rises as far as the longer title sinks, so the two keep their distance.
    if (eng::Image* icon = refs.EventIcon.Get()) {
        eng::Vector3 place = icon->GetNode().LocalPosition();
        // A title height of 40 leaves the icon at its first place; a height of 30 lifts it by 10.
        place.y = _iconInitialYPosition + 40 - height;
        icon->GetNode().SetLocalPosition(place);
    }
}

void MiniLiveOpsRewardView::ClaimButtonClicked() {
    if (IsClosing()) return;
    PlayButtonImpact();
    Claim(1);
}

void MiniLiveOpsRewardView::RvButtonClicked() {
    if (IsClosing()) return;
    PlayButtonImpact();
    // The video ends long after this call, when the popup may be gone; the handle then turns the
    // callback into nothing.
    eng::Handle<MiniLiveOpsRewardView> self(this);
    EventManager::DoFireShowAdEvent(AdEventData(
        Pellun::Casual::Ads::AdType::RewardedVideo, kRvPlacement,
        [self](bool watched) {
            if (self) self->RvWatched(watched);
        },
        Pellun::Casual::Ads::InterstitialType::Menu, true, false, false));
}

void MiniLiveOpsRewardView::RvWatched(bool watched) {
    // A video that did not play pays nothing, and the popup stays for the plain claim.
    if (!watched || !GetNode().ActiveSelf()) return;
    Claim(2);
}

void MiniLiveOpsRewardView::Claim(int multiplier) {
    if (IsClosing()) return;
    // Set before the claim event and the animation, so IsClosing already holds for anything that
    // comes back here, even without an animation controller.
    _claimed = true;
    EventManager::DoFireLiveOpsEventClaimEvent(multiplier);
    auto hide = [] { EventManager::DoFireHideViewEvent(Views::MiniLiveOpsRewardView); };
    if (_viewAnimationController)
        _viewAnimationController->MoveOut(hide, 0.2f, eng::Ease::InBack);
    else
        hide();
}
