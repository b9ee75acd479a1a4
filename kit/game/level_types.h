#pragma once
// The enumerations that the level, the boosters, the props, the chests and the live-ops events share across the
// hub. They are 32-bit, and their names are the keys under which saved state and data refer to them.
#include <cstdint>

#include "engine/core/reflect.h"

// A normal level of the progression or a daily challenge.
enum class LevelType : int32_t { Normal = 0, DailyChallenge = 1 };
ENG_ENUM_NAMES(LevelType, Normal, DailyChallenge)

enum class LevelBoostType : int32_t { Magnet = 0, ExtendTime = 1, Hint = 2, Freeze = 3, Shuffle = 4 };
ENG_ENUM_NAMES(LevelBoostType, Magnet, ExtendTime, Hint, Freeze, Shuffle)

// Where a booster is used: in the level, or chosen before it.
enum class LevelBoostPlacement : int32_t { InGame = 0, Menu = 1 };
ENG_ENUM_NAMES(LevelBoostPlacement, InGame, Menu)

// Bought with coins or with a rewarded video.
enum class BoostPurchaseType : int32_t { Currency = 0, RewardedAd = 1 };
ENG_ENUM_NAMES(BoostPurchaseType, Currency, RewardedAd)

enum class LevelFailState : int32_t { OutOfSlots = 0, OutOfTime = 1, UserRestarted = 2 };
ENG_ENUM_NAMES(LevelFailState, OutOfSlots, OutOfTime, UserRestarted)

// The theme of a prop or of a level.
enum class PropType : int32_t {
    Simple = 0,
    Fish = 1,
    Egg = 2,
    Emoji = 3,
    FruitNVeg = 4,
    Hats = 5,
    Food = 6,
    Animals = 7,
    Birds = 8,
    Dragons = 9,
    Dinos = 10,
    Premium = 11,
};
ENG_ENUM_NAMES(PropType, Simple, Fish, Egg, Emoji, FruitNVeg, Hats, Food, Animals, Birds, Dragons, Dinos, Premium)

enum class ChestType : int32_t { Level = 0, Star = 1 };
ENG_ENUM_NAMES(ChestType, Level, Star)

// The collection events; None marks no event.
enum class MiniLiveOpsEvent : int32_t {
    None = -1,
    Candy = 0,
    Crown = 1,
    Lolly = 2,
    Gem = 3,
    Valentine = 4,
    Easter = 5,
    Halloween = 6,
    Christmas = 7,
};
ENG_ENUM_NAMES(MiniLiveOpsEvent, None, Candy, Crown, Lolly, Gem, Valentine, Easter, Halloween, Christmas)

// The state of one day cell and of one week row of the challenge calendar.
enum class DayState : int32_t { Disabled = 0, Inactive = 1, Default = 2, Selected = 3, Completed = 4 };
ENG_ENUM_NAMES(DayState, Disabled, Inactive, Default, Selected, Completed)

enum class WeekState : int32_t { Active = 0, Deactive = 1 };
ENG_ENUM_NAMES(WeekState, Active, Deactive)
