#pragma once
// One reminder as the scene sets it up: which one it is, when it is scheduled and how long after that it arrives.
#include <cstdint>
#include <string>

#include "engine/core/reflect.h"

namespace Casual::Quorrel::Notification {

// The reminders; the number is the notification's group.
enum class NotificationId : int32_t {
    Away_4_hrs = 0,
    Away_12_hrs = 1,
    Away_25_hrs = 2,
    Away_48_hrs = 3,
    Away_72_hrs = 4,
    Daily_Puzzle_Reward = 5
};
ENG_ENUM_NAMES(NotificationId, Away_4_hrs, Away_12_hrs, Away_25_hrs, Away_48_hrs, Away_72_hrs, Daily_Puzzle_Reward)

// When a reminder is scheduled: whenever the game goes to the background, or only when asked for.
enum class TriggerType : int32_t { Background = 0, Event = 1 };
ENG_ENUM_NAMES(TriggerType, Background, Event)

struct LocalNotificationSO {
    NotificationId NotificationID = NotificationId::Away_4_hrs;
    Notification::TriggerType TriggerType = TriggerType::Background;
    int TriggerTimeInSecs = 0;  // from scheduling to delivery
    ENG_FIELDS(NotificationID, TriggerType, TriggerTimeInSecs)
};

// A notification's words.
struct NotificationText {
    std::string TitleText;
    std::string BodyText;
};

}  // namespace Casual::Quorrel::Notification
