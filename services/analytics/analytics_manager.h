#pragma once
// The scene object that starts the outside analytics services once the ad-mediation service reports itself
// initialised (consent is settled before that), in a fixed order: attribution, game analytics, named events, the
// social SDK, event analytics. It also reports shown interstitials and paid-out rewarded videos to the
// game-analytics service. It outlives scene changes; a newer one replaces an older.
#include "engine/scene/component.h"
#include "kit/events/ad_events.h"

namespace Pellun::Casual::Analytics {

class AnalyticsManager : public eng::Component {
  public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The start-up sequence; runs once per notification of the ad-mediation service, or once at the start when
    // the service was already running.
    void InitializeAnalytics();

  private:
    void OnShowRewardedAd(PellunKit::Events::RVShownEventData data);
    void OnInterstitialAdShown(PellunKit::Events::AdPlacementEventData data);

    // The live analytics manager, which a newer one replaces.
    static inline eng::Handle<AnalyticsManager> _instance;
    int _initializedListener = 0;
    bool _mediationStartedBefore = false;
};

}  // namespace Pellun::Casual::Analytics
