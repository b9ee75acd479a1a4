/*
 * Switches between holding the level and letting it run, and picks what follows the resume tap.
 * Start-up, the background events and the show-view event lead to ShowOffer, which raises the
 * paused flag that the hub query reports; the resume tap goes through HideOffer, which clears it.
 * Initialize has to run before a resume tap can lead to an interstitial, since it creates the
 * interval timer.
 */
#include "meta/prompts/game_pause_for_offer.h"

#include "engine/core/random.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"

namespace Pellun::Casual::Offer {

using PellunKit::Configurations::Configs;
using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

namespace {
constexpr const char* kLastInterTimeKey = "LastInterTimeOnGameResume";
}

void GamePauseForOffer::Initialize() {
    _sessionTimeController = std::make_unique<Pellun::Casual::Login::SessionTimeController>(
        kLastInterTimeKey, Configs::RemoteAppConfigs->InterstitialAdDelay);
}

void GamePauseForOffer::OnEnable() {
    EventManager::OnApplicationPause += Bind(this, &GamePauseForOffer::GameInBackground);
    EventManager::OnApplicationWillPause += Bind(this, &GamePauseForOffer::GameInBackground);
    EventManager::OnShowGamePauseView += Bind(this, &GamePauseForOffer::ShowGamePauseView);
    EventManager::OnGameOfferResumeClicked += Bind(this, &GamePauseForOffer::ContinueButtonClicked);
    EventManager::OnGamePausedForOffer += Bind(this, &GamePauseForOffer::IsGamePaused);
}

void GamePauseForOffer::OnDisable() {
    EventManager::OnApplicationPause -= Bind(this, &GamePauseForOffer::GameInBackground);
    EventManager::OnApplicationWillPause -= Bind(this, &GamePauseForOffer::GameInBackground);
    EventManager::OnShowGamePauseView -= Bind(this, &GamePauseForOffer::ShowGamePauseView);
    EventManager::OnGameOfferResumeClicked -= Bind(this, &GamePauseForOffer::ContinueButtonClicked);
    EventManager::OnGamePausedForOffer -= Bind(this, &GamePauseForOffer::IsGamePaused);
}

// Levels count from 0 here, so 0 is the first level.
bool GamePauseForOffer::CanShowPauseOffer() const { return EventManager::DoFireGetCurrentLevelEvent() != 0; }

void GamePauseForOffer::ShowOffer(bool newLaunch) {
    _isNewLaunch = newLaunch;
    _isGamePaused = true;
    if (_gamePauseForOfferView) _gamePauseForOfferView->Show(_isSecondLayout);
}

void GamePauseForOffer::HideOffer() {
    // Drops all four flags, the interstitial's hold included.
    _restriceView = false;
    _isNewLaunch = false;
    _isSecondLayout = false;
    _isGamePaused = false;
    if (_gamePauseForOfferView && _gamePauseForOfferView->GetNode().ActiveSelf()) _gamePauseForOfferView->Hide();
}

void GamePauseForOffer::SetPauseLevelOffer() {
    if (CanShowPauseOffer())
        ShowOffer(true);
    else
        HideOffer();
}

void GamePauseForOffer::GameInBackground() {
    if (_restriceView || !EventManager::DoFireIsOnlyViewActiveEvent(Views::GameplayHud) || !CanShowPauseOffer()) return;
    ShowOffer(false);
}

void GamePauseForOffer::ShowGamePauseView(bool secondLayout) {
    if (_restriceView || !CanShowPauseOffer()) return;
    // Stored before ShowOffer, which passes it to the view as the layout.
    _isSecondLayout = secondLayout;
    ShowOffer(false);
}

void GamePauseForOffer::ContinueButtonClicked() {
    // Both are copied first because HideOffer clears them.
    const bool secondLayout = _isSecondLayout;
    const bool newLaunch = _isNewLaunch;
    HideOffer();
    EventManager::DoFireGameOfferClosedEvent();
    // The second layout belongs to an in-level interstitial, so no further offer follows it.
    if (secondLayout) return;
    // At most one offer follows the tap, and the special offer is tried first.
    if (EventManager::DoFireCanShowSpecialOfferOnLaunchEvent()) {
        EventManager::DoFireOnShowSpecialOfferInGameEvent();
        return;
    }
    // With a probability of 0.3, a draw of 0.25 opens the video offer, and 0.6 goes on to the
    // interstitial check.
    if (eng::Random::Value() <= Configs::ZandrillGameConfigs->ProbabilityToShowRvOfferOnResume) {
        EventManager::DoFireShowRvPropOfferEvent(true);
        return;
    }
    if (!Configs::RemoteAppConfigs->CanShowInterOnResume || !_sessionTimeController ||
        !_sessionTimeController->IsTimeCompleted(false))
        return;
    // The interstitial's own pause of the game must not bring this screen back; with no interstitial to show
    // nothing is held and the interval starts no new wait.
    _restriceView = EventManager::DoFireShowAdEvent(AdEventData(
        Pellun::Casual::Ads::AdType::Interstitial, "inter_resume",
        [self = eng::Handle<GamePauseForOffer>(this)](bool shown) {
            // The handle is tested because this component may be gone by the time the ad reports
            // back.
            if (self) self->AllowMenu(shown);
        },
        Pellun::Casual::Ads::InterstitialType::Menu, false, newLaunch, false));
    if (_restriceView) _sessionTimeController->SaveCurrentTime();
}

// Runs when the ad reports back, whatever its result. The closed event fires here again, after the
// one sent at the tap, so its listeners must cope with hearing it twice for one resume.
void GamePauseForOffer::AllowMenu(bool /*shown*/) {
    _restriceView = false;
    EventManager::DoFireGameOfferClosedEvent();
}

}  // namespace Pellun::Casual::Offer
