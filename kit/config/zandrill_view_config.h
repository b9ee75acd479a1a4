#pragma once
// The ball game's presentation asset: praise banners, the camera's fit, the clock's colours and timings, the
// skip and booster suggestions, and the reward icons. Every value comes from the asset.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "kit/util/resources_asset.h"
#include "kit/util/value_range.h"

// The three colours of the clock in one state.
struct ClockColorData {
    eng::Color ClockOuterColor;
    eng::Color ClockInnerColor;
    eng::Color ClockGlowColor;
    ENG_FIELDS(ClockOuterColor, ClockInnerColor, ClockGlowColor)
};

class ZandrillViewConfig {
  public:
    std::vector<std::string> AppreciationBannerTexts;
    std::vector<eng::Color> AppreciationBannerColors;
    float ProbabilityToShowBannerText = 0;
    float HorizontalFov = 0;    // degrees
    ValueRange CameraFovRange;  // vertical, degrees
    ResourcesSprite CoinSprite;
    int ChestRvRewardCount = 0;
    float ClockMoveTimeOnBoost = 0;
    float ClockExtraTimeAnimationTime = 0;
    eng::Color ClockExtraTimeGlowColor;
    ClockColorData ClockNormalColor;    // above 31 s
    ClockColorData ClockWarninigColor;  // above 11 s
    ClockColorData ClockFinalColor;     // 11 s or less
    int ShowSkipInGameAfterOutOfTimeAttempts = 0;
    int ShowSkipInGameAfterOutOfSlotsAttempts = 0;
    int ShowSkipInLevelFailAfterOutOfSlotsAttempts = 0;
    int ShowSkipInLevelFailAfterOutOfTimeAttempts = 0;
    float HintBoostTimeSinceMerge = 0;
    float FreezeBoostTime = 0;
    int TimedHintPeriod = 0;
    ResourcesSprite HintSprite;
    ResourcesSprite MagnetSprite;
    ResourcesSprite FreezeSprite;
    ResourcesSprite ExtendTimeSprite;
    ResourcesSprite ShuffleSprite;
    ENG_FIELDS(AppreciationBannerTexts, AppreciationBannerColors, ProbabilityToShowBannerText, HorizontalFov,
               CameraFovRange, CoinSprite, ChestRvRewardCount, ClockMoveTimeOnBoost, ClockExtraTimeAnimationTime,
               ClockExtraTimeGlowColor, ClockNormalColor, ClockWarninigColor, ClockFinalColor,
               ShowSkipInGameAfterOutOfTimeAttempts, ShowSkipInGameAfterOutOfSlotsAttempts,
               ShowSkipInLevelFailAfterOutOfSlotsAttempts, ShowSkipInLevelFailAfterOutOfTimeAttempts,
               HintBoostTimeSinceMerge, FreezeBoostTime, TimedHintPeriod, HintSprite, MagnetSprite, FreezeSprite,
               ExtendTimeSprite, ShuffleSprite)
};
