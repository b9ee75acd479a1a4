#pragma once
// The reports of one attempt at a level: its start, and its end as a completion, a failure or an abandonment.
// Every report carries the level, the coins, the attempt and the booster balances; the event-analytics service
// gets them as its parameter map with the rest packed into "additionalData". Only a completion at a milestone level
// also names an event for the named-event service and a token for the attribution service.
#include <string>

#include "kit/analytics/analytics_data.h"
#include "kit/game/level_types.h"

namespace Pellun::Casual::Analytics {

// The yes and no of the payloads' flags.
inline const char* YesNo(bool value) { return value ? "Y" : "N"; }

class LevelAnalyticsData : public AnalyticsData {
  public:
    int LevelID = 0;
    // The daily challenge's id on a daily challenge, else the level.
    int MissionID = 0;
    int Coins = 0;
    bool IsTutorial = false;
    int MissionAttempt = 0;
    // Seconds the level gives, after the difficulty's adjustment.
    int TimeForLevel = 0;
    std::string MagnetSelected = "N";
    std::string ExtraTimeSelected = "N";
    int ExtraTimeBalance = 0;
    int MagnetBalance = 0;
    int FreezeBalance = 0;
    int HintBalance = 0;
    int ShuffleBalance = 0;
    ::LevelType LevelType = ::LevelType::Normal;

    eng::Json& GetDDNAData() final;
    std::string GetFirebaseData() override { return {}; }
    std::string GetAdjustData() override { return {}; }

  protected:
    // What a kind of report adds to the parameter map (before "additionalData") and to the additional map.
    virtual void AddParameters(eng::Json&) {}
    virtual void AddAdditionalData(eng::Json&) {}

    eng::Json _additionalDataDict = eng::Json::MakeObject();
};

class LevelStartAnalyticsData : public LevelAnalyticsData {
  public:
    // Kinds of props in the level.
    int PropsCount = 0;
    std::string PropType;

  protected:
    void AddAdditionalData(eng::Json& map) override;
};

class LevelEndAnalyticsData : public LevelAnalyticsData {
  public:
    int StarsEarned = 0;
    int TimeLeft = 0;
    int HintsUsed = 0;
    int FreezeUsed = 0;
    int ShuffleUsed = 0;
    int ReviveCount = 0;

  protected:
    void AddParameters(eng::Json& map) override;
    void AddAdditionalData(eng::Json& map) override;
};

class LevelCompleteAnalyticsData : public LevelEndAnalyticsData {
  public:
    std::string SkipUsed = "N";
    // A bonus level, which does not move the player on: its `LevelID` is the level already won before it, whose
    // milestone went out then. Not sent.
    bool IsVIP = false;

    // "level_" and the level at the milestones 1, 5, 15 and every tenth level from 10 to 500; none on a daily
    // challenge or a bonus level.
    std::string GetFirebaseData() override;
    // The configured token of the same milestones; none where the configuration lists none.
    std::string GetAdjustData() override;

  protected:
    void AddAdditionalData(eng::Json& map) override;

  private:
    bool IsMilestone() const;
};

class LevelFailAnalyticsData : public LevelEndAnalyticsData {
  public:
    // "time_out" or "out_of_slots".
    std::string FailReason;
    // Kinds of props still in the ball.
    int PropsLeft = 0;

  protected:
    void AddParameters(eng::Json& map) override;
    void AddAdditionalData(eng::Json& map) override;
};

class LevelAbandonedAnalyticsData : public LevelEndAnalyticsData {};

}  // namespace Pellun::Casual::Analytics
