#pragma once
// The banner: shown under a level once the player is far enough in and the longer tray is not in use, hidden on
// pause and at the level's end, and announced to the level's layout so that the ball, tray and buttons make room.
#include "kit/events/ad_events.h"
#include "services/ads/ad_network.h"

namespace Pellun::Casual::Ads {

class BannerAdController {
  public:
    explicit BannerAdController(IAdNetwork& adNetwork);
    ~BannerAdController();
    BannerAdController(const BannerAdController&) = delete;
    BannerAdController& operator=(const BannerAdController&) = delete;

    // Shows the banner for the request's placement when banners are allowed.
    void ShowBanner(const PellunKit::Events::AdEventData& data);
    // Hides it; a request that asks for it also tells the layout the room is free.
    void HideBanner(const PellunKit::Events::AdEventData& data);
    // A level was loaded: tells the layout to make room when a banner will show.
    void LoadBanner();
    // The longer tray was bought: it takes the banner's place.
    void HideBannerOnTrayPurchase();

  private:
    static bool IsBannerAllowed();
    IAdNetwork* _adNetwork;
};

}  // namespace Pellun::Casual::Ads
