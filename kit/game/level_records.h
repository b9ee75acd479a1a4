#pragma once
// The records of levels, tips, boosters and the level's views that cross the hub. References never own: views
// are held by handle, interfaces of plain controllers by pointer.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "kit/game/interfaces.h"
#include "kit/game/level_types.h"
#include "kit/util/value_range.h"

class AnalyticsData;
class BoostTutorialView;
class ClockView;

// A game type by name, which is also its scene's name and the key of its passed-levels counter.
struct GameType {
    std::string GameName;
};

// One level row of the progression.
struct LevelDataModel {
    int LevelId = 0;
    ::GameType GameType;
    bool IsVIP = false;
    bool IsHardLevel = false;
    ::LevelType LevelType = ::LevelType::Normal;

    LevelDataModel() = default;
    // A normal level.
    LevelDataModel(int levelId, ::GameType game, bool isVip, bool isHardLevel)
        : LevelId(levelId), GameType(std::move(game)), IsVIP(isVip), IsHardLevel(isHardLevel) {}
};

// The level record of one game type. The record is shared: the level list keeps it after the row was read.
struct GameLevelDataModel {
    std::shared_ptr<ILevelData> Data;
};

// A level of a game type, asked for by id.
struct GameDataContainer {
    GameType Game;
    int LevelId = 0;

    GameDataContainer() = default;
    // Level `levelId` of `game`.
    GameDataContainer(GameType game, int levelId) : Game(std::move(game)), LevelId(levelId) {}
};

// One gameplay tip.
struct HintModel {
    std::string Hint;
};

// The in-level header's text and which of its two forms shows.
struct GameplayHeaderEventData {
    std::string Header;
    bool ShowChallengeHeader = false;
    bool ShowNormalHeader = false;
};

// The view of one booster kind.
struct LevelBoostEventData {
    ILevelBoost* LevelBoost = nullptr;
};

// The tutorial trigger of the boosters.
struct BoostTutorialTriggerDataEvent {
    IBoostTutorialTrigger* BoostTutorialTrigger = nullptr;
};

// A booster tutorial overlay.
struct GetBoostTutorialViewData {
    eng::Handle<::BoostTutorialView> BoostTutorialView;
};

// The in-level clock view.
struct GetClockViewEventData {
    eng::Handle<::ClockView> ClockView;
};

// The power-up video offer button.
struct PowerUpsRvViewData {
    IPowerUpRvView* RvView = nullptr;
};

// How many premium props exist and how many were collected.
struct PremiumPropCountData {
    int TotalProps = 0;
    int CollectedProps = 0;
};

// The showcase template of a premium prop, by asset path.
struct PremiumPropMenuObjectData {
    std::string PremiumPropMenuObject;
};

// Booster icons flying from one point to another.
struct BoosterAnimationModel {
    eng::Vector3 StartPosition;
    eng::Vector3 EndPosition;
    int Count = 0;
    std::function<void()> CallBack;
};

// Booster rewards flying into their buttons; Boosts counts each kind in booster order.
struct BoostRewardAnimationModel {
    std::vector<int> Boosts;
    eng::Vector3 StartPoint;
    std::function<void()> CallBack;
};

// One finished analytics record, shared with the listeners that send it on.
struct AnalyticsDataModel {
    std::shared_ptr<::AnalyticsData> AnalyticsData;
};
