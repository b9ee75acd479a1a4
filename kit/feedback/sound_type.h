#pragma once
// Every sound effect of the game, by the moment it belongs to. Each has a built-in volume
// (SoundsController::GetSoundEffectVolume) and a clip or clip list in the "Sounds" asset.
#include <cstdint>

#include "engine/core/reflect.h"

enum class SoundType : int32_t {
    ButtonClick = 0,
    PropSelect = 1,
    PropsMerge = 2,
    Star = 3,
    PropSpawn = 4,
    PropSpawnBG = 5,
    LevelComplete = 6,
    Confetti = 7,
    OrbHide = 8,
    PackUnlockProgress = 9,
    LevelCompleteStarAppear = 10,
    StarIncrementer = 11,
    PropSpawnTut = 12,
    MenuOpen = 13,
    PiggyBankFilling = 14,
    ChestOpen = 15,
    ChestReward = 16,
    Swipe = 17,
    LevelFail = 18,
    StarsCollection = 19,
    StarBurst = 20,
    Freeze = 21,
    PiggyBankOpen = 22,
    BombBlast = 23,
    FlyPowerUpSelection = 24,
    RocketBlast = 25,
    PropellerBlast = 26,
    Explosion = 27,
    OpenStreakBall = 28,
    PowerUpStarCollected = 29,
    PowerUpStarSelected = 30,
};
ENG_ENUM_NAMES(SoundType, ButtonClick, PropSelect, PropsMerge, Star, PropSpawn, PropSpawnBG, LevelComplete, Confetti,
               OrbHide, PackUnlockProgress, LevelCompleteStarAppear, StarIncrementer, PropSpawnTut, MenuOpen,
               PiggyBankFilling, ChestOpen, ChestReward, Swipe, LevelFail, StarsCollection, StarBurst, Freeze,
               PiggyBankOpen, BombBlast, FlyPowerUpSelection, RocketBlast, PropellerBlast, Explosion, OpenStreakBall,
               PowerUpStarCollected, PowerUpStarSelected)

// The number of sound types.
inline constexpr int kSoundTypeCount = 31;
