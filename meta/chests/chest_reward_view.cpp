/*
 * Runs the reward screen of one opening: Show resets the view and takes the model, a tap or a
 * watched video opens a page, its rewards come out one by one, and the claim gives the coins and
 * closes the screen. ChestOpening does the crediting; the animation only shows it and can be cut
 * short without loss. ShowRewards schedules itself entry by entry until PageDone brings the
 * buttons. _chestIndex is the page last opened or next to open, _revealPage the page being shown
 * and _rewardIndex its entry. _revealing holds off taps and videos meanwhile.
 */
#include "meta/chests/chest_reward_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/ui/views.h"
#include "meta/chests/chest_opening.h"

using PellunKit::Events::AdEventData;
using PellunKit::UIView::ViewAnimationController;
using PellunKit::UIView::Views;

namespace {

constexpr const char* kRvPlacement = "chest_unlocked";
// The items leave the chest from a little above its middle, in world units.
constexpr float kMouthHeight = 0.6f;

// Without a configuration, or with a negative number in it, there are no video pages and the first
// page is the only one offered.
int RvRewardCount() {
    const auto& config = PellunKit::Configurations::Configs::ZandrillViewConfigs;
    return config ? std::max(config->ChestRvRewardCount, 0) : 0;
}

void SetActive(eng::Node* node, bool active) {
    if (node) node->SetActive(active);
}

// Moves the chest's animator to one state; the other triggers are cleared, so that none left set pulls it away.
void SetChestState(eng::Animator* animator, int trigger) {
    if (!animator) return;
    for (int key : {ChestRewardView::ChestInKey, ChestRewardView::ChestOpenKey, ChestRewardView::DefaultKey,
                    ChestRewardView::ChestCloseKey})
        animator->ResetTrigger(key);
    animator->SetTrigger(trigger);
}

// Spreads the shown slots of a row evenly about its middle, so that a row of one or two rewards stays centred: the
// slot just shown takes its place at once, the others glide aside.
void CentreRow(eng::Node& row, const eng::Node& fresh) {
    // Two shown slots stand at -145 and 145, three at -290, 0 and 290.
    constexpr float kSlotSpacing = 290;
    // Only active children count, so the caller has to activate the fresh slot before it calls
    // this.
    std::vector<eng::Node*> shown;
    for (size_t i = 0; i < row.ChildCount(); ++i)
        if (row.Child(i)->ActiveSelf()) shown.push_back(row.Child(i));
    for (size_t i = 0; i < shown.size(); ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * kSlotSpacing;
        const eng::Vector2 to(x, shown[i]->Rect().anchoredPosition.y);
        if (shown[i] == &fresh)
            shown[i]->Rect().anchoredPosition = to;
        else
            eng::tween::AnchorPos(shown[i], to, 0.2f).Ease(eng::Ease::OutQuad).RealTime().SetTarget(shown[i]);
    }
}

// Turns an empty handle into a null node, so that one test covers a widget missing from the
// layout.
template <class T>
eng::Node* NodeOf(const eng::Handle<T>& h) {
    return h ? &h->GetNode() : nullptr;
}

}  // namespace

ChestRewardView::~ChestRewardView() {
    _tapTextSequence.Kill();
    _revealCall.Kill();
    for (eng::Sequence& s : _buttonMoves) s.Kill();
}

void ChestRewardView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    ChestRewardViewRefs& refs = *_viewRefs;
    // Anchored positions: the layout has not placed anything yet at the first show.
    if (eng::Node* claim = NodeOf(refs.ClaimButton)) {
        // Recorded once, before ResetView first moves the button down; read later, this could take
        // the lowered place for the proper one.
        _claimBtnDefaultPosition = eng::Vector3(claim->Rect().anchoredPosition, 0);
        _claimBtnDownPosition = _claimBtnDefaultPosition - eng::Vector3(0, kButtonDrop, 0);
    }
    if (eng::Node* rv = NodeOf(refs.RvButton)) {
        _rvBtnDefaultPosition = eng::Vector3(rv->Rect().anchoredPosition, 0);
        _rvBtnDownPosition = _rvBtnDefaultPosition - eng::Vector3(0, kButtonDrop, 0);
    }
    // A missing rect still gets an entry, which keeps the sizes at the same indices as the rects
    // when ResetView restores them.
    for (const auto& rect : refs.ClaimButtonRects)
        _claimRectDefaultSizes.push_back(rect ? rect->Rect().sizeDelta : eng::Vector2(0, 0));
    if (!_claimRectDefaultSizes.empty()) _claimButtonDefaultSize = _claimRectDefaultSizes.front();
    if (!refs.RewardRefPositions.empty() && refs.RewardRefPositions.front())
        _rewardDefaultPosition = refs.RewardRefPositions.front()->LocalPosition();
    if (ChestRewardContainerController* item = refs.ChestReward.Get()) {
        // The item placed in the layout serves as the pool's model and stays hidden itself.
        item->GetNode().SetActive(false);
        _rewardInfoPool = std::make_unique<PellunKit::ResourcePool::Pool<ChestRewardContainerController>>(
            refs.ChestRewardContainer.Get(), item, 5, 10);
    }
    _popup = std::make_unique<ViewAnimationController>(refs.Container.Get(), refs.Overlay.Get());
}

void ChestRewardView::InitializeTexts() {
    if (!_viewRefs) return;
    if (_viewRefs->ClaimButtonText) _viewRefs->ClaimButtonText->SetText("CLAIM");
    if (_viewRefs->RvButtonText) _viewRefs->RvButtonText->SetText("MORE!");
}

void ChestRewardView::InitializeButtons() {
    if (!_viewRefs) return;
    ChestRewardViewRefs& refs = *_viewRefs;
    if (refs.ClaimButton) refs.ClaimButton->onClick.AddListener([this] { ClaimRewards(); });
    if (refs.TapToOpenButton) refs.TapToOpenButton->onClick.AddListener([this] { TapToOpen(); });
    if (refs.RvButton) refs.RvButton->onClick.AddListener([this] { OnRvButtonClicked(); });
}

void ChestRewardView::RegisterEvents() {}
void ChestRewardView::UnregisterEvents() {}

// One page is free and each video adds one, as far as pages were drawn: with 2 videos and 4 pages
// it is 3, with a single drawn page 1, and with none 0.
int ChestRewardView::PagesOffered() const {
    return std::min(1 + RvRewardCount(), static_cast<int>(_rewardModel.RewardsCount.size()));
}

void ChestRewardView::Show(std::any model) {
    BaseUIViewController::Show(model);
    // Runs before the new model is read, so that items, timers and indices of the last opening do
    // not reach into this one.
    ResetView();
    // The pointer form of any_cast answers null for another type instead of throwing; the earlier
    // model then stays.
    if (const RewardModel* reward = std::any_cast<RewardModel>(&model)) _rewardModel = *reward;
    _type = _rewardModel.Type;
    _claimed = false;
    if (!_viewRefs) return;
    ChestRewardViewRefs& refs = *_viewRefs;
    if (refs.TitleText) refs.TitleText->SetText(_type == ChestType::Star ? "STAR CHEST" : "LEVEL CHEST");
    if (refs.RvBannerText) refs.RvBannerText->SetText(fmt::format("{} LEFT", std::max(PagesOffered() - 1, 0)));
    SetChestSprites();
    if (_popup) _popup->MoveIn(eng::Vector3(0.6f));
    SoundsController::PlaySound(SoundType::Swipe);
    // A fresh opening waits for the tap, and no booster of it is credited before that.
    if (_rewardModel.OpenedPages <= 0) {
        if (refs.ChestAnimator) SetChestState(refs.ChestAnimator.Get(), ChestInKey);
        SetActive(NodeOf(refs.TapToOpenButton), true);
        SetActive(refs.TapTextTransform.Get(), true);
        StartTapTextLoop();
        return;
    }
    // An opening brought back after the game closed: its opened pages come out again, already credited.
    _chestIndex = std::min(_rewardModel.OpenedPages, static_cast<int>(_rewardModel.RewardsCount.size())) - 1;
    SetActive(NodeOf(refs.TapToOpenButton), false);
    SetActive(refs.TapTextTransform.Get(), false);
    if (refs.ChestAnimator) SetChestState(refs.ChestAnimator.Get(), ChestOpenKey);
    // The replay runs from page 0 up to _chestIndex: with two opened pages _chestIndex is 1, and
    // pages 0 and 1 come out. OpenPage is not called, since these pages were credited when they
    // were first opened.
    _revealPage = 0;
    _rewardIndex = -1;
    // Set before the delay rather than in the reveal itself, so that a tap in between is refused.
    _revealing = true;
    ScheduleShowRewards(kFirstRewardDelay);
}

void ChestRewardView::Hide() {
    BaseUIViewController::Hide();
    ResetView();
    // Puts the animator back to its default state, from which the next Show starts the chest
    // again.
    if (_viewRefs && _viewRefs->ChestAnimator) SetChestState(_viewRefs->ChestAnimator.Get(), DefaultKey);
}

// Uses _viewRefs without a test; Show calls it only after checking them.
void ChestRewardView::SetChestSprites() {
    ChestRewardViewRefs& refs = *_viewRefs;
    const bool star = _type == ChestType::Star;
    if (refs.ChestTopOpenImg)
        refs.ChestTopOpenImg->sprite = star ? refs.StarChestTopOpenSprite : refs.LevelChestTopOpenSprite;
    if (refs.ChestTopCloseImg)
        refs.ChestTopCloseImg->sprite = star ? refs.StarChestTopCloseSprite : refs.LevelChestTopCloseSprite;
    if (refs.ChestBottomImg)
        refs.ChestBottomImg->sprite = star ? refs.StarChestBottomSprite : refs.LevelChestBottomSprite;
}

// Runs at both Show and Hide, so it has to work on a view that is already reset. The timers and
// button moves are ended first; one still running would pull the buttons back out of the places
// set below.
void ChestRewardView::ResetView() {
    _containerIndex = 0;
    _chestIndex = 0;
    _uniqueRewardCount = 0;
    _revealing = false;
    _revealCall.Kill();
    _tapTextSequence.Kill();
    for (eng::Sequence& s : _buttonMoves) s.Kill();
    _buttonMoves.clear();
    if (!_viewRefs) return;
    ChestRewardViewRefs& refs = *_viewRefs;
    // The buttons wait below their places, and out of sight on screens taller than the popup's drop.
    if (eng::Node* claim = NodeOf(refs.ClaimButton)) {
        claim->Rect().anchoredPosition = eng::Vector2(_claimBtnDownPosition);
        claim->SetActive(false);
    }
    if (eng::Node* rv = NodeOf(refs.RvButton)) {
        rv->Rect().anchoredPosition = eng::Vector2(_rvBtnDownPosition);
        rv->SetActive(false);
    }
    // Each item is stopped before it goes back to the pool, and the list is emptied afterwards, so
    // that the next reset does not hand in the same item twice.
    for (const auto& h : _rewardList) {
        ChestRewardContainerController* item = h.Get();
        if (!item) continue;
        item->Hide();
        item->GetNode().SetLocalPosition(_rewardDefaultPosition);
        if (_rewardInfoPool) _rewardInfoPool->Add(item);
    }
    _rewardList.clear();
    for (const auto& slot : refs.RewardRefPositions) SetActive(slot.Get(), false);
    SetActive(refs.RewardContainer1.Get(), false);
    SetActive(refs.RewardContainer2.Get(), false);
    // Takes back the widening done by SetClaimButton. The double bound covers a reset that runs
    // before Initialize has recorded the sizes.
    for (size_t i = 0; i < refs.ClaimButtonRects.size() && i < _claimRectDefaultSizes.size(); ++i)
        if (eng::Node* rect = refs.ClaimButtonRects[i].Get()) rect->Rect().sizeDelta = _claimRectDefaultSizes[i];
}

void ChestRewardView::StartTapTextLoop() {
    _tapTextSequence.Kill();
    eng::Node* text = _viewRefs ? _viewRefs->TapTextTransform.Get() : nullptr;
    if (!text) return;
    // A loop killed in the middle of a punch or shake leaves the text scaled and tilted, so both
    // are put back before it starts again.
    text->SetLocalScale(1);
    text->SetLocalRotation(eng::Vector3(0));
    _tapTextSequence = eng::tween::Sequence();
    // The punch and the shake run together for 0.5 s and a pause of 1 s follows, which makes a
    // round of 1.5 s.
    _tapTextSequence.Append(eng::tween::PunchScale(text, eng::Vector3(0.1f), 0.5f, 4, 1))
        .Join(eng::tween::ShakeRotation(text, 0.5f, eng::Vector3(0, 0, 2), 4, 45))
        .AppendInterval(1);
    // The loop has no end of its own; TapToOpen, ResetView and the destructor stop it.
    _tapTextSequence.Loops(-1).RealTime().SetTarget(text);
}

void ChestRewardView::ScheduleShowRewards(float delay) {
    // At most one reveal step may be waiting. A second one would start a chain of its own and
    // advance _rewardIndex twice as fast.
    _revealCall.Kill();
    eng::Handle<ChestRewardView> self(this);
    _revealCall = eng::tween::DelayedCall(
        delay,
        [self] {
            if (self) self->ShowRewards();
        },
        true);
}

void ChestRewardView::TapToOpen() {
    // Both the tap and a watched video come through here; for a video, ShowRvRewards has already
    // moved _chestIndex on.
    if (_revealing || _claimed || !_viewRefs) return;
    // Credited in this frame, with the page saved as opened: a closed game neither loses nor repeats it.
    if (!ChestOpening::OpenPage(_chestIndex))
        eng::log::Warning("chest page {} was opened already or has no saved opening", _chestIndex);
    // A refused page loses only the credit: the reveal below still runs and leads on to the
    // buttons.
    ChestRewardViewRefs& refs = *_viewRefs;
    // ShowRewards steps forward before it looks, so -1 makes it start with entry 0.
    _rewardIndex = -1;
    _revealPage = _chestIndex;
    _revealing = true;
    ScheduleShowRewards(kFirstRewardDelay);
    _tapTextSequence.Kill();
    SetActive(NodeOf(refs.TapToOpenButton), false);
    SetActive(refs.TapTextTransform.Get(), false);
    if (refs.ChestAnimator) SetChestState(refs.ChestAnimator.Get(), ChestOpenKey);
    if (eng::ParticleSystem* particles = refs.ChestOpenParticle.Get(); particles && !particles->IsPlaying())
        particles->Play();
    SoundsController::PlaySound(SoundType::ChestOpen);
    HapticImpact::MediumHapticImpact();
}

// Finds the item that already shows a page entry. Null means that this reward appears for the
// first time in the opening and needs a slot.
ChestRewardContainerController* ChestRewardView::ItemOf(int index) const {
    for (const auto& h : _rewardList)
        if (h && h->Index() == index) return h.Get();
    return nullptr;
}

void ChestRewardView::ShowRewards() {
    if (!_viewRefs) return;
    ChestRewardViewRefs& refs = *_viewRefs;
    const int pages = static_cast<int>(_rewardModel.RewardsCount.size());
    // An index past the drawn pages gives a page of zeros, which the loop below runs through at
    // once, so the page ends without showing anything.
    const ChestPage page =
        _revealPage < pages ? _rewardModel.RewardsCount[static_cast<size_t>(_revealPage)] : ChestPage{};
    // Empty entries are passed over without a pause. For the page {2, 0, 0, 1, 0, 50} three calls
    // show the entries 0, 3 and 5, and the fourth runs past the end and finishes the page.
    do {
        ++_rewardIndex;
    } while (_rewardIndex < static_cast<int>(page.size()) && page[static_cast<size_t>(_rewardIndex)] < 1);
    if (_rewardIndex >= static_cast<int>(page.size())) {
        // A brought-back opening shows each of its opened pages in turn.
        if (_revealPage < _chestIndex) {
            ++_revealPage;
            _rewardIndex = -1;
            ScheduleShowRewards(kRewardInterval);
            return;
        }
        PageDone();
        return;
    }
    const int entry = _rewardIndex;
    const int count = page[static_cast<size_t>(entry)];
    // A world position, as Initialize expects; without a chest node the icons start from the
    // origin.
    const eng::Vector3 start =
        refs.ChestTransform ? refs.ChestTransform->Position() + eng::Vector3(0, kMouthHeight, 0) : eng::Vector3(0);
    if (ChestRewardContainerController* item = ItemOf(entry)) {
        // A later page gives a reward already shown: it joins that item.
        item->AddCount(count);
        item->SecondaryMoveAndScale(item->GetNode().Position(), 1, 0);
    } else if (_containerIndex < static_cast<int>(refs.RewardRefPositions.size()) && _rewardInfoPool) {
        // Slots fill in the order in which rewards appear, not by entry: the entries 0, 3 and 5
        // take the slots 0, 1 and 2.
        eng::Node* slot = refs.RewardRefPositions[static_cast<size_t>(_containerIndex)].Get();
        if (slot) {
            // Has to come before CentreRow, which arranges only the active slots.
            slot->SetActive(true);
            if (eng::Node* row = slot->Parent()) {
                row->SetActive(true);
                CentreRow(*row, *slot);
            }
            ChestRewardContainerController* fresh = _rewardInfoPool->Get();
            fresh->Initialize(slot, start, entry);
            _rewardList.emplace_back(fresh);
            eng::Handle<ChestRewardContainerController> h(fresh);
            eng::tween::DelayedCall(
                kItemFlyDelay,
                [h, count] {
                    if (h) h->MoveAndScale(eng::Vector3(0), 1, 0, count);
                },
                true)
                .SetTarget(fresh);
        }
        // Advances past an empty slot handle too, so that the next new reward tries the slot after
        // it.
        ++_containerIndex;
        ++_uniqueRewardCount;
        // The second row stands ready from the third reward on.
        SetActive(refs.RewardContainer1.Get(), true);
        if (_uniqueRewardCount > 2) SetActive(refs.RewardContainer2.Get(), true);
    }
    // With every slot taken a further reward has no item of its own; it was credited all the same.
    ScheduleShowRewards(kRewardInterval);
}

void ChestRewardView::PageDone() {
    // Cleared before the buttons come in, since the video button ignores clicks while it is set.
    _revealing = false;
    EventManager::DoFireShowMainMenuEvent();
    if (_claimed || !_viewRefs) return;
    // With three pages offered, the pages 0 and 1 end with both buttons and a closed chest ready
    // for the next page; page 2 ends with the claim button alone.
    if (_chestIndex < PagesOffered() - 1) {
        MoveButtonsIn();
        if (_viewRefs->ChestAnimator) SetChestState(_viewRefs->ChestAnimator.Get(), ChestCloseKey);
        return;
    }
    SetClaimButton();
}

// Runs after each page that has another to follow. ResetView left the buttons inactive and
// lowered, so they are switched on before they rise; on a later page they already stand in place
// and the move shows no change.
void ChestRewardView::MoveButtonsIn() {
    ChestRewardViewRefs& refs = *_viewRefs;
    SetActive(NodeOf(refs.ClaimButton), true);
    SetActive(NodeOf(refs.RvButton), true);
    if (eng::Node* claim = NodeOf(refs.ClaimButton))
        _buttonMoves.push_back(
            eng::tween::Sequence()
                .AppendInterval(0.4f)
                .Append(
                    eng::tween::AnchorPos(claim, eng::Vector2(_claimBtnDefaultPosition), 0.2f).Ease(eng::Ease::OutBack))
                .RealTime()
                .SetTarget(claim));
    if (eng::Node* rv = NodeOf(refs.RvButton))
        _buttonMoves.push_back(
            eng::tween::Sequence()
                .AppendInterval(0.4f)
                .Append(eng::tween::AnchorPos(rv, eng::Vector2(_rvBtnDefaultPosition), 0.2f).Ease(eng::Ease::OutBack))
                .RealTime()
                .SetTarget(rv));
}

// Can run twice for the last page: from ShowRvRewards as soon as its video was watched, and from
// PageDone when its rewards are out. The second run does no harm, because a video button already
// gone is skipped and the claim button moves to where it stands.
void ChestRewardView::SetClaimButton() {
    ChestRewardViewRefs& refs = *_viewRefs;
    // No video left: the video button leaves and the claim button stands alone in the middle, wider.
    if (eng::Node* rv = NodeOf(refs.RvButton); rv && rv->ActiveSelf()) {
        // The callback comes after the slide, when the button may no longer exist, so it tests a
        // handle.
        eng::Handle<eng::Node> h(rv);
        _buttonMoves.push_back(
            eng::tween::Sequence()
                .Append(eng::tween::AnchorPos(rv, eng::Vector2(_rvBtnDownPosition), 0.3f).Ease(eng::Ease::OutBack))
                .AppendCallback([h] {
                    if (h) h->SetActive(false);
                })
                .RealTime()
                .SetTarget(rv));
    }
    if (eng::Node* claim = NodeOf(refs.ClaimButton)) {
        // The claim comes up from below when it had not come in before (a chest without videos).
        if (!claim->ActiveSelf()) claim->SetActive(true);
        // Zero is the middle in x; the height stays that of the button's normal place.
        const eng::Vector2 centre(0, _claimBtnDefaultPosition.y);
        _buttonMoves.push_back(eng::tween::Sequence()
                                   .AppendInterval(0.4f)
                                   .Append(eng::tween::AnchorPos(claim, centre, 0.2f).Ease(eng::Ease::OutBack))
                                   .RealTime()
                                   .SetTarget(claim));
    }
    for (const auto& h : refs.ClaimButtonRects) {
        eng::Node* rect = h.Get();
        if (!rect) continue;
        eng::Handle<eng::Node> r(rect);
        // Starts from the present size, so a repeated call goes from wide to wide. Only the width
        // changes.
        const eng::Vector2 from = rect->Rect().sizeDelta;
        eng::tween::Value(from, eng::Vector2(kWideClaimWidth, from.y), 0.3f,
                          [r](eng::Vector2 size) {
                              if (r) r->Rect().sizeDelta = size;
                          })
            .Ease(eng::Ease::OutBack)
            .RealTime()
            .SetTarget(rect);
    }
}

void ChestRewardView::OnRvButtonClicked() {
    // No video is requested after the claim, while a page is still coming out, or when the last
    // offered page is already open.
    if (_claimed || _revealing || _chestIndex >= PagesOffered() - 1) return;
    PlayButtonImpact();
    // The answer comes when the video has ended, and the view may be gone by then.
    eng::Handle<ChestRewardView> self(this);
    EventManager::DoFireShowAdEvent(AdEventData(
        Pellun::Casual::Ads::AdType::RewardedVideo, kRvPlacement,
        [self](bool watched) {
            if (self) self->ShowRvRewards(watched);
        },
        Pellun::Casual::Ads::InterstitialType::Menu, true, false, false));
}

void ChestRewardView::ShowRvRewards(bool watched) {
    // The click's checks are made again because the state may have changed while the video ran:
    // the opening may be claimed or the screen hidden. A video not watched to the end opens
    // nothing.
    if (!watched || _claimed || _revealing || _chestIndex >= PagesOffered() - 1 || !GetNode().ActiveSelf()) return;
    // Has to come first, since TapToOpen opens the page that _chestIndex names.
    ++_chestIndex;
    TapToOpen();
    // With three pages offered the first video leaves 3 - 1 - 1 = 1 and the second leaves 0; the
    // video button then leaves while the last page is still coming out.
    const int left = PagesOffered() - 1 - _chestIndex;
    if (_viewRefs && _viewRefs->RvBannerText) _viewRefs->RvBannerText->SetText(fmt::format("{} LEFT", left));
    if (left <= 0) SetClaimButton();
}

void ChestRewardView::ClaimRewards() {
    // A claim is allowed while rewards are still appearing, because the page was credited when it
    // opened. A second click, or one while the popup is closing, is ignored.
    if (_claimed || (_popup && _popup->IsClosing())) return;
    _claimed = true;
    PlayButtonImpact();
    // One mark per booster kind, not an amount: a kind gained on several pages still counts as 1.
    std::vector<int> boosts(kChestCoinEntry, 0);
    // Has to be read before the claim below, which removes the saved opening.
    if (std::optional<ChestOpeningState> opening = ChestOpening::Current()) {
        // Claim opens the first page of an opening that has none opened, so that page's boosters
        // are marked here as well.
        const int opened = std::max(opening->OpenedPages, 1);
        for (int p = 0; p < opened && p < static_cast<int>(opening->Pages.size()); ++p)
            for (int k = 0; k < kChestCoinEntry; ++k)
                if (opening->Pages[static_cast<size_t>(p)][static_cast<size_t>(k)] > 0)
                    boosts[static_cast<size_t>(k)] = 1;
    }
    // The coins go to the home screen's counter, which counts them up; the opening is forgotten in this frame.
    ChestOpening::Claim();
    if (_rewardModel.RewardView) _rewardModel.RewardView->ClaimRewards();
    // An opening that gave only coins sends no booster flight.
    if (std::any_of(boosts.begin(), boosts.end(), [](int b) { return b > 0; })) {
        // Copied out of the model, so that the delayed call does not need the view, which may be
        // hidden by the time it runs.
        const eng::Vector3 start = _rewardModel.ChestPosition;
        eng::tween::DelayedCall(
            kBoostFlyDelay,
            [boosts, start] {
                EventManager::DoFireAnimateGameMenuBoostEvent(
                    BoostRewardAnimationModel{boosts, start, [] { EventManager::DoFireTweenStartButtonEvent(); }});
            },
            true);
    }
    // Rewards not yet shown are left out; their goods are credited or given already.
    _revealCall.Kill();
    // The hide event waits until the popup has moved out; without a popup it is sent at once.
    if (_popup)
        _popup->MoveOut([] { EventManager::DoFireHideViewEvent(Views::ChestRewardView); });
    else
        EventManager::DoFireHideViewEvent(Views::ChestRewardView);
}
