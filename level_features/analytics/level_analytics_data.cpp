/*
 * Turns the filled report fields into a JSON payload and, for completed levels, into milestone
 * events for two more trackers. GetDDNAData writes the common fields and calls AddParameters for
 * the outer object and AddAdditionalData for the nested one. The end reports build on the
 * LevelEndAnalyticsData versions of these, so an override that leaves out the base call loses the
 * shared fields.
 */
#include "level_features/analytics/level_analytics_data.h"

#include "kit/config/configs.h"

namespace Pellun::Casual::Analytics {

using PellunKit::Configurations::Configs;

// Both objects start afresh, so a repeated call does not pile up fields. The result refers to
// _DataDict, which the next call rebuilds.
eng::Json& LevelAnalyticsData::GetDDNAData() {
    _DataDict = eng::Json::MakeObject();
    _additionalDataDict = eng::Json::MakeObject();
    _DataDict.Set("userLevel", LevelID);
    _DataDict.Set("currentSoftBalance", Coins);
    _DataDict.Set("missionID", std::to_string(MissionID));
    _DataDict.Set("isTutorial", IsTutorial);
    _DataDict.Set("missionAttempt", MissionAttempt);
    AddParameters(_DataDict);

    _additionalDataDict.Set("seconds_given", TimeForLevel);
    _additionalDataDict.Set("booster_magnet_balance", MagnetBalance);
    _additionalDataDict.Set("booster_extratime_balance", ExtraTimeBalance);
    _additionalDataDict.Set("booster_magnet_selected", MagnetSelected);
    _additionalDataDict.Set("booster_extratime_selected", ExtraTimeSelected);
    _additionalDataDict.Set("hint_balance", HintBalance);
    _additionalDataDict.Set("freeze_balance", FreezeBalance);
    _additionalDataDict.Set("shuffle_balance", ShuffleBalance);
    _additionalDataDict.Set("level_type", eng::EnumName(LevelType));
    AddAdditionalData(_additionalDataDict);
    // Has to follow AddAdditionalData, so that the converted data includes the fields of the
    // derived report.
    _DataDict.Set("additionalData", ConvertToJsonFormat(_additionalDataDict));
    return _DataDict;
}

void LevelStartAnalyticsData::AddAdditionalData(eng::Json& map) {
    map.Set("props_count", PropsCount);
    map.Set("prop_type", PropType);
}

void LevelEndAnalyticsData::AddParameters(eng::Json& map) { map.Set("userScore", StarsEarned); }

void LevelEndAnalyticsData::AddAdditionalData(eng::Json& map) {
    map.Set("hint_used", HintsUsed);
    map.Set("freeze_used", FreezeUsed);
    map.Set("shuffle_used", ShuffleUsed);
    map.Set("revive_count", ReviveCount);
    map.Set("seconds_left", TimeLeft);
}

void LevelCompleteAnalyticsData::AddAdditionalData(eng::Json& map) {
    LevelEndAnalyticsData::AddAdditionalData(map);
    map.Set("skip_used", SkipUsed);
}

bool LevelCompleteAnalyticsData::IsMilestone() const {
    // The member LevelType hides the enum of that name, hence the leading "::".
    if (LevelType != ::LevelType::Normal || IsVIP) return false;
    // The milestones are 1, 5, 10, 15, 20, 30 and so on by tens up to 500; 25 and 510 are none.
    return LevelID == 1 || LevelID == 5 || LevelID == 15 || (LevelID >= 6 && LevelID <= 500 && LevelID % 10 == 0);
}

// Level 20 gives "level_20", level 21 an empty text.
std::string LevelCompleteAnalyticsData::GetFirebaseData() {
    return IsMilestone() ? "level_" + std::to_string(LevelID) : std::string();
}

std::string LevelCompleteAnalyticsData::GetAdjustData() {
    const auto* app = Configs::AppConfigs.get();
    if (!app || !IsMilestone()) return {};
    // These three must be answered before the tens, whose index is LevelID / 10 - 1: 10 gives 0,
    // 20 gives 1 and 500 gives 49. Level 15 would also give 0, and levels 1 and 5 would give -1.
    if (LevelID == 1) return app->AdjustLevel1CompleteEventId();
    if (LevelID == 5) return app->AdjustLevel5CompleteEventId();
    if (LevelID == 15) return app->AdjustLevel15CompleteEventId();
    // A configuration that lists fewer tens than the milestones reach leaves the rest untracked.
    return app->AdjustLevel10CompleteExtensionEventId(LevelID / 10 - 1);
}

// The reason goes into the outer object beside the score, while the props left go into the nested
// one.
void LevelFailAnalyticsData::AddParameters(eng::Json& map) {
    LevelEndAnalyticsData::AddParameters(map);
    map.Set("terminationReason", FailReason);
}

void LevelFailAnalyticsData::AddAdditionalData(eng::Json& map) {
    LevelEndAnalyticsData::AddAdditionalData(map);
    map.Set("props_left", PropsLeft);
}

}  // namespace Pellun::Casual::Analytics
