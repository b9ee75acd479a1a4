#pragma once
// The ad-mediation service and the ads facade of a build that reaches no ad network. It behaves as a real one
// does: it starts after a moment, loads each format a moment after it is asked, covers the game with a card
// plainly marked as a test ad (the game's time stands still under it, as a phone holds a game behind an ad),
// shows a slim test banner at the bottom centre, and sends every notification in a later frame. Its settings
// let tests make it slow, empty or failing; by default it suits play.
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/ads_facade.h"
#include "platform/ads/test_ad_card.h"
#include "platform/local_popup.h"

namespace eng {
class Node;
}

namespace Pellun::Platform {

// How the local ads behave; all times are seconds of real time.
struct LocalAdsSettings {
    float InitializeSeconds = 0.5f;
    float LoadSeconds = 1.0f;
    float InterstitialSeconds = 3.0f;  // before the card can be closed
    float RewardedSeconds = 5.0f;      // before the reward is earned
    bool NoFill = false;               // every load ends with no ad
    bool ShowFails = false;            // every show fails to display
};

class LocalAds final : public IAdMediation, public IAdsFacade {
  public:
    // Read at each use, so a change holds from the next load or show on.
    LocalAdsSettings Settings;

    void Initialize(const AdUnits& units) override;
    bool IsInitialized() const override { return _initialized; }
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowMediationDebugger() override;

    void LoadAll() override;
    void LoadInterstitial() override;
    void LoadRewarded() override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowRewarded(const std::string& placement) override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner(const std::string& placement) override;

    // The card on screen now, or nullptr.
    TestAdCard* Card() const;
    // The banner on screen now, or nullptr.
    eng::Node* Banner() const;
    // The placement the banner was last shown for.
    const std::string& BannerPlacement() const { return _bannerPlacement; }
    // The debugger popup, when open.
    LocalPopup* Debugger() const;

    // Forgets the launch: closes the card, banner and debugger, drops loads on their way and every listener,
    // and puts the settings back to their defaults.
    void Reset();

  private:
    struct Format {
        bool ready = false;
        bool loading = false;
    };
    void Load(Format& format);
    // Runs `step` after `seconds` of real time, unless the launch was reset meanwhile.
    void Later(float seconds, std::function<void()> step);
    void OpenCard(const std::string& placement, bool rewarded);
    void CloseCard(bool rewarded);
    // The game's time stands still while a card covers it, and goes on as it was when the card goes.
    void HoldGameTime();
    void ReleaseGameTime();
    std::string DebuggerText() const;

    AdUnits _units;
    bool _initialized = false;
    bool _initializing = false;
    Format _interstitial;
    Format _rewarded;
    eng::Handle<TestAdCard> _card;
    eng::Handle<eng::Node> _banner;
    eng::Handle<LocalPopup> _debugger;
    std::string _bannerPlacement;
    int _generation = 0;
    float _heldTimeScale = -1;  // the time scale a card stopped, or -1
};

}  // namespace Pellun::Platform
