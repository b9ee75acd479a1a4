/*
 * Labels the plain fail screen and carries out its two ways to leave, both through hub events.
 * Each way hides the screen and the HUD, starts its own load and asks for a menu interstitial
 * under its own placement. Only retry has to pass the lives gate first; going home is open at
 * once.
 */
#include "level_features/revive/level_fail_view.h"

#include "kit/config/text_constants.h"
#include "kit/events/event_manager.h"
#include "meta/lives/game_lives_gate.h"
#include "services/analytics/ga_manager.h"

using PellunKit::Events::AdEventData;
using PellunKit::UIView::Views;

namespace {

void HideScreenAndHud() {
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireHideViewEvent(Views::GameplayHud);
}

// The null callback means nobody hears how the ad ended, so the level or home load goes ahead
// without waiting for it.
void RequestInterstitial(const std::string& placement) {
    EventManager::DoFireShowAdEvent(AdEventData(Pellun::Casual::Ads::AdType::Interstitial, placement, nullptr,
                                                Pellun::Casual::Ads::InterstitialType::Menu, false, true, false));
}

}  // namespace

void LevelFailView::InitializeTexts() {
    if (!_viewRefs) return;
    if (_viewRefs->NextButtonText) _viewRefs->NextButtonText->SetText(TextConstants::Retry);
    if (_viewRefs->HomeButtonText) _viewRefs->HomeButtonText->SetText(TextConstants::Home);
    if (_viewRefs->HeaderText) _viewRefs->HeaderText->SetText(TextConstants::LevelFail);
}

void LevelFailView::NextButtonClicked() {
    // Only a count too short to play asks for the lives popup: switched off or unlimited, lives never refuse.
    if (!Pellun::Casual::GameLives::GameLivesGate::CanPlay()) return;
    // Hiding comes after the gate, so a refused retry leaves before anything has changed.
    HideScreenAndHud();
    RequestInterstitial("inter_level_fail_retry");
    EventManager::DoFirePreLoadGameEvent();
    Pellun::Casual::Analytics::GAManager::LogRetryEvent();
    PlayButtonImpact();
}

void LevelFailView::HomeButtonClicked() {
    HideScreenAndHud();
    EventManager::DoFireLoadHomeViewEvent();
    RequestInterstitial("inter_level_fail_home");
    PlayButtonImpact();
}
