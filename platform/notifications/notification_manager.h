#pragma once
// The device's local notifications: the game registers its channels once, then schedules notifications that the
// device shows at their delivery time, whether or not the game is running. What becomes of the ones still pending
// when the player comes back is the manager's operating mode.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/time/date.h"
#include "engine/ui/signal.h"

namespace Pellun::Platform {

// A channel the player can silence on its own: its id, and the name and description the device shows.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

// One notification as the game fills it in. Icons are names of the game's icon resources; empty: the app's own.
struct GameNotification {
    std::string Title;
    std::string Body;
    std::string Group;
    eng::DateTime DeliveryTime;  // device local time
    std::string SmallIcon;
    std::string LargeIcon;
    std::optional<int> BadgeNumber;
};

// A notification the device holds until its delivery time.
struct PendingNotification {
    int Id = 0;
    std::string ChannelId;
    GameNotification Notification;
    // Whether the device puts it back after it restarts.
    bool Reschedule = true;
};

// What happens to pending notifications when the player comes back to the game.
enum class PendingNotificationMode {
    Keep = 0,              // they stay and are shown at their time
    ClearOnForeground = 1  // they are dropped, so that a player who came back is not called back
};
ENG_ENUM_NAMES(PendingNotificationMode, Keep, ClearOnForeground)

class INotificationManager {
  public:
    virtual ~INotificationManager() = default;
    // Registers the channels, the first being the default one; throws std::invalid_argument for a channel with no
    // id. Pending notifications of an earlier run are then handled as for a player who came back.
    virtual void Initialize(const std::vector<NotificationChannel>& channels, PendingNotificationMode mode) = 0;
    // A blank notification to fill in; none before Initialize.
    virtual std::optional<GameNotification> CreateNotification() = 0;
    // Schedules `notification` on `channelId` (empty: the default channel) and answers the pending notification;
    // none when nothing was scheduled (before Initialize, or on a channel that was not registered).
    virtual std::optional<PendingNotification> ScheduleNotification(const GameNotification& notification,
                                                                    const std::string& channelId = {}) = 0;
    // Sets the reschedule flag of the pending notification `id`; nothing when it is no longer pending.
    virtual void SetReschedule(int id, bool reschedule) = 0;

    // One call per notification whose delivery time came, on the main thread.
    eng::Signal<const GameNotification&> OnNotificationDelivered;
    // One call per notification dropped before its time by the operating mode.
    eng::Signal<const GameNotification&> OnNotificationExpired;
};

}  // namespace Pellun::Platform
