#pragma once
// The owner of the collection events. It keeps the weekly and the dated event tables of the meta data file and
// chooses the current event: a dated event that runs today, else the weekly row whose turn it is. The event's end
// is fixed when it starts, and the home screen's bar counts down to it; at its end the next row takes over with
// nothing collected. Every collectable tapped in a level counts toward the event's current step; a complete step
// waits on the home screen, where the reward popup pays it once, or twice after a video, and what was collected
// beyond its goal carries into the next step. The info popup opens once per event. Built once for the run; its
// countdown runs on the component it is given.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "kit/config/game_records.h"
#include "kit/data/database_states.h"
#include "kit/game/meta_records.h"
#include "meta/live_ops/mini_live_ops_interfaces.h"

class MiniLiveOpsController {
  public:
    static constexpr const char* kOverText = "OVER";
    // Real-time waits: the claim check after the home screen opens, and the ticks of the countdown after "OVER".
    static constexpr float kClaimDelay = 0.5f;
    static constexpr int kOverTicks = 4;

    // Binds the saved state and registers the hub fields for the whole run.
    explicit MiniLiveOpsController(eng::Component& runner);
    ~MiniLiveOpsController();
    MiniLiveOpsController(const MiniLiveOpsController&) = delete;
    MiniLiveOpsController& operator=(const MiniLiveOpsController&) = delete;

    // Once, after the meta data file was read: picks the current event and its step.
    void Initialize();
    // Each time the home screen has opened: starts the countdown and offers a waiting reward or the info popup.
    void LoadMiniLiveOps();
    // A level is loading: the countdown stops.
    void UnLoadMiniLiveOps();

    // The current event's row, none when the tables hold nothing for today.
    const std::optional<MiniLiveOpsEventModel>& CurrentEvent() const { return _currentEvent; }
    int CurrentStep() const { return _currentSubMiniLiveOpsId; }
    // The local moment at which the current event ends.
    eng::DateTime GetEventEndTime() const;

  private:
    struct Bar {
        IMiniLiveOps* View = nullptr;
        eng::Handle<eng::Component> Alive;  // the bar's component, so that a bar gone is skipped
        bool IsComponent = false;
        bool Live() const { return !IsComponent || Alive; }
    };

    void AddMiniLiveOpsData(MiniLiveOpsEventModel model);
    void AddSpecialMiniLiveOpsData(MiniLiveOpsEventModel model);
    bool CanShowLiveOpsView();
    int GetEventPropId() { return _currentMiniLiveOpsIndex; }
    void UpdateInfoBarView(MiniLiveOpsInterfaceData data);
    void UpdateInfoView(MiniLiveOpsInterfaceData data);
    void RemoveMiniLiveOpsView(MiniLiveOpsInterfaceData data);
    void MiniLiveOpsBarClicked();

    // Progress and rewards.
    void CheckForPropCollect();
    bool IsMiniLiveOpsEventComplete();
    MiniLiveOpsPropCollectionModel GetPropsCollectedData();
    void LiveOpsEventClaim(int multiplier);
    void ClaimEvent();
    bool ShowLiveOpsRewardView();
    void ShowNewEventInfo();
    void StartNextSubEvent();
    void CheckForNextReward();
    const MiniLiveOpsSubEventModel* CurrentSubEvent() const;
    int Progress() const { return _currentLiveOpsProgress.GetState(0); }

    // The schedule.
    void InitializeLiveOpsEvent();
    // At start-up: a dated event that began while the game was closed starts afresh.
    void TakeOverForDatedEvent();
    std::optional<MiniLiveOpsEventModel> GetCurrentEvent();
    bool IsLiveOpsUnlocked();
    bool IsLiveOpsAvailable();
    void StartLiveOpsTimer();
    void StopLiveOpsTimer();
    eng::Routine LiveOpsTimer();
    // Shows the countdown's text on the bar on top and keeps it for bars that join later.
    void ShowTicker(std::string text);
    void StartNextEvent();
    void UpdateLiveOpsEventId();
    void ResetProgress();
    void UpdatSubLiveOpsEventId();

    // The bars.
    void UpdateView(IMiniLiveOps* bar);
    void AddMiniLiveOpsView(IMiniLiveOps* bar);
    void UpdateMiniLiveOpsMainMenuView();
    IMiniLiveOps* TopBar();
    IMiniLiveOps* HomeBar();
    const MiniLiveOpsDataModel& GetEventData(MiniLiveOpsEvent theme) const;

    // Runs `step` `seconds` of real time from now, unless the controller is gone by then.
    void Later(float seconds, void (MiniLiveOpsController::*step)());
    std::function<void()> Guarded(void (MiniLiveOpsController::*step)());

    std::vector<MiniLiveOpsEventModel> _miniLiveOpsData;
    std::vector<MiniLiveOpsEventModel> _miniLiveOpsSpecialData;
    PellunKit::Database::DatabaseLocalTimeState _lastPeriodicTimeState{"LastPeriodicTime"};
    PellunKit::Database::DatabaseIntState _liveOpsEventIdState{"LiveOpsEventId"};
    PellunKit::Database::DatabaseIntState _liveOpsSpecialEventIdState{"LiveOpsSpecialEventId"};
    PellunKit::Database::DatabaseIntState _subLiveOpsEventIdState{"MiniLiveOpsSubEventId"};
    PellunKit::Database::DatabaseIntState _currentLiveOpsProgress{"MiniLiveOpsProgress"};
    PellunKit::Database::DatabaseBoolState _isMiniLiveOpsEventShown{"MiniLiveOpsInfoShown"};
    std::vector<Bar> _miniLiveOpsView;
    eng::Handle<eng::Component> _runner;
    eng::RoutineHandle _timerRoutine;
    std::optional<MiniLiveOpsEventModel> _currentEvent;
    MiniLiveOpsInterfaceData _interfaceData;
    int _currentMiniLiveOpsId = 0;
    int _currentSpecialMiniLiveOpsId = 0;
    int _currentSubMiniLiveOpsId = 0;
    int _currentMiniLiveOpsIndex = 0;
    eng::DateTime _lastPeriodicTime;
    std::string _tickerText;
    // The delayed calls and the bar's claim animation hold it weakly and do nothing once it is gone.
    std::shared_ptr<MiniLiveOpsController*> _alive;
};
