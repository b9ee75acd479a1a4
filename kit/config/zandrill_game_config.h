/*
 * Gathers the ball game's tuning values in one object that is filled through its field list and
 * then read. Nearly all members are plain data; the one method looks up a booster by type. Several
 * lists depend on the order or uniqueness of their entries, and loading through the field list
 * does not itself check this, so edits to the asset have to keep those rules.
 */
#pragma once
// The ball game's gameplay asset: clock and booster amounts, dynamic difficulty, the ball's turning, props
// and their packs, the tray and the tutorial. Every value comes from the asset; the class sets no defaults.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/haptics/haptics.h"
#include "kit/config/zandrill_records.h"

// A declaration is enough here, because the type is only named as a template argument.
class PremiumPropMenuObject;

class ZandrillGameConfig {
  public:
    // The zeros here and below merely give an unfilled object definite values; they are not usable
    // tuning.
    int ExtraTimeToGiveOnBoost = 0;  // seconds
    int FreezeClockTime = 0;         // seconds
    int ExtraTimeToGiveOnRv = 0;     // seconds
    ValueRange LevelTimeRange;
    float DynamicTimeBaseValue = 0;
    ValueRange ProximityRange;
    float ProximityDecrementValue = 0;
    float TimePercentageToSustainTier = 0;
    float PropsPercentageToSustainTier = 0;
    // Counted from 0, unlike LevelToApply in the tiers below, which counts from 1: index 9 here is
    // level 10 there.
    int DoubleTierIncreaseOnLevel = 0;                       // 0-based level index
    // Each entry holds from its level until the next one's: with LevelToApply 1 and 20, level 19
    // uses the first and level 20 the second.
    std::vector<DynamicDifficultyTierData> PlayerTierRange;  // ascending LevelToApply
    int PlayerMaxTier = 0;
    std::vector<eng::HapticStep> HeartbeatPattern;
    float HeartBeatDelay = 0;
    // One entry per Type. A duplicate surfaces only when GetLevelBoostModel is asked for that
    // type, and both entries would also build the same daily-limit keys from the type's name.
    std::vector<LevelBoostModel> LevelBoosters;
    float OrbRotationSpeed = 0;
    float OrbDragStartThreshold = 0;
    float OrbMinDragThreshold = 0;
    float OrbHoldDragThreshold = 0;
    float OrbMaxDrag = 0;
    float OrbInertiaOnDragRelease = 0;
    float OrbInertiaOnLoad = 0;
    float OrbDragOnLoad = 0;
    float InputNormalizedValue = 0;
    float OrbNormalYPosition = 0;
    float OrbExtraTrayYPosition = 0;
    float OrbBannerYPosition = 0;
    float OrbEffectTimeOnMerge = 0;
    float OrbEffectTimeOnWarning = 0;
    ValueRange OrbEffectOnMergeAlphaRange;
    float OrbEffectOnMergeAlphaStreakImpact = 0;
    std::vector<eng::Color> OrbFresnelColors;  // per ball state
    int PropsToMatch = 0;
    int PropsToMoveByMagnet = 0;
    int PropsToMoveByHint = 0;
    int PropLayerInOrb = 0;
    int PurchasedPropStartIndex = 0;
    float PropsMergeTime = 0;
    float PropUnselectDragValue = 0;
    float PropMoveToOrbTime = 0;
    float PropDelayToMoveInOrb = 0;
    float PropUfoMoveTime = 0;
    int MinLevelToShowPremiumPropsRvOffer = 0;
    int MinLevelGapToShowPremiumPropsRvOffer = 0;
    float ProbabilityToShowRvOfferOnResume = 0;
    std::vector<ResourcesTemplate<Pellun::Casual::Quorrel::Prop>> TutorialProps;
    // The leading :: is needed because the member has the same name as its type. Hidden packs have
    // their own list: copied into a vector of PropsPackData, they would lose StartLevel and
    // UnlockLevel.
    std::vector<::HiddenPropsPackData> HiddenPropsPackData;
    std::vector<::PropsPackData> PropsPacksData;
    std::vector<ResourcesTemplate<::PremiumPropMenuObject>> PremiumPropsMenuObjects;
    std::vector<ResourcesTemplate<Pellun::Casual::Quorrel::Prop>> GiftPropsTemplates;
    SpecialPropsPackData RvPurchaseProps;
    std::vector<int> PropsToUnlock;
    float SphereCastRadius = 0;
    // Position matters: entry 0 serves PropType 1 and entry 2 serves PropType 3, so inserting or
    // removing an entry in the middle shifts every later theme.
    std::vector<SpecialPropsPackData> SpecialPropsPacksData;  // entry k serves PropType k + 1
    int PropLayerInTray = 0;
    float PropScaleInTray = 0;
    float PropMoveTime = 0;
    float PropMoveTimeInBoost = 0;
    float PropRotationSpeedInTray = 0;
    float NormalTrayYPosition = 0;
    ValueRange TrayBannerPositionRange;
    ValueRange ExtraTrayYPositionRange;
    ValueRange TrayScaleRange;
    std::vector<eng::Color> TrayWarningColors;
    int TutorialLevel = 0;
    int TutorialSteps = 0;
    std::vector<float> TutorialTextsWidth;
    std::vector<std::string> TutorialTexts;

    // Loading and saving go through this list, so a new member must be added here as well, or it
    // keeps its initial value whatever the asset says.
    ENG_FIELDS(ExtraTimeToGiveOnBoost, FreezeClockTime, ExtraTimeToGiveOnRv, LevelTimeRange, DynamicTimeBaseValue,
               ProximityRange, ProximityDecrementValue, TimePercentageToSustainTier, PropsPercentageToSustainTier,
               DoubleTierIncreaseOnLevel, PlayerTierRange, PlayerMaxTier, HeartbeatPattern, HeartBeatDelay,
               LevelBoosters, OrbRotationSpeed, OrbDragStartThreshold, OrbMinDragThreshold, OrbHoldDragThreshold,
               OrbMaxDrag, OrbInertiaOnDragRelease, OrbInertiaOnLoad, OrbDragOnLoad, InputNormalizedValue,
               OrbNormalYPosition, OrbExtraTrayYPosition, OrbBannerYPosition, OrbEffectTimeOnMerge,
               OrbEffectTimeOnWarning, OrbEffectOnMergeAlphaRange, OrbEffectOnMergeAlphaStreakImpact, OrbFresnelColors,
               PropsToMatch, PropsToMoveByMagnet, PropsToMoveByHint, PropLayerInOrb, PurchasedPropStartIndex,
               PropsMergeTime, PropUnselectDragValue, PropMoveToOrbTime, PropDelayToMoveInOrb, PropUfoMoveTime,
               MinLevelToShowPremiumPropsRvOffer, MinLevelGapToShowPremiumPropsRvOffer,
               ProbabilityToShowRvOfferOnResume, TutorialProps, HiddenPropsPackData, PropsPacksData,
               PremiumPropsMenuObjects, GiftPropsTemplates, RvPurchaseProps, PropsToUnlock, SphereCastRadius,
               SpecialPropsPacksData, PropLayerInTray, PropScaleInTray, PropMoveTime, PropMoveTimeInBoost,
               PropRotationSpeedInTray, NormalTrayYPosition, TrayBannerPositionRange, ExtraTrayYPositionRange,
               TrayScaleRange, TrayWarningColors, TutorialLevel, TutorialSteps, TutorialTextsWidth, TutorialTexts)

    // The one model of `type` in LevelBoosters, or nullptr when there is none; throws std::runtime_error when
    // the asset holds two, since which one applies would be a guess.
    const LevelBoostModel* GetLevelBoostModel(LevelBoostType type) const;
};
