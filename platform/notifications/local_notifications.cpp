/*
 * Keeps pending notifications in a list mirrored to a JSON file, and announces them through
 * OnNotificationDelivered when due or OnNotificationExpired when dropped. Initialize must come
 * first: it loads the file, hooks DeliverDue to the update phase and OnReturn to resume, and runs
 * OnReturn once itself. Scheduling, flag changes, delivery and dropping each save the list at
 * once, whereas Reset clears only what is in memory.
 */
#include "platform/notifications/local_notifications.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/app/application.h"
#include "engine/app/systems.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Pellun::Platform {

namespace {
// Delivery times are kept in UTC, so that a change of time zone between runs does not move them.
eng::Json ToJson(const PendingNotification& p) {
    const GameNotification& n = p.Notification;
    eng::Json o = eng::Json::MakeObject();
    o.Set("id", p.Id);
    o.Set("channel", p.ChannelId);
    o.Set("title", n.Title);
    o.Set("body", n.Body);
    o.Set("group", n.Group);
    o.Set("deliver", n.DeliveryTime.ToUniversalTime().ToIso());
    o.Set("smallIcon", n.SmallIcon);
    o.Set("largeIcon", n.LargeIcon);
    if (n.BadgeNumber) o.Set("badge", *n.BadgeNumber);
    o.Set("reschedule", p.Reschedule);
    return o;
}

// Group, icons, badge and reschedule flag may be absent; a missing badge stays unset, matching
// ToJson, which writes one only when it is set. A JsonError thrown here ends the whole read in
// Load.
PendingNotification FromJson(const eng::Json& o) {
    if (!o.IsObject()) throw eng::JsonError("a pending notification is not an object");
    PendingNotification p;
    p.Id = o["id"].AsInt();
    p.ChannelId = o["channel"].AsString();
    p.Notification.Title = o["title"].AsString();
    p.Notification.Body = o["body"].AsString();
    p.Notification.Group = o.String("group", "");
    auto deliver = eng::DateTime::ParseIso(o["deliver"].AsString());
    if (!deliver || deliver->Kind() != eng::DateKind::Utc) throw eng::JsonError("a delivery time is not a UTC time");
    // Back to local time, which GameNotification holds: 10:00 scheduled at UTC+2 is stored as
    // 08:00 and reads as 09:00 at UTC+1, the same instant.
    p.Notification.DeliveryTime = deliver->ToLocalTime();
    p.Notification.SmallIcon = o.String("smallIcon", "");
    p.Notification.LargeIcon = o.String("largeIcon", "");
    if (const eng::Json* badge = o.Find("badge")) p.Notification.BadgeNumber = badge->AsInt();
    p.Reschedule = o.Bool("reschedule", true);
    return p;
}
}  // namespace

std::string LocalNotifications::Path() { return eng::Application::DataPath() + "/" + kFileName; }

// The arguments are checked before any member changes, so a throw leaves the earlier state as it
// was. Listeners must be attached before this call to hear of what the closing OnReturn delivers
// or drops.
void LocalNotifications::Initialize(const std::vector<NotificationChannel>& channels, PendingNotificationMode mode) {
    if (channels.empty()) throw std::invalid_argument("local notifications need at least one channel");
    for (const auto& c : channels)
        if (c.Id.empty()) throw std::invalid_argument("a notification channel has no id");
    _channels = channels;
    _mode = mode;
    // A repeated call keeps the list in memory; after Reset the flag is false again, so the file
    // is read anew.
    if (!_initialized) Load();
    _initialized = true;
    eng::Systems::Add(eng::Phase::Update, "notifications.deliver", [this] { DeliverDue(); });
    eng::Systems::Add(eng::Phase::Resume, "notifications.return", [this] { OnReturn(); });
    // A launch is a return too: whatever the last run left pending is settled now.
    OnReturn();
}

std::optional<GameNotification> LocalNotifications::CreateNotification() {
    if (!_initialized) return std::nullopt;
    return GameNotification{};
}

std::optional<PendingNotification> LocalNotifications::ScheduleNotification(const GameNotification& notification,
                                                                            const std::string& channelId) {
    if (!_initialized) return std::nullopt;
    std::string channel = channelId.empty() ? _channels.front().Id : channelId;
    bool known = false;
    for (const auto& c : _channels) known = known || c.Id == channel;
    if (!known) {
        eng::log::Warning("a notification for the unregistered channel \"{}\" was not scheduled", channel);
        return std::nullopt;
    }
    // Ids count up from _lastId, so the first one after an empty start is 1. The caller gets a
    // copy, which is why the kept entry's flag is changed through SetReschedule.
    PendingNotification pending{++_lastId, channel, notification, true};
    _pending.push_back(pending);
    Save();
    return pending;
}

void LocalNotifications::SetReschedule(int id, bool reschedule) {
    for (auto& p : _pending)
        if (p.Id == id && p.Reschedule != reschedule) {
            p.Reschedule = reschedule;
            Save();
        }
}

void LocalNotifications::DeliverDue() {
    if (_pending.empty()) return;
    eng::DateTime now = eng::Clock::UtcNow();
    // Due entries are collected here and announced after the loop, so a listener that schedules
    // another notification does not change _pending while it is being walked.
    std::vector<GameNotification> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->Notification.DeliveryTime.ToUniversalTime() <= now) {
            due.push_back(it->Notification);
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    // Saved before the listeners run, so a run that ends inside one does not find the same
    // notifications in the file again.
    Save();
    for (const auto& n : due) OnNotificationDelivered.Invoke(n);
}

void LocalNotifications::OnReturn() {
    // Delivery goes first, so that an entry already due is announced as delivered and not as
    // expired.
    DeliverDue();
    if (_mode != PendingNotificationMode::ClearOnForeground || _pending.empty()) return;
    // The list is emptied and saved before the listeners run, so a notification that one of them
    // schedules joins the new list and is not dropped with the old.
    auto dropped = std::move(_pending);
    _pending.clear();
    Save();
    for (const auto& p : dropped) OnNotificationExpired.Invoke(p.Notification);
}

void LocalNotifications::Load() {
    _pending.clear();
    _lastId = 0;
    std::ifstream in(Path(), std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    try {
        eng::Json root = eng::Json::Parse(text.str());
        // Entries gather in a local list, so a damaged one leaves _pending empty and _lastId at 0,
        // not half filled.
        std::list<PendingNotification> read;
        for (const auto& o : root["pending"].AsArray()) read.push_back(FromJson(o));
        _lastId = root["lastId"].AsInt();
        // Keeps new ids clear of loaded ones: with a lastId of 4 and a pending id of 7, _lastId
        // becomes 7 and the next id is 8.
        for (const auto& p : read) _lastId = std::max(_lastId, p.Id);
        _pending = std::move(read);
    } catch (const eng::JsonError& e) {
        eng::log::Warning("the pending notifications in {} could not be read ({}); there are none", Path(), e.what());
    }
}

void LocalNotifications::Save() const {
    eng::Json root = eng::Json::MakeObject();
    root.Set("lastId", _lastId);
    eng::Json list = eng::Json::MakeArray();
    for (const auto& p : _pending) list.Push(ToJson(p));
    root.Set("pending", std::move(list));
    // Written beside the file and moved over it, so a write cut short leaves the last good copy.
    std::string file = Path();
    std::string part = file + ".part";
    {
        // The enclosing block closes the stream before the rename, which on Windows can fail while
        // the file is still open.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << root.Dump(2);
        if (!out.flush()) {
            eng::log::Error("the pending notifications could not be written to {}", part);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (ec) eng::log::Error("the pending notifications could not be saved to {}: {}", file, ec.message());
}

void LocalNotifications::Reset() {
    _channels.clear();
    _pending.clear();
    _lastId = 0;
    _initialized = false;
    OnNotificationDelivered.RemoveAllListeners();
    OnNotificationExpired.RemoveAllListeners();
}

}  // namespace Pellun::Platform
