/*
 * Turns one shown ad into a parameter object, a milestone name and an attribution token. The last
 * two share a saved count per ad kind: GetFirebaseData raises it and GetAdjustData only reads it,
 * so the token matches this ad only when asked for after the name.
 */
#include "services/analytics/ad_analytics_data.h"

#include "kit/config/configs.h"

namespace Pellun::Casual::Analytics {

using PellunKit::Configurations::Configs;

namespace {
// 25, 50, ... 500 ads.
bool IsQuarterMilestone(int n) { return n >= 16 && n <= 500 && n % 25 == 0; }
}  // namespace

eng::Json& AdAnalyticsData::GetDDNAData() {
    // Both objects are rebuilt at each call, so nothing from an earlier call stays in them; the
    // returned reference is valid only while this payload lives.
    _DataDict = eng::Json::MakeObject();
    _additionalData = eng::Json::MakeObject();
    _DataDict.Set("userLevel", LevelID);
    _DataDict.Set("currentSoftBalance", Coins);
    _DataDict.Set("adType", eng::EnumName(AdType));
    _DataDict.Set("placement", AdPlacement);
    _additionalData.Set("missionID", std::to_string(MissionID));
    _additionalData.Set("missionAttempt", MissionAttempt);
    _additionalData.Set("level_type", LevelType);
    _DataDict.Set("additionalData", ConvertToJsonFormat(_additionalData));
    return _DataDict;
}

std::string AdAnalyticsData::GetFirebaseData() {
    const PellunKit::Database::DatabaseIntState* count = nullptr;
    const char* prefix = nullptr;
    if (AdType == Ads::AdType::Interstitial) {
        count = &_intersCountState;
        prefix = "inter_";
    } else if (AdType == Ads::AdType::RewardedVideo) {
        count = &_rvCountState;
        prefix = "rv_";
    } else {
        return "";
    }
    // A saved 24 becomes 25 and gives "rv_25" for a rewarded video; the next one saves 26 and
    // gives an empty string.
    const int n = count->GetState(0) + 1;
    count->SetState(n);
    if (n == 5 || n == 15 || IsQuarterMilestone(n)) return prefix + std::to_string(n);
    return "";
}

std::string AdAnalyticsData::GetAdjustData() {
    const AppConfig* app = Configs::AppConfigs.get();
    // Only the two kinds that are counted have milestones.
    if (!app || (AdType != Ads::AdType::Interstitial && AdType != Ads::AdType::RewardedVideo)) return "";
    const bool inter = AdType == Ads::AdType::Interstitial;
    const int n = (inter ? _intersCountState : _rvCountState).GetState(0);
    if (n == 15) return inter ? app->AdjustWatchedInters15EventId() : app->AdjustWatchedRewarded15EventId();
    if (n == 5) return inter ? app->AdjustWatchedInters5EventId() : app->AdjustWatchedRewarded5EventId();
    // Past 15, interstitials have a token at 25 alone: a count of 50 still gives a name but no
    // token.
    if (inter) return n == 25 ? app->AdjustWatchedInters25EventId() : "";
    // The index starts at zero: 25 ads give 0, 50 give 1 and 500 give 19.
    if (IsQuarterMilestone(n)) return app->AdjustWatchedRewarded25ExtensionEventId(n / 25 - 1);
    return "";
}

}  // namespace Pellun::Casual::Analytics
