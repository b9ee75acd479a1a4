#include "platform/platform_services.h"

#include "platform/ads/local_ads.h"
#include "platform/consent/local_consent.h"

namespace Pellun::Platform {

namespace {
LocalAds& TheLocalAds() {
    static LocalAds ads;
    return ads;
}
LocalConsent& TheLocalConsent() {
    static LocalConsent consent;
    return consent;
}
}  // namespace

IAdMediation& AdMediation() { return TheLocalAds(); }

IAdsFacade& AdsFacade() { return TheLocalAds(); }

IConsent& Consent() { return TheLocalConsent(); }

LocalAds& Local() { return TheLocalAds(); }

LocalConsent& LocalConsentModule() { return TheLocalConsent(); }

void ResetServices() {
    TheLocalAds().Reset();
    TheLocalConsent().Reset();
}

}  // namespace Pellun::Platform
