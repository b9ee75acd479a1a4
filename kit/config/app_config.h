#pragma once
// The application asset: frame rate, start-up delays, ad units, analytics keys and attribution tokens, the
// piggy bank's product, the mini tray offer counts and the store page that the rate-us prompt opens. The platform pairs
// are read through accessors that answer this platform's value.
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "kit/config/market_records.h"

class AppConfig {
  public:
    int AppTargetFrameRate = 0;
    float ForceReloadDelay = 0;
    float AppLoadingTime = 0;
    float RemoteConfigsRecieveTimeout = 0;
    int RemoveAdsOfferLevelToShow = 0;
    std::string EnvironmentKeyDev;
    std::string EnvironmentKeyLive;
    std::string CollectUrl;
    std::string EngageUrl;
    std::string RewardedAdUnitIdAndroid;
    std::string RewardedAdUnitIdIos;
    std::string InterstitialAdUnitIdAndroid;
    std::string InterstitialAdUnitIdIos;
    std::string BannerAdUnitIdAndroid;
    std::string BannerAdUnitIdIos;
    int FirstMiniTrayOfferCount = 0;
    int MiniTrayOfferCount = 0;
    int MinTimeToShowMiniTrayRvOffer = 0;
    InAppProduct PiggyBankProduct;
    std::string RateUsAddress;  // the game's page in the app store; empty until the game is published there
    ENG_FIELDS(AppTargetFrameRate, ForceReloadDelay, AppLoadingTime, RemoteConfigsRecieveTimeout,
               RemoveAdsOfferLevelToShow, EnvironmentKeyDev, EnvironmentKeyLive, CollectUrl, EngageUrl,
               RewardedAdUnitIdAndroid, RewardedAdUnitIdIos, InterstitialAdUnitIdAndroid, InterstitialAdUnitIdIos,
               BannerAdUnitIdAndroid, BannerAdUnitIdIos, FirstMiniTrayOfferCount, MiniTrayOfferCount,
               MinTimeToShowMiniTrayRvOffer, PiggyBankProduct, RateUsAddress, _adjustAppTokenAndroid,
               _adjustD3RetainedAndroidEventId, _adjustD7RetainedAndroidEventId, _adjustWatchedRewarded5AndroidEventId,
               _adjustWatchedRewarded15AndroidEventId, _adjustWatchedRewarded25ExtensionAndroidEventId,
               _adjustWatchedInters5AndroidEventId, _adjustWatchedInters15AndroidEventId,
               _adjustWatchedInters25AndroidEventId, _adjustLevel1CompleteAndroidEventId,
               _adjustLevel5CompleteAndroidEventId, _adjustLevel15CompleteAndroidEventId,
               _adjustLevel10CompleteExtensionAndroidEventId)

    // The ad unit ids of this platform.
    const std::string& InterstitialAdUnit() const { return InterstitialAdUnitIdAndroid; }
    const std::string& RewardedAdUnit() const { return RewardedAdUnitIdAndroid; }
    const std::string& BannerAdUnit() const { return BannerAdUnitIdAndroid; }
    // The attribution service's app token and event ids of this platform.
    const std::string& AdjustAppToken() const { return _adjustAppTokenAndroid; }
    const std::string& AdjustD3RetainedEventId() const { return _adjustD3RetainedAndroidEventId; }
    const std::string& AdjustD7RetainedEventId() const { return _adjustD7RetainedAndroidEventId; }
    const std::string& AdjustWatchedRewarded5EventId() const { return _adjustWatchedRewarded5AndroidEventId; }
    const std::string& AdjustWatchedRewarded15EventId() const { return _adjustWatchedRewarded15AndroidEventId; }
    const std::string& AdjustWatchedInters5EventId() const { return _adjustWatchedInters5AndroidEventId; }
    const std::string& AdjustWatchedInters15EventId() const { return _adjustWatchedInters15AndroidEventId; }
    const std::string& AdjustWatchedInters25EventId() const { return _adjustWatchedInters25AndroidEventId; }
    const std::string& AdjustLevel1CompleteEventId() const { return _adjustLevel1CompleteAndroidEventId; }
    const std::string& AdjustLevel5CompleteEventId() const { return _adjustLevel5CompleteAndroidEventId; }
    const std::string& AdjustLevel15CompleteEventId() const { return _adjustLevel15CompleteAndroidEventId; }
    // The event id of milestone `index` (25, 50, ... rewarded videos); empty past the list.
    const std::string& AdjustWatchedRewarded25ExtensionEventId(int index) const;
    // The event id of milestone `index` (levels 10, 20, ...); empty past the list.
    const std::string& AdjustLevel10CompleteExtensionEventId(int index) const;

  private:
    std::string _adjustAppTokenAndroid;
    std::string _adjustD3RetainedAndroidEventId;
    std::string _adjustD7RetainedAndroidEventId;
    std::string _adjustWatchedRewarded5AndroidEventId;
    std::string _adjustWatchedRewarded15AndroidEventId;
    std::vector<std::string> _adjustWatchedRewarded25ExtensionAndroidEventId;
    std::string _adjustWatchedInters5AndroidEventId;
    std::string _adjustWatchedInters15AndroidEventId;
    std::string _adjustWatchedInters25AndroidEventId;
    std::string _adjustLevel1CompleteAndroidEventId;
    std::string _adjustLevel5CompleteAndroidEventId;
    std::string _adjustLevel15CompleteAndroidEventId;
    std::vector<std::string> _adjustLevel10CompleteExtensionAndroidEventId;
};
