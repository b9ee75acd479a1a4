#pragma once
// The resume screen's rules. A level that was interrupted does not go on by itself: the resume screen holds it
// until the player taps resume. It opens when the game goes to the background while only the level's HUD is
// open, when a level left in progress is relaunched, and when an in-level interstitial shows (then in its second
// layout); never on the first level. The resume tap may lead to one more offer: the special offer, the premium
// toy's video offer, or an interstitial.
#include <memory>

#include "engine/scene/component.h"
#include "kit/data/session_time_controller.h"
#include "meta/prompts/game_pause_for_offer_view.h"

namespace Pellun::Casual::Offer {

class GamePauseForOffer : public eng::Component {
  public:
    eng::Handle<GamePauseForOfferView> _gamePauseForOfferView;
    ENG_FIELDS(_gamePauseForOfferView)

    // Called once while the game controller initialises.
    void Initialize();
    // A level left in progress is being relaunched at start-up: hold it, except on the first level.
    void SetPauseLevelOffer();
    // Start-up goes to the home screen instead: nothing is held.
    void HideOffer();

    void OnEnable() override;
    void OnDisable() override;

    // Whether the screen holds the level now.
    bool IsGamePaused() const { return _isGamePaused; }

  private:
    bool CanShowPauseOffer() const;
    void ShowOffer(bool newLaunch);
    void GameInBackground();
    void ShowGamePauseView(bool secondLayout);
    void ContinueButtonClicked();
    void AllowMenu(bool shown);

    bool _isGamePaused = false;
    std::unique_ptr<Pellun::Casual::Login::SessionTimeController> _sessionTimeController;
    bool _restriceView = false;  // an interstitial of this flow is up: its own pause must not reopen the screen
    bool _isNewLaunch = false;
    bool _isSecondLayout = false;
};

}  // namespace Pellun::Casual::Offer
