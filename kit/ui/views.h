/*
 * Gives each screen a fixed number, 0 to 37 without gaps, and lists the same names for the
 * engine's reflection macro. UIViewController takes these values as the keys of its maps and its
 * list of open screens.
 */
#pragma once
// The screen identifiers. Each name is also the resource name of that screen's template, so renaming a value
// renames the template it loads.
#include <cstdint>

#include "engine/core/reflect.h"

namespace PellunKit::UIView {

// Two screens with the same number would be one map key, and so share one instance and one open
// entry. The numbers are written out, so a new screen can take 38 without shifting the others.
enum class Views : int32_t {
    MainMenu = 0,
    LevelComplete = 1,
    LevelFail = 2,
    LevelPause = 3,
    GameplayHud = 4,
    SpaceFull = 5,
    OutOfTime = 6,
    LevelCompleteProduction = 7,
    LevelBoosters = 8,
    BuyLevelBooster = 9,
    Market = 10,
    ChestRewardView = 11,
    PropsPackUnlocked = 12,
    GameMenu = 13,
    Lives = 14,
    Leaderboard = 15,
    Team = 16,
    Bank = 17,
    SpecialOffer = 18,
    Shop = 19,
    Settings = 20,
    RemoveAdsOffer = 21,
    DailyChallenge = 22,
    DailyChallengeComplete = 23,
    GameLivesBuyView = 24,
    GameLivesConfirmView = 25,
    BoostInfo = 26,
    DailyChallengeRewardView = 27,
    PowerUpInfo = 28,
    GamePauseForOffer = 29,
    MiniTrayOfferView = 30,
    StreakInfo = 31,
    PremiumPropRvOffer = 32,
    MiniLiveOpsInfo = 33,
    AdLoading = 34,
    PowerBallOffer = 35,
    MiniLiveOpsRewardView = 36,
    RateUsView = 37,
};
// This list is kept by hand in the order of the enumerators; a screen added or renamed above needs
// the same change here.
ENG_ENUM_NAMES(Views, MainMenu, LevelComplete, LevelFail, LevelPause, GameplayHud, SpaceFull, OutOfTime,
               LevelCompleteProduction, LevelBoosters, BuyLevelBooster, Market, ChestRewardView, PropsPackUnlocked,
               GameMenu, Lives, Leaderboard, Team, Bank, SpecialOffer, Shop, Settings, RemoveAdsOffer, DailyChallenge,
               DailyChallengeComplete, GameLivesBuyView, GameLivesConfirmView, BoostInfo, DailyChallengeRewardView,
               PowerUpInfo, GamePauseForOffer, MiniTrayOfferView, StreakInfo, PremiumPropRvOffer, MiniLiveOpsInfo,
               AdLoading, PowerBallOffer, MiniLiveOpsRewardView, RateUsView)

}  // namespace PellunKit::UIView
