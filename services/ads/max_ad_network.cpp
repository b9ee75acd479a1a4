/*
 * Splits the game's ad calls between two platform objects: readiness, start and reward
 * notifications come from the mediation service, while loads, shows and hides go to the facade.
 * Initialize subscribes to the start notification and starts the service; OnSdkInitialized then
 * subscribes to rewards and asks for the first loads. A rewarded show stores its callback, and
 * RewardReceived takes it out again. The listener ids double as flags, with zero meaning not
 * subscribed, so a repeated call adds no second listener.
 */
#include "services/ads/max_ad_network.h"

#include <utility>

#include "kit/config/configs.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Ads {

using PellunKit::Configurations::Configs;

namespace {
Pellun::Platform::AdUnits ConfiguredUnits() {
    Pellun::Platform::AdUnits units;
    if (const auto& app = Configs::AppConfigs) {
        units.Interstitial = app->InterstitialAdUnit();
        units.Rewarded = app->RewardedAdUnit();
        units.Banner = app->BannerAdUnit();
    }
    return units;
}
}  // namespace

MaxAdNetwork::MaxAdNetwork() : MaxAdNetwork(Pellun::Platform::AdMediation(), Pellun::Platform::AdsFacade()) {}

MaxAdNetwork::MaxAdNetwork(Pellun::Platform::IAdMediation& mediation, Pellun::Platform::IAdsFacade& facade)
    : _mediation(&mediation), _facade(&facade) {}

MaxAdNetwork::~MaxAdNetwork() {
    // The listeners capture this, so they have to be removed before the object goes; the mediation
    // service must still exist at this point.
    if (_initializedListener) _mediation->OnInitialized.RemoveListener(_initializedListener);
    if (_rewardListener) _mediation->OnRewardReceived.RemoveListener(_rewardListener);
}

void MaxAdNetwork::Initialize() {
    if (!_initializedListener)
        _initializedListener = _mediation->OnInitialized.AddListener([this] { OnSdkInitialized(); });
    _mediation->Initialize(ConfiguredUnits());
    // A service that started before this network (the game was reloaded) reports no start again.
    if (_mediation->IsInitialized()) OnSdkInitialized();
}

void MaxAdNetwork::OnSdkInitialized() {
    if (!_rewardListener) _rewardListener = _mediation->OnRewardReceived.AddListener([this] { RewardReceived(); });
    _facade->LoadAll();
}

void MaxAdNetwork::LoadRewardedAd() { _facade->LoadRewarded(); }

bool MaxAdNetwork::IsRewardedAdLoaded() {
    const std::string unit = ConfiguredUnits().Rewarded;
    if (!_mediation->IsRewardedAdReady(unit)) _facade->LoadRewarded();
    // Asked again after the load request; a load that finishes later is seen only by a later call.
    return _mediation->IsRewardedAdReady(unit);
}

void MaxAdNetwork::ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) {
    // A video left before its reward never calls back; the next show replaces the callback it left pending.
    _rewardedVideoCallback = std::move(callback);
    _facade->ShowRewarded(placement);
}

bool MaxAdNetwork::IsInterstitialAdLoaded() {
    const std::string unit = ConfiguredUnits().Interstitial;
    if (!_mediation->IsInterstitialReady(unit)) _facade->LoadInterstitial();
    return _mediation->IsInterstitialReady(unit);
}

void MaxAdNetwork::ShowInterstitial(const std::string& placement) { _facade->ShowInterstitial(placement); }

void MaxAdNetwork::ShowBanner(const std::string& placement) { _facade->ShowBanner(placement); }

void MaxAdNetwork::HideBanner(const std::string& placement) { _facade->HideBanner(placement); }

void MaxAdNetwork::RewardReceived() {
    // The member is emptied before the call, so a callback that starts another video can store its
    // own, and a second notification finds nothing to call.
    if (auto callback = std::exchange(_rewardedVideoCallback, nullptr)) callback(true);
}

}  // namespace Pellun::Casual::Ads
