/*
 * Plays the part of an ad service with timers, a test card and a banner template. A format goes
 * from loading to ready, is spent by a show, and loads again when its card closes; game time
 * stands still while the card is open. Delayed steps and card callbacks carry the generation they
 * were made in, and Reset raises that number so that older ones do nothing.
 */
#include "platform/ads/local_ads.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "platform/ads/test_ad_card.h"
#include "platform/local_popup.h"

namespace Pellun::Platform {

namespace {
constexpr const char* kCardTemplate = "prefabs/platform/TestAdCard.json";
constexpr const char* kBannerTemplate = "prefabs/platform/TestBanner.json";
}  // namespace

// A repeated call while the service is starting or started replaces the unit ids but does not
// raise OnInitialized again.
void LocalAds::Initialize(const AdUnits& units) {
    _units = units;
    if (_initialized || _initializing) return;
    _initializing = true;
    Later(Settings.InitializeSeconds, [this] {
        _initializing = false;
        _initialized = true;
        OnInitialized.Invoke();
    });
}

bool LocalAds::IsInterstitialReady(const std::string& adUnitId) const {
    return _initialized && adUnitId == _units.Interstitial && _interstitial.ready;
}

bool LocalAds::IsRewardedAdReady(const std::string& adUnitId) const {
    return _initialized && adUnitId == _units.Rewarded && _rewarded.ready;
}

void LocalAds::LoadAll() {
    LoadInterstitial();
    LoadRewarded();
}

void LocalAds::LoadInterstitial() { Load(_interstitial); }

void LocalAds::LoadRewarded() { Load(_rewarded); }

void LocalAds::Load(Format& format) {
    // As with a real service, nothing loads before it has started; the game asks again later.
    if (!_initialized || format.ready || format.loading) return;
    format.loading = true;
    Format* f = &format;
    // NoFill is read when the delay ends. With it set, both flags end up false, so a later Load
    // may try again.
    Later(Settings.LoadSeconds, [this, f] {
        f->loading = false;
        f->ready = !Settings.NoFill;
    });
}

void LocalAds::ShowInterstitial(const std::string& placement) {
    if (!_interstitial.ready || Settings.ShowFails || _card) {
        eng::log::Info("[LocalAds] interstitial for {} failed to display", placement);
        Later(0, [this] { OnInterstitialDisplayFailed.Invoke(); });
        return;
    }
    _interstitial.ready = false;
    OpenCard(placement, false);
    // OpenCard reports failure only by leaving _card empty; the ad is spent by then, and the next
    // one needs a new LoadInterstitial.
    if (!_card) {
        Later(0, [this] { OnInterstitialDisplayFailed.Invoke(); });
        return;
    }
    Later(0, [this] { OnInterstitialDisplayed.Invoke(); });
}

void LocalAds::ShowRewarded(const std::string& placement) {
    // A video that cannot show reports nothing: the game hears only of rewards and closes.
    if (!_rewarded.ready || Settings.ShowFails || _card) {
        eng::log::Info("[LocalAds] rewarded video for {} failed to display", placement);
        return;
    }
    _rewarded.ready = false;
    OpenCard(placement, true);
}

void LocalAds::OpenCard(const std::string& placement, bool rewarded) {
    eng::Node* node = eng::Instantiate(kCardTemplate);
    auto* card = node ? node->GetComponent<TestAdCard>() : nullptr;
    if (!card) {
        eng::log::Error("[LocalAds] the test ad card {} is missing", kCardTemplate);
        if (node) eng::Node::Destroy(node);
        return;
    }
    // Game time is released through the card's close callback or Reset, so the card is kept across
    // scene changes.
    eng::Node::DontDestroyOnLoad(node);
    _card = eng::Handle<TestAdCard>(card);
    HoldGameTime();
    const int generation = _generation;
    auto onEnd = [this, generation, rewarded] {
        if (rewarded && generation == _generation) OnRewardReceived.Invoke();
    };
    auto onClose = [this, generation, rewarded] {
        if (generation == _generation) CloseCard(rewarded);
    };
    card->Begin(placement, rewarded ? Settings.RewardedSeconds : Settings.InterstitialSeconds, rewarded, onEnd,
                onClose);
}

void LocalAds::CloseCard(bool rewarded) {
    if (TestAdCard* card = _card.Get()) {
        card->GetNode().SetActive(false);
        eng::Node::Destroy(&card->GetNode());
    }
    // The handle is emptied and game time restored before the signals, so a listener may show
    // another ad at once; with the handle still set, that show would be refused.
    _card = {};
    ReleaseGameTime();
    if (rewarded) {
        OnRewardedHidden.Invoke();
        LoadRewarded();
    } else {
        OnInterstitialHidden.Invoke();
        LoadInterstitial();
    }
}

void LocalAds::ShowBanner(const std::string& placement) {
    _bannerPlacement = placement;
    // One banner serves all placements: a further call only changes the stored placement.
    if (_banner) return;
    eng::Node* node = eng::Instantiate(kBannerTemplate);
    if (!node) {
        eng::log::Error("[LocalAds] the test banner {} is missing", kBannerTemplate);
        return;
    }
    eng::Node::DontDestroyOnLoad(node);
    _banner = eng::Handle<eng::Node>(node);
}

void LocalAds::HideBanner(const std::string& placement) {
    _bannerPlacement = placement;
    if (eng::Node* banner = _banner.Get()) {
        banner->SetActive(false);
        eng::Node::Destroy(banner);
    }
    _banner = {};
}

TestAdCard* LocalAds::Card() const { return _card.Get(); }

eng::Node* LocalAds::Banner() const { return _banner.Get(); }

LocalPopup* LocalAds::Debugger() const { return _debugger.Get(); }

std::string LocalAds::DebuggerText() const {
    auto ready = [](bool r) { return std::string(r ? "ready" : "not ready"); };
    auto unit = [](const std::string& id) { return id.empty() ? std::string("(none)") : id; };
    return std::string(_initialized ? "Service started" : "Service starting") +
           "\nInterstitial: " + ready(_interstitial.ready) + "\nRewarded: " + ready(_rewarded.ready) +
           "\nBanner: " + (_banner ? "shown" : "hidden") + "\nUnits: " + unit(_units.Interstitial) + ", " +
           unit(_units.Rewarded) + ", " + unit(_units.Banner);
}

// The text is a snapshot taken on opening, so calling this again swaps the popup for one with
// current values.
void LocalAds::ShowMediationDebugger() {
    if (LocalPopup* open = _debugger.Get()) open->Close();
    _debugger = eng::Handle<LocalPopup>(LocalPopup::Open("AdsDebugger", "AD UNITS", DebuggerText()));
}

// A step made under generation 4 finds 5 after a Reset and does nothing. The check reads a member,
// so this object must still exist when the delay ends.
void LocalAds::Later(float seconds, std::function<void()> step) {
    const int generation = _generation;
    eng::tween::DelayedCall(
        seconds,
        [this, generation, step = std::move(step)] {
            if (generation == _generation) step();
        },
        true);
}

void LocalAds::HoldGameTime() {
    // A negative value means time is not held. A second hold must not store the 0 set by the
    // first: with a scale of 1 before, release brings back 1, and a scale that was already 0 stays
    // 0.
    if (_heldTimeScale >= 0) return;
    _heldTimeScale = eng::Time::TimeScale();
    eng::Time::SetTimeScale(0);
}

void LocalAds::ReleaseGameTime() {
    if (_heldTimeScale < 0) return;
    eng::Time::SetTimeScale(_heldTimeScale);
    _heldTimeScale = -1;
}

void LocalAds::Reset() {
    // Raised first, so that callbacks set off by the clean-up below are already out of date.
    ++_generation;
    if (TestAdCard* card = _card.Get()) eng::Node::Destroy(&card->GetNode());
    if (eng::Node* banner = _banner.Get()) eng::Node::Destroy(banner);
    if (LocalPopup* debugger = _debugger.Get()) debugger->Close();
    _card = {};
    // Without this, a card removed while open would leave the game at time scale 0.
    ReleaseGameTime();
    _banner = {};
    _debugger = {};
    _units = {};
    _initialized = _initializing = false;
    _interstitial = {};
    _rewarded = {};
    _bannerPlacement.clear();
    Settings = {};
    // Listeners go too, so whoever needs the signals after a Reset must subscribe again.
    for (eng::Signal<>* signal : {&OnInitialized, &OnInterstitialDisplayed, &OnInterstitialHidden,
                                  &OnInterstitialDisplayFailed, &OnRewardedHidden, &OnRewardReceived})
        signal->RemoveAllListeners();
}

}  // namespace Pellun::Platform
