#pragma once
// The outside services the game stands on. This build has no ad network and no consent provider to reach, so
// each is served by a local implementation that behaves as a real one does, plainly marked as a test.
#include "platform/ads/ad_mediation.h"
#include "platform/ads/ads_facade.h"
#include "platform/analytics/analytics_services.h"
#include "platform/consent/consent.h"
#include "platform/notifications/notification_manager.h"
#include "platform/remote_config/remote_variables.h"
#include "platform/store/store.h"

namespace Pellun::Platform {

class LocalAds;
struct LocalAnalytics;
class LocalConsent;
class LocalNotifications;
class LocalStore;

// The ad-mediation service.
IAdMediation& AdMediation();
// The ads facade.
IAdsFacade& AdsFacade();
// The analytics services.
IEventAnalytics& EventAnalytics();
INamedEventAnalytics& NamedEventAnalytics();
IAttribution& Attribution();
IGameAnalytics& GameAnalytics();
ISocial& Social();
// The consent module.
IConsent& Consent();
// The device's local notifications.
INotificationManager& Notifications();
// The store that sells the game's products.
IStore& Store();
// The ad-mediation service's remote variables (the A/B tests).
IRemoteVariables& RemoteVariables();
// The local ads behind both, for the tests and the driver to set up.
LocalAds& Local();
// The local analytics services behind the five above, and the file they write.
LocalAnalytics& LocalAnalyticsServices();
// The local consent module behind Consent().
LocalConsent& LocalConsentModule();
// The local notifications behind Notifications().
LocalNotifications& LocalNotificationService();
// The local store behind Store().
LocalStore& LocalStoreService();
// Clears what a launch left (shown ads, sheets and popups, listeners, notification channels, loads and answers on
// their way) and puts the local ads' settings back to their defaults; every launch starts from here.
void ResetServices();

}  // namespace Pellun::Platform
