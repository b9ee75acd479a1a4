/*
 * Ties the ad network and its controller to one component that is kept across scenes. Awake builds
 * them and subscribes to the level events, and Release undoes this, whether a newer manager or
 * OnDestroy calls for it. The static handle names the manager in charge.
 */
#include "services/ads/ads_manager.h"

#include "engine/scene/node.h"
#include "kit/events/event_manager.h"
#include "platform/platform_services.h"
#include "services/ads/max_ad_network.h"

namespace Pellun::Casual::Ads {

using PellunKit::Events::Bind;

void AdsManager::Awake() {
    if (AdsManager* older = _instance.Get(); older && older != this) {
        // The older one lets go of the hub and the network before this one takes them.
        older->Release();
        eng::Node::Destroy(&older->GetNode());
    }
    _instance = eng::Handle<AdsManager>(this);
    // The network comes first, because the controller keeps its address and starts it while being
    // built.
    _adNetwork = std::make_unique<MaxAdNetwork>();
    _adsController = std::make_unique<AdsController>(*_adNetwork, Pellun::Platform::AdMediation(), *this);
    if (GetNode().Parent()) GetNode().SetParent(nullptr);
    eng::Node::DontDestroyOnLoad(&GetNode());
    EventManager::OnFailGame += Bind(this, &AdsManager::ResetTimers);
    EventManager::OnCompleteGame += Bind(this, &AdsManager::ResetTimers);
    EventManager::OnRestartGame += Bind(this, &AdsManager::ResetTimers);
    EventManager::OnResetInGameInterTime += Bind(this, &AdsManager::ResetTimers);
}

void AdsManager::OnDestroy() { Release(); }

void AdsManager::Release() {
    EventManager::OnFailGame -= Bind(this, &AdsManager::ResetTimers);
    EventManager::OnCompleteGame -= Bind(this, &AdsManager::ResetTimers);
    EventManager::OnRestartGame -= Bind(this, &AdsManager::ResetTimers);
    EventManager::OnResetInGameInterTime -= Bind(this, &AdsManager::ResetTimers);
    StopAllRoutines();  // they belong to the controllers about to go
    // The controller goes before the network, whose address it and its own controllers hold.
    _adsController.reset();
    _adNetwork.reset();
    // A replaced manager releases again when it is destroyed; by then the handle may name the
    // newer one and must stay.
    if (_instance.Get() == this) _instance = {};
}

// Does nothing before Awake has built the controller or after Release has dropped it.
void AdsManager::ResetTimers() {
    if (_adsController) _adsController->ResetInGameInterstitials();
}

}  // namespace Pellun::Casual::Ads
