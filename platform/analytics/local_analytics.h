#pragma once
// The analytics services of a build that reaches no analytics backend. Nothing leaves the device: every event a
// service accepts is appended as one line of JSON to `analytics.jsonl` in the data folder, in the order the game
// sent it, as {"service": ..., "event": ..., "parameters": {...}}. The file is rotated at a fixed size, and a
// write that fails is reported once and never disturbs play.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/analytics_services.h"

namespace Pellun::Platform {

class AnalyticsLog {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // The one earlier file kept by rotation.
    static constexpr const char* kRotatedFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t kDefaultRotateSize = 1024 * 1024;

    static std::string Path();
    static std::string RotatedPath();
    // Appends one line; when the file would pass the rotation size it first replaces the rotated file.
    void Append(std::string_view service, std::string_view event, const eng::Json& parameters);
    // The size at which the file is rotated (tests make it small).
    void SetRotateSize(std::uintmax_t bytes) { _rotateSize = bytes; }
    void Reset();

  private:
    std::uintmax_t _rotateSize = kDefaultRotateSize;
    bool _failureReported = false;
};

// Services' names in the file.
namespace AnalyticsServiceName {
inline constexpr std::string_view EventAnalytics = "events";
inline constexpr std::string_view NamedEvents = "named";
inline constexpr std::string_view Attribution = "attribution";
inline constexpr std::string_view GameAnalytics = "game";
inline constexpr std::string_view Social = "social";
}  // namespace AnalyticsServiceName

class LocalEventAnalytics final : public IEventAnalytics {
  public:
    explicit LocalEventAnalytics(AnalyticsLog& log) : _log(log) {}
    void Start(const EventAnalyticsSettings& settings, const std::string& userId) override;
    bool HasStarted() const override { return _started; }
    // Events before the start are dropped, as the service does.
    void RecordEvent(const std::string& name, const eng::Json& parameters) override;
    void Reset() { _started = false; }

  private:
    AnalyticsLog& _log;
    bool _started = false;
};

class LocalNamedEvents final : public INamedEventAnalytics {
  public:
    explicit LocalNamedEvents(AnalyticsLog& log) : _log(log) {}
    // Answers in the next frame, with the status set for the run (available unless a test says otherwise).
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    // Logged only while collection is on.
    void LogEvent(const std::string& name) override;

    void SetDependencyStatus(DependencyStatus status) { _status = status; }
    void Reset();

  private:
    AnalyticsLog& _log;
    DependencyStatus _status = DependencyStatus::Available;
    bool _collecting = false;
};

class LocalAttribution final : public IAttribution {
  public:
    explicit LocalAttribution(AnalyticsLog& log) : _log(log) {}
    void Start(const AttributionSettings& settings) override;
    bool IsStarted() const override { return _started; }
    void TrackEvent(const std::string& token) override;
    // The tokens tracked before the start, waiting for it.
    const std::vector<std::string>& Waiting() const { return _waiting; }
    void Reset();

  private:
    AnalyticsLog& _log;
    bool _started = false;
    std::vector<std::string> _waiting;
};

class LocalGameAnalytics final : public IGameAnalytics {
  public:
    explicit LocalGameAnalytics(AnalyticsLog& log) : _log(log) {}
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void AddProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progression) override;
    void AddDesignEvent(const std::string& name) override;
    void AddDesignEvent(const std::string& name, float value) override;
    void AddAdEvent(GameAdAction action, GameAdType type, const std::string& network,
                    const std::string& placement) override;
    void Reset() { _initialized = false; }

  private:
    // Events before Initialize are refused, as the service does.
    void Write(std::string_view event, const eng::Json& parameters);

    AnalyticsLog& _log;
    bool _initialized = false;
};

class LocalSocial final : public ISocial {
  public:
    explicit LocalSocial(AnalyticsLog& log) : _log(log) {}
    // Ready in the next frame.
    void Init(std::function<void()> done) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override;
    void Reset() { _initialized = false; }

  private:
    AnalyticsLog& _log;
    bool _initialized = false;
};

// The identifier of this install: random, made on first use and kept in the preferences.
std::string DeviceUniqueIdentifier();

// The five local services over one file.
struct LocalAnalytics {
    AnalyticsLog Log;
    LocalEventAnalytics EventAnalytics{Log};
    LocalNamedEvents NamedEvents{Log};
    LocalAttribution Attribution{Log};
    LocalGameAnalytics GameAnalytics{Log};
    LocalSocial Social{Log};

    // Forgets the launch: no service has started (the file stays).
    void Reset();
};

}  // namespace Pellun::Platform
