#pragma once
// The outside services the game stands on. This build has no ad network and no consent provider to reach, so
// each is served by a local implementation that behaves as a real one does, plainly marked as a test.
#include "platform/ads/ad_mediation.h"
#include "platform/ads/ads_facade.h"
#include "platform/consent/consent.h"
#include "platform/store/store.h"

namespace Pellun::Platform {

class LocalAds;
class LocalConsent;
class LocalStore;

// The ad-mediation service.
IAdMediation& AdMediation();
// The ads facade.
IAdsFacade& AdsFacade();
// The consent module.
IConsent& Consent();
// The store that sells the game's products.
IStore& Store();
// The local ads behind both, for the tests and the driver to set up.
LocalAds& Local();
// The local consent module behind Consent().
LocalConsent& LocalConsentModule();
// The local store behind Store().
LocalStore& LocalStoreService();
// Clears what a launch left (shown ads, sheets and popups, listeners, loads on their way) and puts the local ads'
// settings back to their defaults; every launch starts from here.
void ResetServices();

}  // namespace Pellun::Platform
