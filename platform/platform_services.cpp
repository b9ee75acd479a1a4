/*
 * Holds one instance of each local service and hands it out through accessors, typed as an
 * interface for the game or as the local class for setup. Several accessors can lead to the same
 * object, so what is done through one shows through the others. ResetServices resets the instances
 * in place for a new launch.
 */
#include "platform/platform_services.h"

#include "platform/ads/local_ads.h"
#include "platform/analytics/local_analytics.h"
#include "platform/consent/local_consent.h"
#include "platform/notifications/local_notifications.h"
#include "platform/remote_config/local_remote_variables.h"
#include "platform/store/local_store.h"

namespace Pellun::Platform {

namespace {
// A function-local static is built on the first call, so a service does not depend on the
// initialization order of globals in other source files.
LocalAds& TheLocalAds() {
    static LocalAds ads;
    return ads;
}
LocalAnalytics& TheLocalAnalytics() {
    static LocalAnalytics analytics;
    return analytics;
}
LocalConsent& TheLocalConsent() {
    static LocalConsent consent;
    return consent;
}
LocalNotifications& TheLocalNotifications() {
    static LocalNotifications notifications;
    return notifications;
}
LocalStore& TheLocalStore() {
    static LocalStore store;
    return store;
}
LocalRemoteVariables& TheLocalRemoteVariables() {
    static LocalRemoteVariables variables;
    return variables;
}
}  // namespace

IAdMediation& AdMediation() { return TheLocalAds(); }

// The same object as AdMediation returns, so both interfaces share one state.
IAdsFacade& AdsFacade() { return TheLocalAds(); }

IEventAnalytics& EventAnalytics() { return TheLocalAnalytics().EventAnalytics; }

INamedEventAnalytics& NamedEventAnalytics() { return TheLocalAnalytics().NamedEvents; }

IAttribution& Attribution() { return TheLocalAnalytics().Attribution; }

IGameAnalytics& GameAnalytics() { return TheLocalAnalytics().GameAnalytics; }

ISocial& Social() { return TheLocalAnalytics().Social; }

LocalAnalytics& LocalAnalyticsServices() { return TheLocalAnalytics(); }

IConsent& Consent() { return TheLocalConsent(); }

LocalAds& Local() { return TheLocalAds(); }

LocalConsent& LocalConsentModule() { return TheLocalConsent(); }

INotificationManager& Notifications() { return TheLocalNotifications(); }

LocalNotifications& LocalNotificationService() { return TheLocalNotifications(); }

IStore& Store() { return TheLocalStore(); }

LocalStore& LocalStoreService() { return TheLocalStore(); }

IRemoteVariables& RemoteVariables() { return TheLocalRemoteVariables(); }

// The objects live on, so references taken from the accessors stay valid across a reset. Listeners
// on the notifications, store and remote variables are removed, though, and have to be added
// again.
void ResetServices() {
    TheLocalAds().Reset();
    TheLocalConsent().Reset();
    TheLocalStore().Reset();
    TheLocalNotifications().Reset();
    TheLocalAnalytics().Reset();
    TheLocalRemoteVariables().Reset();
}

}  // namespace Pellun::Platform
