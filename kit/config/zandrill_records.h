#pragma once
// The records that the ball game's gameplay asset lists: booster kinds, difficulty tiers and props packs.
// Templates are asset references; the component types they carry belong to the features.
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "kit/game/interfaces.h"
#include "kit/game/level_types.h"
#include "kit/util/resources_asset.h"
#include "kit/util/value_range.h"

namespace Pellun::Casual::Quorrel {
class Prop;  // a toy in the ball; the match defines it
}

// The description of one booster kind: how it is bought, unlocked, limited and shown.
struct LevelBoostModel : IDailyLimit {
    LevelBoostType Type = LevelBoostType::Magnet;
    LevelBoostPlacement Placement = LevelBoostPlacement::InGame;
    int RewardAmountOnPurchase = 0;
    int RewardAmountOnAd = 0;
    int Price = 0;        // coins for one purchase
    int UnlockLevel = 0;  // 1-based
    int DefaultCount = 0;
    int DailyLimit = 0;  // rewarded videos before a refill wait
    int RefillTime = 0;  // seconds
    std::string BoostHeader;
    std::string BoostDescription;
    ResourcesSprite Icon;
    ResourcesSprite MenuIcon;
    ResourcesSprite MenuParticles;
    ENG_FIELDS(Type, Placement, RewardAmountOnPurchase, RewardAmountOnAd, Price, UnlockLevel, DefaultCount, DailyLimit,
               RefillTime, BoostHeader, BoostDescription, Icon, MenuIcon, MenuParticles)

    // The daily limit as the limit's service reads it: uses, refill seconds, and the saved keys (the kind's
    // name and a fixed suffix).
    int GetDailyLimit() const override { return DailyLimit; }
    int GetRefillTime() const override { return RefillTime; }
    std::string GetTimeKey() const override { return eng::EnumName(Type) + "DailyLimitTime"; }
    std::string GetConsumptionKey() const override { return eng::EnumName(Type) + "DailyLimitConsumed"; }
};

// The tier range that applies from a 1-based level on.
struct DynamicDifficultyTierData {
    ValueRange TierRange;
    int LevelToApply = 0;
    ENG_FIELDS(TierRange, LevelToApply)
};

// One props pack: how many won levels unlock it, and its prop templates.
struct PropsPackData {
    int LevelsToUnlock = 0;
    std::vector<ResourcesTemplate<Pellun::Casual::Quorrel::Prop>> PropsPrefabs;
    ENG_FIELDS(LevelsToUnlock, PropsPrefabs)
};

// A pack that joins the pool by itself between two levels.
struct HiddenPropsPackData : PropsPackData {
    int StartLevel = 0;
    int UnlockLevel = 0;
    ENG_FIELDS_BASE(PropsPackData, StartLevel, UnlockLevel)
};

// The fixed prop list of one special prop theme.
struct SpecialPropsPackData {
    ::PropType PropType = ::PropType::Simple;
    std::vector<ResourcesTemplate<Pellun::Casual::Quorrel::Prop>> SpecialProps;
    ENG_FIELDS(PropType, SpecialProps)
};
