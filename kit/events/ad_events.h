#pragma once
// The ad request and the three ad reports that cross the hub.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/reflect.h"

namespace Pellun::Casual::Ads {

enum class AdType : int32_t { Interstitial = 0, RewardedVideo = 1, Banner = 2 };
ENG_ENUM_NAMES(AdType, Interstitial, RewardedVideo, Banner)

// The kind of interstitial a caller means; it travels with the request and no decision reads it.
enum class InterstitialType : int32_t { Menu = 0, Gameplay = 1 };
ENG_ENUM_NAMES(InterstitialType, Menu, Gameplay)

}  // namespace Pellun::Casual::Ads

namespace PellunKit::Events {

namespace Ads = Pellun::Casual::Ads;

// One request for an ad. CallBack, when set, receives the outcome; the last three fields concern interstitials.
struct AdEventData {
    Ads::AdType AdType = Ads::AdType::Interstitial;
    std::string Placement;
    std::function<void(bool)> CallBack;
    Ads::InterstitialType InterstitialType = Ads::InterstitialType::Menu;
    bool InvokeCallbackOnClose = false;
    bool ForceShow = false;
    bool IsInGameAd = false;

    AdEventData() = default;
    // A request with the defaults of a menu interstitial whose closing is announced.
    AdEventData(Ads::AdType adType, std::string placement, std::function<void(bool)> callBack,
                Ads::InterstitialType interstitialType = Ads::InterstitialType::Menu, bool invokeCallbackOnClose = true,
                bool forceShow = false, bool isInGameAd = false)
        : AdType(adType),
          Placement(std::move(placement)),
          CallBack(std::move(callBack)),
          InterstitialType(interstitialType),
          InvokeCallbackOnClose(invokeCallbackOnClose),
          ForceShow(forceShow),
          IsInGameAd(isInGameAd) {}
};

// The placement of a shown interstitial.
struct AdPlacementEventData {
    std::string Placement;

    AdPlacementEventData() = default;
    // Reports `placement`.
    explicit AdPlacementEventData(std::string placement) : Placement(std::move(placement)) {}
};

// An ad that was shown.
struct AdShownEventData {
    Ads::AdType AdType = Ads::AdType::Interstitial;
    std::string Placement;

    AdShownEventData() = default;
    // Reports an ad of `adType` shown at `placement`.
    AdShownEventData(Ads::AdType adType, std::string placement) : AdType(adType), Placement(std::move(placement)) {}
};

// A rewarded video that ended; Result is true when it was watched to its reward.
struct RVShownEventData {
    std::string Placement;
    bool Result = false;

    RVShownEventData() = default;
    // Reports the video at `placement` and whether it earned its reward.
    RVShownEventData(std::string placement, bool result) : Placement(std::move(placement)), Result(result) {}
};

}  // namespace PellunKit::Events
