#pragma once
// The outside analytics services as the game sees them: an event-analytics service that takes named events with
// parameter maps, a named-event service that takes bare event names, an attribution service that tracks event
// tokens, a game-analytics service for progression, design and ad events, and the social SDK's app activation.
// Each starts when the game starts it; what a service does with events before that is its own affair.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/reflect.h"

namespace Pellun::Platform {

// How the event-analytics service is set up. The keys are configuration; the service never echoes them.
struct EventAnalyticsSettings {
    std::string LogLevel;
    std::string ClientVersion;
    std::string EnvironmentKeyDev;
    std::string EnvironmentKeyLive;
    std::string CollectUrl;
    std::string EngageUrl;
    bool Live = true;  // the live environment, else development
};

class IEventAnalytics {
  public:
    virtual ~IEventAnalytics() = default;
    virtual void Start(const EventAnalyticsSettings& settings, const std::string& userId) = 0;
    virtual bool HasStarted() const = 0;
    // `parameters` is an object; its members go out in their order.
    virtual void RecordEvent(const std::string& name, const eng::Json& parameters) = 0;
};

// The answer of the named-event service's dependency check.
enum class DependencyStatus { Available = 0, UnavailableMissing = 1, UnavailableUpdating = 2, UnavailableOther = 3 };
ENG_ENUM_NAMES(DependencyStatus, Available, UnavailableMissing, UnavailableUpdating, UnavailableOther)

class INamedEventAnalytics {
  public:
    virtual ~INamedEventAnalytics() = default;
    // Checks and fixes what the service needs; `done` follows later, possibly on another thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

// The attribution service's settings.
struct AttributionSettings {
    std::string AppToken;
    bool Sandbox = false;
    std::string LogLevel;
    bool AllowSuppressLogLevel = false;
    bool SendInBackground = false;
    bool EventBuffering = false;
    bool LaunchDeferredDeepLink = true;
};

class IAttribution {
  public:
    virtual ~IAttribution() = default;
    virtual void Start(const AttributionSettings& settings) = 0;
    virtual bool IsStarted() const = 0;
    // Tracks the event `token`; the service keeps events tracked before its start and sends them once started.
    virtual void TrackEvent(const std::string& token) = 0;
};

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
ENG_ENUM_NAMES(ProgressionStatus, Start, Complete, Fail)
enum class GameAdAction { Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4 };
ENG_ENUM_NAMES(GameAdAction, Clicked, Show, FailedShow, RewardReceived)
enum class GameAdType { Video = 1, RewardedVideo = 2, Playable = 3, Interstitial = 4, OfferWall = 5, Banner = 6 };
ENG_ENUM_NAMES(GameAdType, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner)

class IGameAnalytics {
  public:
    virtual ~IGameAnalytics() = default;
    // Starts the service with its own settings; events before this are refused.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // One to three progression strings, from the widest to the narrowest.
    virtual void AddProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progression) = 0;
    virtual void AddDesignEvent(const std::string& name) = 0;
    virtual void AddDesignEvent(const std::string& name, float value) = 0;
    virtual void AddAdEvent(GameAdAction action, GameAdType type, const std::string& network,
                            const std::string& placement) = 0;
};

class ISocial {
  public:
    virtual ~ISocial() = default;
    // Starts the SDK; `done` follows once it is ready.
    virtual void Init(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    // Reports that the app was opened.
    virtual void ActivateApp() = 0;
};

}  // namespace Pellun::Platform
