#pragma once
// Whether the player owns remove-ads: once granted, no interstitials and no banner for the rest of the install
// (rewarded videos stay). Answers the hub about it and passes the grant on to the ads. Lives for the run.
#include "kit/data/database_states.h"

namespace Pellun::Casual::Ads {

// The ads' side of the grant.
class IRemoveAds {
  public:
    virtual ~IRemoveAds() = default;
    // Hides the banner for good.
    virtual void RemoveAdsPurchased() = 0;
};

class RemoveAdsController {
  public:
    // `removeAdsHandler` hears the grant; it may be none.
    explicit RemoveAdsController(IRemoveAds* removeAdsHandler);
    ~RemoveAdsController();
    RemoveAdsController(const RemoveAdsController&) = delete;
    RemoveAdsController& operator=(const RemoveAdsController&) = delete;

    // True once remove-ads was granted.
    bool IsRemoveAdsPurchased() { return _noAdsPurchased; }
    // The remove-ads option is offered only while it is not owned.
    bool CanShowRemoveAdsOption() { return !_noAdsPurchased; }
    // The grant: saved for good, and the banner hidden.
    void RemoveAdsPurchased();

  private:
    PellunKit::Database::DatabaseBoolState _adsState{"REMOVE_ADS"};
    bool _noAdsPurchased = false;
    IRemoveAds* _removeAdsHandler;
};

}  // namespace Pellun::Casual::Ads
