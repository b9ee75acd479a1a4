#pragma once
// The records of the wallet, chests, the daily challenge, live-ops events and offers that cross the hub.
// References never own: views are held by handle, interfaces of plain controllers by pointer.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "kit/game/interfaces.h"
#include "kit/game/level_records.h"
#include "kit/game/level_types.h"

class ChestView;
struct MiniLiveOpsDataModel;

// A deduction from the wallet, for the spending report.
struct CurrencyDeductionData {
    std::string Placement;
    int AmountUsed = 0;
    int RewardAmount = 0;
};

// A coin gain to show and credit; a zero StartPoint means the coin view's own start point.
struct AnimateCashModel {
    eng::Vector3 StartPoint{0};
    double Cash = 0;
    float Offset = 0;
};

// One reward group of a chest; BoostProbability holds a chance in percent per booster kind.
struct ChestModelData {
    ValueRange CoinRewardRange;
    int BoostCount = 0;
    std::vector<float> BoostProbability;
};

// One chest row of the data file.
struct ChestData {
    ::ChestType ChestType = ::ChestType::Level;
    int UnlockAmount = 0;
    std::vector<ChestModelData> ChestModelDatas;
};

// A chest widget of the home screen.
struct ChestViewStruct {
    eng::Handle<::ChestView> ChestView;
};

namespace Pellun::Casual::DailyChallenge {

// One daily challenge row. The record is shared: the challenge list keeps it after the row was read.
struct DailyChallengeDataModel {
    std::shared_ptr<ILevelData> Data;
};

}  // namespace Pellun::Casual::DailyChallenge

// The progress shown when a challenge is completed.
struct DailyChallengeProgressViewData {
    int DaysCount = 0;
    int WinCount = 0;
    float Progress = 0;
};

// The reward of one daily challenge.
struct DailyChallengeRewardData {
    ValueRange Coins;
    ::PropType PropType = ::PropType::Simple;

    DailyChallengeRewardData() = default;
    // A coin range and a prop theme.
    DailyChallengeRewardData(ValueRange coins, ::PropType propType) : Coins(coins), PropType(propType) {}
    // A random amount in the range, both ends included, truncated to whole coins.
    int GetCoins() const { return static_cast<int>(eng::Random::Range(Coins.MinValue, Coins.MaxValue)); }
};

// A selected day of the calendar and its 1-based week row.
struct CalendarSelectionData {
    int Date = 0;
    int Week = 0;

    CalendarSelectionData() = default;
    // Day `date` in row `week`.
    CalendarSelectionData(int date, int week) : Date(date), Week(week) {}
};

// One day cell of the calendar.
struct DayData {
    int Date = 0;
    int Week = 0;
    DayState State = DayState::Disabled;

    DayData() = default;
    // Day `date` in row `week`.
    DayData(int date, DayState state, int week) : Date(date), Week(week), State(state) {}
};

// One week row of the calendar; a deactivated row has no days.
struct WeekData {
    std::vector<DayData> DaysData;
    WeekState State = WeekState::Active;
};

// The calendar grid of a month and its header.
struct CalendarViewData {
    std::vector<WeekData> WeeksData;
    std::string HeaderText;
};

// Everything the daily-challenge screen shows.
struct DailyChallengeViewData {
    IDailyChallengeView* DailyChallengeViewHandler = nullptr;
    ::CalendarSelectionData CalendarSelectionData;
    bool AllChallengesCompleted = false;
    ::CalendarViewData CalendarViewData;
    DailyChallengeProgressViewData ProgressViewData;
    bool LastChallengeCompleted = false;
    std::string Month;
    int CurrentDate = 0;
    bool TodayChallengeCompleted = false;
    int LastChallengeInProgressId = 0;
};

// One step of a live-ops event.
struct MiniLiveOpsSubEventModel {
    int PropsToCollectCount = 0;
    int RewardId = 0;
    int RewardAmount = 0;

    MiniLiveOpsSubEventModel() = default;
    // A step with its goal and reward.
    MiniLiveOpsSubEventModel(int propsToCollectCount, int rewardId, int rewardAmount)
        : PropsToCollectCount(propsToCollectCount), RewardId(rewardId), RewardAmount(rewardAmount) {}
};

// One live-ops event row of the data file; EventStartDay is kept as written there.
struct MiniLiveOpsEventModel {
    std::string EventStartDay;
    int EventDuration = 0;
    MiniLiveOpsEvent EventId = MiniLiveOpsEvent::Candy;
    std::vector<::MiniLiveOpsSubEventModel> MiniLiveOpsSubEventModel;
};

// A live-ops event bar through which the controller fills a view.
struct MiniLiveOpsInterfaceData {
    IMiniLiveOps* MiniLiveOps = nullptr;
};

// The running event's configuration and how far its collection is.
struct MiniLiveOpsPropCollectionModel {
    const MiniLiveOpsDataModel* EventData = nullptr;
    int TotalCollected = 0;
    int ToCollect = 0;
};

// The counter that collected live-ops items fly to.
struct MiniLiveOpsPropCollectionViewData {
    IMiniLiveOpsPropSelectionView* MiniLiveOpsPropSelectionView = nullptr;
};

// The current special offer.
struct OfferModel {
    IOffer* Model = nullptr;
};
