#pragma once
// The screens' tuning asset: level-end and button timings, bottom-bar sizes and colours, calendar and toggle
// colours, star-multiplier cells, reward icons, the revive screens' daily limits and the button colour kinds.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "kit/game/interfaces.h"
#include "kit/util/resources_asset.h"

namespace Pellun::Casual::Quorrel {

enum class LevelEndType : int32_t { OutOfSlots = 0, OutOfTime = 1 };
ENG_ENUM_NAMES(LevelEndType, OutOfSlots, OutOfTime)

// The daily limit of one revive screen's rewarded video.
struct LevelEndData : IDailyLimit {
    LevelEndType Type = LevelEndType::OutOfSlots;
    int DailyLimit = 0;  // videos before the limit closes
    int RefillTime = 0;  // seconds after the last allowed video until it opens again
    ENG_FIELDS(Type, DailyLimit, RefillTime)

    // The daily limit as the limit's service reads it: uses, refill seconds, and the saved keys (the kind's
    // name and a fixed suffix).
    int GetDailyLimit() const override { return DailyLimit; }
    int GetRefillTime() const override { return RefillTime; }
    std::string GetTimeKey() const override { return eng::EnumName(Type) + "DailyLimitTime"; }
    std::string GetConsumptionKey() const override { return eng::EnumName(Type) + "DailyLimitConsumed"; }
};

}  // namespace Pellun::Casual::Quorrel

enum class ButtonColorType : int32_t { Green = 0, Orange = 1, Purple = 2, Gray = 3 };
ENG_ENUM_NAMES(ButtonColorType, Green, Orange, Purple, Gray)

// The two colours of a button of one kind.
struct ButtonColorData {
    ::ButtonColorType ButtonColorType = ::ButtonColorType::Green;
    eng::Color BaseColor;
    eng::Color TopColor;
    ENG_FIELDS(ButtonColorType, BaseColor, TopColor)
};

class ViewConfig {
  public:
    float LevelEndScreenDelay = 0;
    float AdButtonDuration = 0;
    eng::Vector2 ActionBtnDefaultSize{0, 0};
    eng::Vector2 ActionBtnSelectedSize{0, 0};
    float BtnIconDefaultHeight = 0;
    float BtnIconSelectedHeight = 0;
    float ActionButtonTransitionTime = 0;
    float ActionButtonTextTransitionTime = 0;
    float MinLevelFillAmount = 0;  // 0..1
    float HeaderIconsTransitionTime = 0;
    eng::Color ButtonBottomBarDeselectedIconColor;
    eng::Color ButtonBottomBarSelectedIconColor;
    float SpecialOffersContainerDefaultPosition = 0;
    float SpecialOffersContainerLiveOpsPosition = 0;
    eng::Color CalendarInactiveDateColor;
    eng::Color CalendarActiveDateColor;
    eng::Color CalendarSelectedDateColor;
    float ButtonMoveInTime = 0;
    float ButtonMoveOutTime = 0;
    float PlayButtonDelay = 0;
    float MinChestFillAmount = 0;  // 0..1
    ResourcesSprite HintSprite;
    ResourcesSprite MagnetSprite;
    ResourcesSprite FreezeSprite;
    ResourcesSprite ExtendTimeSprite;
    ResourcesSprite ShuffleSprite;
    ResourcesSprite CoinSprite;
    std::vector<ResourcesTexture> StreakUfoTexture;  // one per streak step
    ResourcesMaterial StreakUfoMaterial;
    ResourcesSprite BankFillingSprite;
    ResourcesSprite BankFullSprite;
    float StarMultiplierArrowMovementTime = 0;
    std::vector<float> StarMultipliers;
    float StarsMultiplierCellSize = 130;
    Pellun::Casual::Quorrel::LevelEndData OutOfTimeEndData;
    Pellun::Casual::Quorrel::LevelEndData SpaceFullEndData;
    std::vector<ButtonColorData> ButtonColors;
    eng::Color ToggleBgActiveColor;
    eng::Color ToggleHandleActiveColor;
    eng::Color ToggleBgDefaultColor;
    eng::Color ToggleHandleDefaultColor;
    ENG_FIELDS(LevelEndScreenDelay, AdButtonDuration, ActionBtnDefaultSize, ActionBtnSelectedSize, BtnIconDefaultHeight,
               BtnIconSelectedHeight, ActionButtonTransitionTime, ActionButtonTextTransitionTime, MinLevelFillAmount,
               HeaderIconsTransitionTime, ButtonBottomBarDeselectedIconColor, ButtonBottomBarSelectedIconColor,
               SpecialOffersContainerDefaultPosition, SpecialOffersContainerLiveOpsPosition, CalendarInactiveDateColor,
               CalendarActiveDateColor, CalendarSelectedDateColor, ButtonMoveInTime, ButtonMoveOutTime, PlayButtonDelay,
               MinChestFillAmount, HintSprite, MagnetSprite, FreezeSprite, ExtendTimeSprite, ShuffleSprite, CoinSprite,
               StreakUfoTexture, StreakUfoMaterial, BankFillingSprite, BankFullSprite, StarMultiplierArrowMovementTime,
               StarMultipliers, StarsMultiplierCellSize, OutOfTimeEndData, SpaceFullEndData, ButtonColors,
               ToggleBgActiveColor, ToggleHandleActiveColor, ToggleBgDefaultColor, ToggleHandleDefaultColor)

    // The first colours of `colorType` in ButtonColors, or nullptr when there are none.
    const ButtonColorData* GetButtonColor(ButtonColorType colorType) const;
};
