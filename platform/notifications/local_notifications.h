#pragma once
// The local notifications of a build that reaches no device service. Pending notifications are kept with their
// delivery times in a file in the data folder, so they outlive the run that scheduled them; each is delivered
// (logged, as the device would show it) when the player is back in the game at or after its time, on the frame
// it comes due or on coming back, and the operating mode then drops the rest.
#include <list>
#include <string>
#include <vector>

#include "platform/notifications/notification_manager.h"

namespace Pellun::Platform {

class LocalNotifications final : public INotificationManager {
  public:
    // The file of pending notifications, in the data folder.
    static constexpr const char* kFileName = "LocalNotifications.json";

    void Initialize(const std::vector<NotificationChannel>& channels, PendingNotificationMode mode) override;
    std::optional<GameNotification> CreateNotification() override;
    std::optional<PendingNotification> ScheduleNotification(const GameNotification& notification,
                                                            const std::string& channelId = {}) override;
    void SetReschedule(int id, bool reschedule) override;

    // The notifications waiting for their time, in the order they were scheduled.
    const std::list<PendingNotification>& Pending() const { return _pending; }
    // The channels registered by Initialize.
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    // Where the pending notifications are kept.
    static std::string Path();
    // Delivers every pending notification whose time has come.
    void DeliverDue();
    // The player is back: due notifications are delivered and the operating mode applies to the others.
    void OnReturn();
    // Forgets the launch: channels, listeners and what was read from the file (the file itself stays).
    void Reset();

  private:
    void Load();
    void Save() const;

    std::vector<NotificationChannel> _channels;
    PendingNotificationMode _mode = PendingNotificationMode::ClearOnForeground;
    std::list<PendingNotification> _pending;
    int _lastId = 0;
    bool _initialized = false;
};

}  // namespace Pellun::Platform
