/*
 * Runs the pre-level popup: booster toggles, win streak or daily puzzle, power ball and a delayed
 * play button. Show prepares the toggles, fills the parts, folds the popup to the visible ones and
 * may start a booster tutorial. Play lets the toggles spend their boosters and then reports the
 * view closed; opening the streak info keeps the selection for a return to the same level, and
 * other ways of hiding drop it. The _closing flag stops repeated presses, and _showId makes a play
 * button reveal left from an earlier showing harmless.
 */
#include "level_features/boosters/menu/level_boosters_view.h"

#include <fmt/format.h>
#include <algorithm>

#include "kit/config/configs.h"
#include "kit/config/text_constants.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"
#include "level_features/boosters/level_boost.h"

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;
using PellunKit::UIView::ViewAnimationController;
using PellunKit::UIView::Views;

namespace {

// How far the bottom edge of a rectangle anchored at one point stands above the bottom of a parent `height` high.
float BottomAboveBottom(const eng::Node* node, float height) {
    const eng::RectTransform* r = node ? node->TryRect() : nullptr;
    if (!r) return 0;
    // In a parent 1000 high, a rectangle anchored at the top (1), placed at -300, 200 high with
    // pivot 0.5, has its bottom at 1000 - 300 - 100 = 600. Using sizeDelta as the height holds
    // only while both anchors share one point.
    return r->anchorMin.y * height + r->anchoredPosition.y - r->sizeDelta.y * r->pivot.y;
}

}  // namespace

void LevelBoostersView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    for (auto& view : _viewRefs->boostViews)
        if (view) view->InitializeView();
    if (auto* powerBall = _viewRefs->PowerBallView.Get()) powerBall->Initialize();
    _viewAnimController =
        std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->OverlayImage.Get());
    // Kept from the layout, because the reveal sets the button's scale to 0 and needs a size to
    // grow back to.
    if (_viewRefs->OkButton) _playInitialScale = _viewRefs->OkButton->GetNode().LocalScale();
    // The bands hang from the popup's top and the power ball and play stand on its bottom, so the popup's height
    // alone closes a gap. A band takes its height and the space above it along, so what follows keeps its own
    // space to what is left above.
    eng::Node* container = _viewRefs->Container.Get();
    if (container) {
        // The full height is taken once, before FitToShownBands starts to overwrite it.
        _containerHeight = container->Rect().sizeDelta.y;
        eng::Node* toggles = _viewRefs->boostViews.empty() || !_viewRefs->boostViews.front()
                                 ? nullptr
                                 : _viewRefs->boostViews.front()->GetNode().Parent();
        eng::Node* streak = _viewRefs->StreakObject.Get();
        eng::Node* powerBall = _viewRefs->PowerBallView ? _viewRefs->PowerBallView->GetNode().Parent() : nullptr;
        // The distance between two bottom edges is the lower band's height plus the gap above it:
        // toggles ending at 600 and a streak ending at 380 give a band of 220.
        if (toggles && streak)
            _streakBand = BottomAboveBottom(toggles, _containerHeight) - BottomAboveBottom(streak, _containerHeight);
        if (streak && powerBall)
            _powerBallBand =
                BottomAboveBottom(streak, _containerHeight) - BottomAboveBottom(powerBall, _containerHeight);
    }
    _boostTutorialTrigger = EventManager::DoFireGetBoostTutorialTriggerDataEvent().BoostTutorialTrigger;
}

void LevelBoostersView::InitializeTexts() {
    if (!_viewRefs) return;
    if (_viewRefs->PlayButtonText) _viewRefs->PlayButtonText->SetText("PLAY");
    if (_viewRefs->StreakUnlockLevelText && Configs::GameConfigs)
        _viewRefs->StreakUnlockLevelText->SetText(TextConstants::StreakUnlock + " " +
                                                  std::to_string(Configs::GameConfigs->StreakStartLevel));
}

void LevelBoostersView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->OkButton) _viewRefs->OkButton->onClick.AddListener([this] { OnPlayClicked(); });
    if (_viewRefs->StreakInfoButton)
        _viewRefs->StreakInfoButton->onClick.AddListener([this] { OnStreakInfoClicked(); });
    if (_viewRefs->HomeButton) _viewRefs->HomeButton->onClick.AddListener([this] { OnHomeClicked(); });
}

void LevelBoostersView::RegisterEvents() {
    EventManager::OnSetGameplayHeader += Bind(this, &LevelBoostersView::SetGameplayHeader);
}

void LevelBoostersView::UnregisterEvents() {
    EventManager::OnSetGameplayHeader -= Bind(this, &LevelBoostersView::SetGameplayHeader);
}

void LevelBoostersView::Show(std::any model) {
    BaseUIViewController::Show(std::move(model));
    if (!_viewRefs) return;
    _closing = false;
    _keepSelection = false;
    // A selection kept for the streak's info belongs to that level alone.
    const bool keep = _heldLevel >= 0 && _heldLevel == EventManager::DoFireGetCurrentLevelEvent();
    // The held level serves one showing; without this reset an old selection could be taken up
    // again at a later opening.
    _heldLevel = -1;
    for (auto& view : _viewRefs->boostViews) {
        if (!view) continue;
        // CancelView clears the selection and the listeners, then ShowView subscribes afresh. When
        // the selection is kept, ShowView alone is enough, and its refresh puts the check mark
        // back.
        if (!keep) view->CancelView();
        view->ShowView();
    }
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0.7f), 0.3f, eng::Ease::OutBack);
    // Read before the parts below are filled, since the level info and the streak both choose
    // their look by it.
    _isChallengeLevel = EventManager::DoFireIsChallengeLevelEvent();
    ShowLevelInfo();
    ShowStreak();
    // A daily level shows the puzzle being played in the streak's place.
    if (_viewRefs->DailyChallengeObject) _viewRefs->DailyChallengeObject->SetActive(_isChallengeLevel);
    if (_isChallengeLevel && _viewRefs->DailyChallengeMenuView) _viewRefs->DailyChallengeMenuView->Show(true);
    ShowPlayButton();
    if (auto* powerBall = _viewRefs->PowerBallView.Get()) powerBall->Show();
    // Must follow the streak, the daily puzzle and the power ball, because it measures by which of
    // them are active now.
    FitToShownBands();
    if (!_isChallengeLevel) OfferBoostTutorial();
}

void LevelBoostersView::FitToShownBands() {
    eng::Node* container = _viewRefs->Container.Get();
    if (!container || _containerHeight <= 0) return;
    const auto shown = [](const eng::Handle<eng::Node>& node) { return node && node->ActiveSelf(); };
    float fold = 0;
    // The power ball may switch its own node off while showing, so its active state is asked
    // rather than a setting.
    if (auto* powerBall = _viewRefs->PowerBallView.Get(); powerBall && !powerBall->GetNode().ActiveSelf())
        fold += _powerBallBand;
    // The daily puzzle stands in the streak's place, so this band folds only when both are hidden.
    if (!shown(_viewRefs->StreakObject) && !shown(_viewRefs->DailyChallengeObject)) fold += _streakBand;
    // Counts from the saved full height, so repeated showings do not shrink the popup further:
    // 1000 with bands of 220 and 180 both folded gives 600 each time.
    container->Rect().sizeDelta.y = _containerHeight - fold;
}

void LevelBoostersView::OfferBoostTutorial() {
    // The screen may have been built before the level's tutorials existed.
    if (!_boostTutorialTrigger)
        _boostTutorialTrigger = EventManager::DoFireGetBoostTutorialTriggerDataEvent().BoostTutorialTrigger;
    if (!_boostTutorialTrigger) return;
    const int level = EventManager::DoFireGetCurrentLevelEvent() + 1;
    // At most one tutorial starts per showing. The magnet goes first, and extra time gets its turn
    // only when the magnet has nothing to offer.
    if (!OfferBoostTutorial(LevelBoostType::Magnet, level)) OfferBoostTutorial(LevelBoostType::ExtendTime, level);
}

bool LevelBoostersView::OfferBoostTutorial(LevelBoostType type, int level) {
    const LevelBoostModel* model = Configs::Zandrill().GetLevelBoostModel(type);
    if (!model || level < model->UnlockLevel) return false;
    ILevelBoost* boost = EventManager::DoFireGetLevelBoostEvent(type).LevelBoost;
    // The overlay needs a booster in stock and a tutorial not yet completed; otherwise false lets
    // the caller try the next kind.
    if (!boost || boost->Count() <= 0 || _boostTutorialTrigger->IsTutorialCompleded(type)) return false;
    _boostTutorialTrigger->ShowTutorial(type, model->Placement);
    return true;
}

void LevelBoostersView::ShowLevelInfo() {
    // A daily challenge is never shown as hard, and the event is not even asked for one.
    const bool hard = !_isChallengeLevel && EventManager::DoFireGetIsHardLevelEvent();
    if (_viewRefs->HardLevelTag) _viewRefs->HardLevelTag->SetActive(hard);
    if (_viewRefs->ButtonHardTag) _viewRefs->ButtonHardTag->SetActive(hard);
    if (_viewRefs->NormalLevelTag) _viewRefs->NormalLevelTag->SetActive(!hard);
    if (_viewRefs->Info) _viewRefs->Info->SetText(hard ? TextConstants::TakeBoosters : TextConstants::SelectBoosters);
}

void LevelBoostersView::ShowStreak() {
    if (!_viewRefs->StreakObject) return;
    _viewRefs->StreakObject->SetActive(!_isChallengeLevel);
    if (_isChallengeLevel) return;
    const bool unlocked = EventManager::DoFireIsStreakUnlockedEvent();
    if (_viewRefs->StreakUnlockObj) _viewRefs->StreakUnlockObj->SetActive(unlocked);
    if (_viewRefs->StreakLockObj) _viewRefs->StreakLockObj->SetActive(!unlocked);
    // The cap divides the streak below, so it is held at 1 or more; without a configuration it is
    // 3.
    const int cap = Configs::GameConfigs ? std::max(Configs::GameConfigs->MaxStreakCap, 1) : 3;
    const int streak = std::clamp(EventManager::DoFireGetCurrentStreakCountEvent(), 0, cap);
    // The cast comes before the division: a streak of 2 with a cap of 3 fills about 0.67, where
    // whole numbers would give 0.
    if (_viewRefs->StreakFill) _viewRefs->StreakFill->fillAmount = static_cast<float>(streak) / cap;
    const auto& sprites = _viewRefs->WinSprites;
    // A streak beyond the pictures keeps the last one: with 4 sprites, a streak of 5 takes index
    // 3. The check for an empty list matters because size() - 1 would wrap around at 0.
    if (_viewRefs->StreakBall && !sprites.empty())
        _viewRefs->StreakBall->sprite = sprites[std::min<size_t>(streak, sprites.size() - 1)];
    if (_viewRefs->StreakText)
        _viewRefs->StreakText->SetText(
            fmt::format("{} <color=#FFCC31>{}</color>", TextConstants::CurrentStreak, streak));
}

void LevelBoostersView::ShowPlayButton() {
    eng::Node* button = _viewRefs->OkButton ? &_viewRefs->OkButton->GetNode() : nullptr;
    if (!button) return;
    // A growth still running from an earlier showing would go on scaling the button, so it is
    // stopped before the button is hidden.
    _playTween.Kill();
    button->SetActive(false);
    // Once a booster can be chosen, play waits a moment so that the toggles are seen first.
    const int level = EventManager::DoFireGetCurrentLevelEvent() + 1;
    const LevelBoostModel* magnet = Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Magnet);
    const LevelBoostModel* extend = Configs::Zandrill().GetLevelBoostModel(LevelBoostType::ExtendTime);
    const bool anyUnlocked = (magnet && level >= magnet->UnlockLevel) || (extend && level >= extend->UnlockLevel);
    // The wait applies only when a kind is unlocked and the view configuration exists; otherwise
    // the button is revealed at once.
    const float delay = anyUnlocked && Configs::ViewConfigs ? Configs::ViewConfigs->PlayButtonDelay : 0;
    // Each showing gets its own number, and Hide raises it too: a reveal made for showing 4 finds
    // 5 or more after a hide and returns without touching the button.
    const int showId = ++_showId;
    auto reveal = [self = eng::Handle<LevelBoostersView>(this), showId] {
        if (!self || self->_showId != showId || !self->_viewRefs || !self->_viewRefs->OkButton) return;
        eng::Node& node = self->_viewRefs->OkButton->GetNode();
        node.SetActive(true);
        // Starts from nothing, so the tween grows the button to its saved size with a slight
        // overshoot.
        node.SetLocalScale(eng::Vector3(0));
        self->_playTween = eng::tween::Scale(&node, self->_playInitialScale, 0.25f).Ease(eng::Ease::OutBack);
    };
    if (delay <= 0)
        reveal();
    else
        eng::tween::DelayedCall(delay, reveal, true).SetTarget(this);
}

void LevelBoostersView::SetGameplayHeader(GameplayHeaderEventData data) {
    if (!_viewRefs) return;
    // The header is split at its first space: "Level 12" gives "Level" and "12". Without a space
    // the whole text is the first part, and the second must be set empty explicitly, as npos + 1
    // wraps to 0 and would repeat the text.
    const size_t space = data.Header.find(' ');
    const std::string first = data.Header.substr(0, space);
    const std::string second = space == std::string::npos ? "" : data.Header.substr(space + 1);
    if (_viewRefs->NormalLevelText) _viewRefs->NormalLevelText->SetText(first);
    if (_viewRefs->Level) _viewRefs->Level->SetText(second);
}

void LevelBoostersView::OnPlayClicked() {
    // One press starts one level: a second tap during the close does nothing.
    if (_closing || !_viewRefs) return;
    _closing = true;
    // The toggles spend their selected boosters before the closed event below goes out, so its
    // listeners find the choices already made. They also end unselected, so the later Hide spends
    // nothing more.
    for (auto& view : _viewRefs->boostViews)
        if (view) view->HideView();
    auto hide = [] { EventManager::DoFireHideViewEvent(Views::LevelBoosters); };
    if (_viewAnimController)
        _viewAnimController->MoveOut(hide, 0.2f, eng::Ease::InBack);
    else
        hide();
    // Sent as soon as the closing animation has been started; only the hiding of the view is left
    // to the end of that animation.
    EventManager::DoFireLevelBoostViewClosedEvent();
    PlayButtonImpact();
}

void LevelBoostersView::OnStreakInfoClicked() {
    if (_closing || !_viewRefs) return;
    // The toggles stop listening but keep what was chosen: play, back on this screen, uses it.
    for (auto& view : _viewRefs->boostViews)
        if (view) view->UnInitializeEvents();
    // Set before the hide event, because Hide reads it to decide whether the toggles keep their
    // selection.
    _keepSelection = true;
    EventManager::DoFireHideViewEvent(Views::LevelBoosters);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::StreakInfo, true));
    PlayButtonImpact();
}

void LevelBoostersView::OnHomeClicked() {
    if (_closing) return;
    // Set before the game is stopped, so a tap on play after home cannot spend boosters or start
    // the level.
    _closing = true;
    PlayButtonImpact();
    EventManager::DoFireStopGameEvent();
}

void LevelBoostersView::Hide() {
    BaseUIViewController::Hide();
    if (_viewRefs) {
        if (auto* powerBall = _viewRefs->PowerBallView.Get()) powerBall->Hide();
        if (_isChallengeLevel && _viewRefs->DailyChallengeMenuView) _viewRefs->DailyChallengeMenuView->Hide();
    }
    // Makes a reveal that is still waiting out of date, even if its delayed call were to run after
    // this point.
    ++_showId;
    _playTween.Kill();
    // Stops the delayed reveal, which was given this view as its target; the growth tween is held
    // separately and is killed above.
    eng::tween::Kill(this);
    if (_viewRefs) {
        for (auto& view : _viewRefs->boostViews) {
            if (!view) continue;
            if (_keepSelection)
                view->UnInitializeEvents();
            else
                view->CancelView();
        }
    }
    // Remembers the level the kept selection belongs to: held at index 7, it survives a return at
    // index 7 and is cleared at index 8. The value -1 means nothing is held.
    _heldLevel = _keepSelection ? EventManager::DoFireGetCurrentLevelEvent() : -1;
    _keepSelection = false;
    EventManager::DoFireAddRewardedBoostersEvent();
}
