/*
 * Holds the game's tuning values as plain data that is filled from JSON and then read through the
 * shared configuration holder. The field list at the end of the class ties the members to the
 * asset reader. The class has no logic of its own, so limits and orderings between values are up
 * to the asset and the code that reads them.
 */
#pragma once
// The game's tuning asset: economy, lives, daily challenge, collection events, power-ups, stars, piggy bank,
// shop, offers, rate-us and streak. Only the lives and the data file variants have defaults in code; every
// other value comes from the asset.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "kit/config/game_records.h"
#include "kit/config/market_records.h"
#include "kit/util/value_range.h"

class GameConfig {
  public:
    // A double, while the costs and cash limits below are int; arithmetic that mixes them is done
    // in double.
    double InitialCash = 0;
    double InitialStars = 0;
    // These names also serve before any asset is loaded: ConfigsMetaLoaderConfig takes them from a
    // default-constructed GameConfig. Changing them here therefore changes that fallback too.
    std::vector<std::string> MetaFileVersions{"AppleReviewMetaData", "metaData"};
    bool Debug = false;
    int LiveOpsUnlockLevel = 0;
    int PowerBallUnlockLevel = 0;
    int PowerBallRvCountForOffer = 0;
    PowerUpsGroup PowerBallPowerUps;
    int PropsToMergeOnPropeller = 0;
    int PropsToMergeOnDiscoBall = 0;
    int TrayPropsToClearOnRocket = 0;
    int TrayPropsToClearOnBomb = 0;
    int StarsMultiplierToIncrease = 0;
    // With {3, 6} the possible values are 3, 4 and 5. The list is empty until the asset fills it,
    // so it has no bounds to index in a default-constructed object.
    std::vector<int> StarsToBurstOnTap;  // lower bound included, upper bound excluded
    std::vector<PowerUpContainer> PowerUps;
    int StarsToGiveOnCompletion = 0;
    // Members of class type have no initializer here and start as their own default constructor
    // leaves them; the plain numbers and flags are all initialized explicitly, so none starts
    // indeterminate.
    ValueRange StarsComboDurationRange;
    int StarsComboUnlockLevel = 0;
    float StarsToTimeValue = 0;
    bool CountLifeTimeStarsWithMultiplier = false;

    int DailyChallengeUnlockLevel = 0;
    std::vector<int> DailyChallengeRewardLevel;
    double MinTimeToShowDailyChallengeBubble = 0;
    std::vector<DailyChallengesMenuObjectData> DailyChallengesMenuObjectsData;
    bool IsGameLivesActive = true;
    int RefillLivesCost = 1;
    int MaxLives = 5;
    // Whole seconds: 1800 is half an hour, as for the unlimited lives period below.
    int FreeLifeTimePeriodInSeconds = 1800;
    int UnlimitedLivesTimePeriodInSeconds = 1800;
    int FreeLifeRefills = 2;
    int LiveOpsPropLifeTime = 0;
    int LiveOpsPropSpawnMatches = 0;
    float LiveOpsPropSpawnProbability = 0;
    std::vector<MiniLiveOpsDataModel> MiniLiveOpsData;
    std::vector<int> PropsToRemoveByUfo;
    int SecondLevelOfMagnetTutorial = 0;
    int StarsMultiplierUnlockLevel = 0;
    int OutOfTimeSkipCost = 0;
    int SpacefullSkipCost = 0;
    int BankUnlockLevel = 0;
    int MinimumCashRequired = 0;
    int PiggyMaxCashLimit = 0;
    int MiniPiggyCashLimit = 0;
    int ShowFullBankCount = 0;
    float BankInappExitScreenTime = 0;
    float BankDefaultScreenTime = 0;
    ValueRange BankPayOutAmount;
    int MarketFreeCoinsRewardTime = 0;
    // Held by pointer so that one list can mix item kinds; storing them by value would cut each
    // down to the base type. Copying a GameConfig copies the pointers, so both copies share the
    // same items.
    std::vector<std::shared_ptr<InAppItemData>> MarketItemsData;  // items of any kind; store ids are unique
    std::vector<SpecialOfferItemData> SpecialOfferItemDatas;
    int SpecialOfferMinLevelToShow = 0;
    int MinLevelToShowOfferButtonOnMain = 0;
    double MinTimeToShowSpecialOfferOnLaunch = 0;
    int ShowRateUsAtLevel = 0;
    int MinLevelToActivateStreak = 0;
    int StreakStartLevel = 0;
    int MaxStreakCap = 0;
    eng::Color StreakWinInfoTextColor;

    // A member added above must be named here as well, since this list is what reflection goes by
    // when the asset is read; one left out would just keep its default from code.
    ENG_FIELDS(InitialCash, InitialStars, MetaFileVersions, Debug, LiveOpsUnlockLevel, PowerBallUnlockLevel,
               PowerBallRvCountForOffer, PowerBallPowerUps, PropsToMergeOnPropeller, PropsToMergeOnDiscoBall,
               TrayPropsToClearOnRocket, TrayPropsToClearOnBomb, StarsMultiplierToIncrease, StarsToBurstOnTap, PowerUps,
               StarsToGiveOnCompletion, StarsComboDurationRange, StarsComboUnlockLevel, StarsToTimeValue,
               CountLifeTimeStarsWithMultiplier, DailyChallengeUnlockLevel, DailyChallengeRewardLevel,
               MinTimeToShowDailyChallengeBubble, DailyChallengesMenuObjectsData, IsGameLivesActive, RefillLivesCost,
               MaxLives, FreeLifeTimePeriodInSeconds, UnlimitedLivesTimePeriodInSeconds, FreeLifeRefills,
               LiveOpsPropLifeTime, LiveOpsPropSpawnMatches, LiveOpsPropSpawnProbability, MiniLiveOpsData,
               PropsToRemoveByUfo, SecondLevelOfMagnetTutorial, StarsMultiplierUnlockLevel, OutOfTimeSkipCost,
               SpacefullSkipCost, BankUnlockLevel, MinimumCashRequired, PiggyMaxCashLimit, MiniPiggyCashLimit,
               ShowFullBankCount, BankInappExitScreenTime, BankDefaultScreenTime, BankPayOutAmount,
               MarketFreeCoinsRewardTime, MarketItemsData, SpecialOfferItemDatas, SpecialOfferMinLevelToShow,
               MinLevelToShowOfferButtonOnMain, MinTimeToShowSpecialOfferOnLaunch, ShowRateUsAtLevel,
               MinLevelToActivateStreak, StreakStartLevel, MaxStreakCap, StreakWinInfoTextColor)
};
