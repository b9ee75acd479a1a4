/*
 * Each service passes what it accepts to one shared AnalyticsLog, after a gate of its own: event
 * and game analytics drop events until started, named events need collection switched on, social
 * needs its Init to have finished, and attribution holds early tokens and replays them at its
 * start. Answers that come later go through NextFrame, which drops them if the shared generation
 * counter has moved on in between.
 */
#include "platform/analytics/local_analytics.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/tweens/tweens.h"

namespace Pellun::Platform {

std::string AnalyticsLog::Path() { return eng::Application::DataPath() + "/" + kFileName; }
std::string AnalyticsLog::RotatedPath() { return eng::Application::DataPath() + "/" + kRotatedFileName; }

void AnalyticsLog::Append(std::string_view service, std::string_view event, const eng::Json& parameters) {
    eng::Json line = eng::Json::MakeObject();
    line.Set("service", service);
    line.Set("event", event);
    // Parameters that are not an object are written as an empty one, so each line keeps the same
    // three members.
    line.Set("parameters", parameters.IsObject() ? parameters : eng::Json::MakeObject());
    std::string text = line.Dump() + "\n";

    const std::string file = Path();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The new line counts towards the size: with a limit of 100 bytes, a file of 90 and a line of
    // 20 rotate first. An empty file is not rotated, so a line longer than the limit still gets
    // written. A missing file sets the error code and skips this.
    if (!ec && size > 0 && size + text.size() > _rotateSize) {
        std::filesystem::rename(file, RotatedPath(), ec);
        // When the file cannot be moved aside it is deleted, giving up its events to keep the log
        // from growing.
        if (ec) std::filesystem::remove(file, ec);
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << text;
    // A failed open leaves the stream in a failed state, so this one check covers opening, writing
    // and flushing.
    if (!out.flush() && !_failureReported) {
        // Analytics are never worth a broken game: the event is lost and play goes on.
        _failureReported = true;
        eng::log::Warning("analytics could not be written to {}; events are dropped", file);
    }
}

void AnalyticsLog::Reset() {
    _rotateSize = kDefaultRotateSize;
    // Lets the next launch report a write failure again.
    _failureReported = false;
}

namespace {
// Moved on by a reset, so that an answer still pending from an earlier launch is never given.
int generation = 0;

// Runs `step` in the next frame unless the services were reset in between.
void NextFrame(std::function<void()> step) {
    eng::tween::DelayedCall(
        0,
        [g = generation, step = std::move(step)] {
            // The counter was copied when the step was queued: queued at 0 and run at 1, the step
            // is dropped.
            if (g == generation) step();
        },
        true);
}
}  // namespace

void LocalEventAnalytics::Start(const EventAnalyticsSettings& settings, const std::string& userId) {
    if (_started) return;
    _started = true;
    eng::Json p = eng::Json::MakeObject();
    p.Set("clientVersion", settings.ClientVersion);
    p.Set("environment", settings.Live ? "live" : "dev");
    p.Set("userId", userId);
    _log.Append(AnalyticsServiceName::EventAnalytics, "start", p);
}

void LocalEventAnalytics::RecordEvent(const std::string& name, const eng::Json& parameters) {
    if (_started) _log.Append(AnalyticsServiceName::EventAnalytics, name, parameters);
}

void LocalNamedEvents::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The status is read when the answer is given, so a change made before the next frame still
    // counts.
    NextFrame([this, done = std::move(done)] { done(_status); });
}

void LocalNamedEvents::LogEvent(const std::string& name) {
    if (_collecting) _log.Append(AnalyticsServiceName::NamedEvents, name, eng::Json::MakeObject());
}

void LocalNamedEvents::Reset() {
    _status = DependencyStatus::Available;
    _collecting = false;
    ++generation;
}

void LocalAttribution::Start(const AttributionSettings& settings) {
    if (_started) return;
    _started = true;
    eng::Json p = eng::Json::MakeObject();
    p.Set("environment", settings.Sandbox ? "sandbox" : "production");
    _log.Append(AnalyticsServiceName::Attribution, "start", p);
    // The started flag is already set, so TrackEvent writes each token at once instead of adding
    // to the list being walked. The tokens follow the start line in the order they were tracked.
    for (const std::string& token : _waiting) TrackEvent(token);
    _waiting.clear();
}

void LocalAttribution::TrackEvent(const std::string& token) {
    if (!_started) {
        _waiting.push_back(token);
        return;
    }
    _log.Append(AnalyticsServiceName::Attribution, token, eng::Json::MakeObject());
}

void LocalAttribution::Reset() {
    _started = false;
    _waiting.clear();
}

void LocalGameAnalytics::Initialize() {
    if (_initialized) return;
    _initialized = true;
    _log.Append(AnalyticsServiceName::GameAnalytics, "start", eng::Json::MakeObject());
}

void LocalGameAnalytics::Write(std::string_view event, const eng::Json& parameters) {
    if (_initialized) _log.Append(AnalyticsServiceName::GameAnalytics, event, parameters);
}

void LocalGameAnalytics::AddProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progression) {
    eng::Json p = eng::Json::MakeObject();
    p.Set("status", eng::EnumName(status));
    eng::Json list = eng::Json::MakeArray();
    for (const std::string& s : progression) list.Push(s);
    p.Set("progression", std::move(list));
    Write("progression", p);
}

// A design event goes out under its own name, while progression and ad events use a fixed name and
// carry their details as parameters.
void LocalGameAnalytics::AddDesignEvent(const std::string& name) { Write(name, eng::Json::MakeObject()); }

void LocalGameAnalytics::AddDesignEvent(const std::string& name, float value) {
    eng::Json p = eng::Json::MakeObject();
    p.Set("value", value);
    Write(name, p);
}

void LocalGameAnalytics::AddAdEvent(GameAdAction action, GameAdType type, const std::string& network,
                                    const std::string& placement) {
    eng::Json p = eng::Json::MakeObject();
    p.Set("action", eng::EnumName(action));
    p.Set("adType", eng::EnumName(type));
    p.Set("network", network);
    p.Set("placement", placement);
    Write("ad", p);
}

void LocalSocial::Init(std::function<void()> done) {
    NextFrame([this, done = std::move(done)] {
        // Set before the callback, so that a callback which calls ActivateApp has it logged.
        _initialized = true;
        if (done) done();
    });
}

void LocalSocial::ActivateApp() {
    if (_initialized) _log.Append(AnalyticsServiceName::Social, "activateApp", eng::Json::MakeObject());
}

std::string DeviceUniqueIdentifier() {
    static constexpr const char* kKey = "DeviceUniqueIdentifier";
    std::string id = eng::Prefs::Get(kKey);
    // An empty stored value counts as no identifier, and a new one is made.
    if (!id.empty()) return id;
    std::random_device device;
    // One draw fills the upper 32 bits of the seed, the other the lower.
    std::mt19937_64 rng((static_cast<uint64_t>(device()) << 32) ^ device());
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id += kHex[rng() % 16];
    eng::Prefs::Set(kKey, id);
    return id;
}

void LocalAnalytics::Reset() {
    Log.Reset();
    EventAnalytics.Reset();
    // This also moves the shared generation on, which drops a social Init still waiting for its
    // frame; the social reset itself only clears its flag.
    NamedEvents.Reset();
    Attribution.Reset();
    GameAnalytics.Reset();
    Social.Reset();
}

}  // namespace Pellun::Platform
