#pragma once
// Calls the player back after they leave: each time the game goes to the background it schedules the away
// reminders, each with a different one of nine text pairs, and, once the daily puzzle is unlocked, a reminder of
// it a day later. What is still pending when the player returns is the notification manager's business.
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/reflect.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "platform/notifications/notification_manager.h"
#include "services/notifications/local_notification_so.h"

namespace Casual::Quorrel::Notification {

// Schedules one reminder on request.
class ICustomNotification {
  public:
    virtual ~ICustomNotification() = default;
    // Schedules the `Event` reminder `notificationId` to arrive `delayInSecs` from now, with the daily texts.
    virtual void SendCustomNotification(NotificationId notificationId, int delayInSecs) = 0;
};

class NotificationController : public eng::Component, public eng::IApplicationEvents, public ICustomNotification {
  public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ReminderChannelId = "reminder_channel1";
    static constexpr const char* NewsChannelId = "news_channel2";
    // The daily reminder arrives one day after the game is left.
    static constexpr int kDailyPuzzleDelaySecs = 86400;

    // The reminders in scheduling order.
    std::vector<LocalNotificationSO> _notifications;
    // What the manager does with reminders still pending when the player returns.
    Pellun::Platform::PendingNotificationMode _pendingMode =
        Pellun::Platform::PendingNotificationMode::ClearOnForeground;
    ENG_FIELDS(_notifications, _pendingMode)

    const NotificationText DailyChallengeTexts{"New daily puzzle available!",
                                               "Give your brain it’s daily dose of exercise 🧠 💪"};

    NotificationController();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void SendCustomNotification(NotificationId notificationId, int delayInSecs) override;

    // The away reminders, each with a text pair of its own.
    void ScheduleAllNotifications();
    // The daily-puzzle reminder, once the daily puzzle is unlocked.
    void SendDailyPuzzleNotification();

  private:
    void SendNotification(const LocalNotificationSO& definition, const NotificationText& text);
    eng::Routine LogDeliveredCR(std::string title);

    Pellun::Platform::INotificationManager* _manager = nullptr;
    std::vector<std::string> _notificationHeaders;
    std::vector<std::string> _notificationBody;
    int _deliveredListener = 0;
    int _expiredListener = 0;
};

}  // namespace Casual::Quorrel::Notification
