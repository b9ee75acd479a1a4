#include "services/analytics/analytics_manager.h"

#include "engine/scene/node.h"
#include "kit/events/event_manager.h"
#include "platform/platform_services.h"
#include "services/analytics/adjust_init.h"
#include "services/analytics/analytics_init.h"
#include "services/analytics/ga_manager.h"

namespace Pellun::Casual::Analytics {

using PellunKit::Events::AdPlacementEventData;
using PellunKit::Events::Bind;
using PellunKit::Events::RVShownEventData;

void AnalyticsManager::Awake() {
    if (AnalyticsManager* older = _instance.Get(); older && older != this) {
        older->GetNode().SetActive(false);  // lets go of the hub and the mediation service at once
        eng::Node::Destroy(&older->GetNode());
    } else if (!older) {
        // The first of a run: nothing has been started yet.
        FirebaseInit::Reset();
    }
    _instance = eng::Handle<AnalyticsManager>(this);
    if (GetNode().Parent()) GetNode().SetParent(nullptr);
    eng::Node::DontDestroyOnLoad(&GetNode());
}

void AnalyticsManager::OnEnable() {
    EventManager::OnRewardedVideoAdShown += Bind(this, &AnalyticsManager::OnShowRewardedAd);
    EventManager::OnInterstitialShown += Bind(this, &AnalyticsManager::OnInterstitialAdShown);
    _initializedListener = Pellun::Platform::AdMediation().OnInitialized.AddListener([this] { InitializeAnalytics(); });
    _mediationStartedBefore = Pellun::Platform::AdMediation().IsInitialized();
}

// A service that started before this manager (the game was reloaded) reports no start again. The sequence waits
// for Start, when the attribution start beside this manager is in place to be released.
void AnalyticsManager::Start() {
    if (_mediationStartedBefore) InitializeAnalytics();
}

void AnalyticsManager::OnDisable() {
    EventManager::OnRewardedVideoAdShown -= Bind(this, &AnalyticsManager::OnShowRewardedAd);
    EventManager::OnInterstitialShown -= Bind(this, &AnalyticsManager::OnInterstitialAdShown);
    Pellun::Platform::AdMediation().OnInitialized.RemoveListener(_initializedListener);
    _initializedListener = 0;
}

void AnalyticsManager::OnDestroy() {
    if (_instance.Get() == this) _instance = {};
}

void AnalyticsManager::InitializeAnalytics() {
    AdjustInit::InitializeAdjust();
    GAManager::Initialize();
    FirebaseInit::InitializeFirebase();
    FacebookInit::InitializeFacebook();
    DeltaDNAInit::InitializeDDNA();
}

void AnalyticsManager::OnShowRewardedAd(RVShownEventData data) {
    if (data.Result) GAManager::LogRewardedVideoEvent(data.Placement);
}

void AnalyticsManager::OnInterstitialAdShown(AdPlacementEventData data) {
    GAManager::LogInterstitialShownEvent(data.Placement);
}

}  // namespace Pellun::Casual::Analytics
