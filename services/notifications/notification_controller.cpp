/*
 * Schedules reminders when the game loses focus, or one on request, and logs their delivery.
 * Losing focus runs two passes over the scene's reminder list: the first gives background
 * reminders shuffled text pairs, the second picks out the daily-puzzle entry. Both passes and the
 * on-request call end in one method that builds the notification and hands it to the manager.
 * Start opens the channels that scheduling depends on; the manager's listeners live from enable to
 * disable.
 */
#include "services/notifications/notification_controller.h"

#include <numeric>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/time/date.h"
#include "kit/events/event_manager.h"
#include "kit/util/extensions.h"
#include "platform/platform_services.h"

namespace Casual::Quorrel::Notification {

using Pellun::Platform::GameNotification;
using Pellun::Platform::NotificationChannel;

// The two lists are read with the same index, so header i belongs to body i; a pair must be added
// or removed in both, at the same place.
NotificationController::NotificationController()
    : _manager(&Pellun::Platform::Notifications()),
      _notificationHeaders{"let’s destress",
                           "🚨 Fact Alert 🚨",
                           "🐯🐯🦁🐼🐯🐼🦁🦁🐼",
                           "🍎🍎🍓🍊🍎🍓🍓🍊🍊",
                           "🚗🚙🚙🚕🚕🚗🚙🚕🚗",
                           "🍇🍇🍇",
                           "🐶🐶🐶",
                           "🚗🚗🚗",
                           "💛💛💛"},
      _notificationBody{"The circular state of calm awaits 😌✌",
                        "Looking for similar objects in a ball makes you age slower! Ahh well, not really.. Its still "
                        "a lot of fun though!",
                        "Found all the matches above? let's go find more!",
                        "Found all the matches above? let's go find more!",
                        "Found all the matches above? let's go find more!",
                        "Three is all it takes!",
                        "Three is all it takes!",
                        "Three is all it takes!",
                        "We are a perfect match, you and I. We truly are"} {}

void NotificationController::Start() {
    // Without channels nothing can be scheduled, but the game itself goes on.
    try {
        _manager->Initialize({{ChannelId, "Default Game Channel", "Generic notifications"},
                              {NewsChannelId, "News Channel", "News feed notifications"},
                              {ReminderChannelId, "Reminder Channel", "Reminder notifications"}},
                             _pendingMode);
    } catch (const std::exception& e) {
        eng::log::Warning("notifications are off: {}", e.what());
    }
}

void NotificationController::OnEnable() {
    // The returned number is kept because disabling needs it to remove this listener, whose lambda
    // captures `this`.
    _deliveredListener = _manager->OnNotificationDelivered.AddListener(
        [this](const GameNotification& n) { StartRoutine(LogDeliveredCR(n.Title)); });
    _expiredListener = _manager->OnNotificationExpired.AddListener([](const GameNotification&) {});
}

void NotificationController::OnDisable() {
    _manager->OnNotificationDelivered.RemoveListener(_deliveredListener);
    _manager->OnNotificationExpired.RemoveListener(_expiredListener);
}

// The title is taken by value: the routine goes on a frame later, when the notification passed to
// the listener may be gone.
eng::Routine NotificationController::LogDeliveredCR(std::string title) {
    co_await eng::NextFrame();
    eng::log::Info("Notification Delivered:{}", title);
}

void NotificationController::OnApplicationFocus(bool focused) {
    if (focused) return;
    ScheduleAllNotifications();
    SendDailyPuzzleNotification();
}

void NotificationController::ScheduleAllNotifications() {
    eng::log::Info("ScheduleAllNotifications");
    // Indices are shuffled rather than the texts, so each header keeps its body. If the order
    // begins 4, 0, the first background reminder gets pair 4 and the second pair 0; k advances
    // only for background reminders, so skipped ones use up no pair.
    std::vector<int> order(_notificationHeaders.size());
    std::iota(order.begin(), order.end(), 0);
    ListExtensions::Shuffle(order);
    size_t k = 0;
    for (const auto& definition : _notifications) {
        if (definition.TriggerType != TriggerType::Background) continue;
        // Each reminder has a text pair of its own; a tenth would have none.
        if (k == order.size()) {
            eng::log::Error("more background reminders than the {} text pairs; the rest are not scheduled",
                            order.size());
            return;
        }
        eng::log::Info("ScheduleAllNotifications TriggerType.Background:NotificationController");
        size_t pair = static_cast<size_t>(order[k++]);
        SendNotification(definition, {_notificationHeaders[pair], _notificationBody[pair]});
    }
}

void NotificationController::SendDailyPuzzleNotification() {
    if (!EventManager::DoFireIsDailyChallengeUnlockedEvent()) return;
    for (auto& definition : _notifications) {
        if (definition.NotificationID != NotificationId::Daily_Puzzle_Reward) continue;
        // The delay is written into the stored definition, hence the non-const loop, and replaces
        // whatever the scene set; 86400 seconds is 24 hours.
        definition.TriggerTimeInSecs = kDailyPuzzleDelaySecs;
        SendNotification(definition, DailyChallengeTexts);
        return;
    }
}

void NotificationController::SendCustomNotification(NotificationId notificationId, int delayInSecs) {
    for (auto& definition : _notifications) {
        if (definition.NotificationID != notificationId) continue;
        // The first entry with this id decides: if it is a background reminder the call ends
        // without scheduling. An id that is not in the list also does nothing.
        if (definition.TriggerType != TriggerType::Event) return;
        definition.TriggerTimeInSecs = delayInSecs;
        SendNotification(definition, DailyChallengeTexts);
        return;
    }
}

void NotificationController::SendNotification(const LocalNotificationSO& definition, const NotificationText& text) {
    std::optional<GameNotification> notification = _manager->CreateNotification();
    if (!notification) {
        eng::log::Warning("Failed to create notification");
        return;
    }
    notification->Title = text.TitleText;
    notification->Body = text.BodyText;
    // Counted from the moment of scheduling: a definition with 14400 seconds, scheduled at 10:00,
    // is due at 14:00.
    notification->DeliveryTime = eng::Clock::Now().AddSeconds(definition.TriggerTimeInSecs);
    notification->SmallIcon.clear();
    notification->LargeIcon.clear();
    // The group tells the reminders apart; all of them go out on the default channel.
    notification->Group = std::to_string(static_cast<int>(definition.NotificationID));
    notification->BadgeNumber.reset();
    eng::log::Info("Scheduling Android Notification SendNotification:NotificationController");
    auto pending = _manager->ScheduleNotification(*notification);
    // An empty result ends the method here, since the id used below comes from it.
    if (!pending) {
        eng::log::Warning("Failed to schedule notification {}", notification->Title);
        return;
    }
    _manager->SetReschedule(pending->Id, false);
    eng::log::Info("Notification scheduled : {} + After  :{}", notification->Title, notification->DeliveryTime.ToIso());
}

}  // namespace Casual::Quorrel::Notification
