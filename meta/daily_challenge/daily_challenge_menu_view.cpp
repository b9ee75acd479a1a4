/*
 * Shows or hides the daily puzzle's teaser and starts today's puzzle from its button. Show asks
 * the hub for a row id, turns it into a showcase entry with ShowcaseOf and has that entry's object
 * loaded, and Hide has it unloaded. Lock and completion are asked for afresh at each unforced
 * Show, so the view keeps no puzzle state of its own.
 */
#include "meta/daily_challenge/daily_challenge_menu_view.h"

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::DailyChallenge {

using PellunKit::Configurations::Configs;

int DailyChallengeMenuView::ShowcaseOf(int rowId, int entries) {
    if (entries <= 0) return -1;
    // With 5 entries, rows 1 and 6 both give entry 0. The added `entries` handles row 0: -1 % 5 is
    // -1 in C++, and (-1 + 5) % 5 gives 4, a valid index.
    return ((rowId - 1) % entries + entries) % entries;
}

void DailyChallengeMenuView::Initialize() {
    // A second listener would start the puzzle twice for one click, so repeated calls do nothing.
    if (_buttonAttached || !_dailyChallengeButton) return;
    _buttonAttached = true;
    _dailyChallengeButton->onClick.AddListener([this] { OnChallengeButtonClicked(); });
}

void DailyChallengeMenuView::Show(bool forceShow) {
    eng::Node* teaser = _dailyChallengeMenuObject.Get();
    int rowId = 0;
    if (forceShow) {
        if (teaser) teaser->SetActive(true);
        // The puzzle being played may belong to an earlier day, so its own row is asked for and
        // not today's.
        rowId = EventManager::DoFireGetCurrentChallengeIndexEvent();
    } else {
        // A locked puzzle returns before the teaser is touched and before a row is asked for.
        if (!EventManager::DoFireIsDailyChallengeUnlockedEvent()) return;
        if (EventManager::DoFireIsTodaysChallengeCompletedEvent()) {
            if (teaser) teaser->SetActive(false);
            return;
        }
        if (teaser) teaser->SetActive(true);
        rowId = EventManager::DoFireGetTodaysChallengeIndexEvent();
    }
    const auto& showcases = Configs::GameConfigs->DailyChallengesMenuObjectsData;
    const int entry = ShowcaseOf(rowId, static_cast<int>(showcases.size()));
    if (entry < 0) return;
    const DailyChallengesMenuObjectData& showcase = showcases[static_cast<size_t>(entry)];
    EventManager::DoFireLoadPremiumPropMenuObjectEvent(
        PremiumPropMenuObjectData{showcase.MenuObject.ResourceFilePath()});
    if (_headerText) _headerText->SetText(showcase.ChallengeHeader);
}

void DailyChallengeMenuView::Hide() {
    if (eng::Node* teaser = _dailyChallengeMenuObject.Get()) teaser->SetActive(false);
    EventManager::DoFireUnLoadPremiumPropMenuObjectEvent();
}

void DailyChallengeMenuView::OnChallengeButtonClicked() {
    PellunKit::UIView::detail::PlayButtonImpact();
    // Today's puzzle from the home screen starts without a look at the lives.
    EventManager::DoFireStartTodaysChallengeEvent();
}

}  // namespace Pellun::Casual::DailyChallenge
