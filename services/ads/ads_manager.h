#pragma once
// The scene object that holds the ads for the run: it builds the ad network and the ads controller, leaves its
// scene so that it outlives every scene change, runs the controllers' timed steps, and starts the in-level pacing
// again whenever a level ends or restarts. A newer ads manager replaces an older one.
#include <memory>

#include "engine/scene/component.h"
#include "services/ads/ad_network.h"
#include "services/ads/ads_controller.h"

namespace Pellun::Casual::Ads {

class AdsManager : public eng::Component {
  public:
    // The live ads manager, or nullptr.
    static AdsManager* Instance() { return _instance.Get(); }
    // Its ads controller, once built.
    AdsController* Controller() const { return _adsController.get(); }
    // Starts the in-level pacing again.
    void ResetTimers();

    void Awake() override;
    void OnDestroy() override;

  private:
    // Lets go of the hub, the controllers and the network; safe to call more than once.
    void Release();

    static inline eng::Handle<AdsManager> _instance;
    std::unique_ptr<IAdNetwork> _adNetwork;
    std::unique_ptr<AdsController> _adsController;
};

}  // namespace Pellun::Casual::Ads
