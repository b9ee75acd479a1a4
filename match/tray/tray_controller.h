#pragma once
// The tray under the ball: every picked prop flies into it and lands next to the props of its kind; a kind
// that reaches PropsToMatch merges at its middle prop and the row closes up. It refuses picks when full,
// warns as it fills, reports merges and a full row, sends props back into the ball (revive, restart, skip),
// removes whole kinds for the bomb and rocket, and keeps its row saved per level type.
//
// Arrival checks and merge steps are delayed calls. Each carries the attempt it was made in: resetting the
// tray for a new attempt starts a new one, so a step left over from the last attempt does nothing. A prop that
// leaves the row before it has landed (a clear, a removal) has its arrival cancelled.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "kit/config/zandrill_game_config.h"
#include "match/core/match_interfaces.h"
#include "match/props/prop.h"
#include "match/tray/tray_refs.h"
#include "match/tray/tray_state.h"

namespace Pellun::Casual::Quorrel {

class TrayController : public eng::Component,
                       public IPropInTrayHandler,
                       public ISmartPropTray,
                       public ICanGiveHintHandler {
  public:
    // The extra slot gained during play grows from this scale to its own in this many seconds.
    static constexpr float kExtraSlotPopStartScale = 0.2f;
    static constexpr float kExtraSlotPopDuration = 0.35f;

    eng::Handle<TrayRefs> _trayRefs;
    ENG_FIELDS(_trayRefs)

    void Update() override;
    void OnDestroy() override;

    // Once, from the match controller: builds the slot list, hides the tray, listens to the hub.
    void Initialize(ITrayOutOfSlotsHandler* trayOutOfSlots, ITrayHandler* trayHandler,
                    ITrayItemsMergeHandler* trayItemsMergeHandler, IHeartBeat* heartBeat, eng::Camera* worldCamera);
    // A new level of level type `key`: saved key "TraySlots" + key, tray shown. The row is not emptied.
    void LoadNewTray(const std::string& key);
    // A resumed level: tray and indicator shown.
    void LoadTray();
    // The whole tray on or off; unloading a level hides it.
    void ShowTray() { SetTrayState(true); }
    void HideTray() { SetTrayState(false); }
    void UnloadTray() { SetTrayState(false); }
    // A replay: empty, saved empty, shown.
    void ReloadTray();
    // The level type changed: empty.
    void ClearTrayToLoadNewLevel() { ResetTray(); }
    // Removes the saved row of the key in use, or of level type `key`.
    void ClearTrayState();
    // Removes the saved row of level type `key` and keeps that key in use.
    void ForceClearTrayState(const std::string& key);

    bool MovePropToTray(Prop* propItem) override;
    bool IsTrayEmpty() override { return _propsOrderInTray.empty(); }
    bool CanGiveHint() override;
    bool TrayHasSpaceToAutoAdd() override;
    int FreeSlots() override { return std::max(0, SlotCount() - static_cast<int>(_propsOrderInTray.size())); }
    int GetItemIDForHint() override;
    std::vector<int> LoadPropsFromTray() override { return _trayState.GetTrayData(); }
    std::vector<int> GetPropsFromTray() override;
    int GetPropCountInTray(int propType) override;

    // Every row prop back into the ball (revive of a full tray, restart, skip).
    void ClearTray();
    // The rightmost `propsToClear` row props back into the ball; `assignSameIndex` sends them together.
    void ClearTray(int propsToClear, bool assignSameIndex);
    // Both remove `propsToRemove` whole kinds from the right end.
    void ApplyBombOnTray(int propsToRemove) { RemovePropsFromTray(propsToRemove); }
    void ApplyRocketOnTray(int propsToRemove) { RemovePropsFromTray(propsToRemove); }
    // Where the bomb, the rocket and a live-ops gem land.
    eng::Vector3 BombDropPosition();
    eng::Vector3 RocketDropPosition();
    eng::Vector3 PropDropPosition();

    // The mini tray's extra wells came or went; a banner shows or went.
    void AddExtraSlots();
    void SetTrayToNormal();
    void BannerAdUpdated(bool state);

    // For the display and tests: wells in use, props that belong to the tray, the row in slot order.
    int SlotCount() const { return static_cast<int>(_traySlots.size()); }
    int SlotsFilled() const { return _slotsFilled; }
    const std::vector<eng::Handle<Prop>>& Row() const { return _propsOrderInTray; }
    TraySlot* Slot(int i) const { return _traySlots.at(static_cast<size_t>(i)).Get(); }
    // True while `prop` flies in and has not been counted in its kind.
    bool IsInFlight(const Prop* prop) const;

  private:
    void CreateTraySlots();
    void AddNormalSlots();
    void SetTrayToExtraSlots(ValueRange positionRange);
    void AdjustTrayForBanner() { SetTrayToExtraSlots(Config().TrayBannerPositionRange); }
    void SetTrayPosition(float yPos);
    void SetTrayScale(float scale);
    void SetExtraTrayState(bool state);
    void PopExtraSlots();
    void SetTrayState(bool state);
    void LoadIndicator();

    int GetInsertionPointInTray(int currentPropId);
    void InsertPropInTray(Prop* propItem);
    void ShiftPropsToNextSlot(int startPoint);
    eng::Quaternion GetPropInitialRotation(int id, int insertionPoint);
    void InsertPropAtTop(Prop* propItem);
    void MovePropsFromTrayToTop(Prop* propItem);
    void CheckForMatch(Prop* propItem, int slotsFilled);
    void ArrivalCheck(eng::Handle<Prop> prop, int flight, int snapshot, bool counted);
    void AddPropInTray(Prop* propItem);
    bool MatchPropsInTray();
    void MergeComplete(eng::Vector3 position, PropSelectionType propSelectionType, ::PropType propType);
    void SortTrayOnPropMatch();
    void MovePropsBackToOrb(int propsToClear, bool assignSameIndex);
    void RemovePropsFromTray(int propsToRemove);
    void ResetTray();
    void SaveTrayState();
    void LowerSlotsFilled(int by);
    void ForgetProp(Prop* prop);
    bool IsMagnetActive() const { return _trayHandler && _trayHandler->IsMagnetActive(); }
    TraySlot* SlotAt(int index) const;
    eng::Vector3 SlotPosition(int index) const;
    // Runs `step` after `seconds` of real time, unless this tray is gone or has started a new attempt since.
    void AfterDelay(float seconds, std::function<void(TrayController&)> step);

    void UpdateLastSlotWarning(int slotsFilled, bool isPropsMatched);
    void ShowSecondLastSlotWarning(bool isPropsMatched);
    void ShowLastSlotWarning(bool isPropsMatched);
    void HideLastSlotWarning();

    static const ZandrillGameConfig& Config();

    eng::Handle<eng::Camera> _worldCamera;
    int _slotsFilled = 0;
    ITrayOutOfSlotsHandler* _trayOutOfSlotsHandler = nullptr;
    ITrayHandler* _trayHandler = nullptr;
    ITrayItemsMergeHandler* _trayItemsMergeHandler = nullptr;
    IHeartBeat* _heartBeat = nullptr;
    std::map<int, std::vector<eng::Handle<Prop>>> _propsInTray;
    std::vector<eng::Handle<Prop>> _propsOrderInTray;
    std::vector<eng::Handle<TraySlot>> _traySlots;
    TrayState _trayState;

    // A prop in the row or top row that is not yet counted in its kind, with the number of its flight: a prop
    // sent back and picked again flies anew, and only the arrival of its latest flight counts it.
    struct Flight {
        eng::Handle<Prop> prop;
        int id = 0;
    };
    std::vector<Flight> _propsInFlight;
    int _lastFlight = 0;
    int _attempt = 0;                  // raised by every reset; delayed steps carry it
    bool _outOfSlotsReported = false;  // the full row has been reported; cleared when it empties
    bool _subscribed = false;
};

}  // namespace Pellun::Casual::Quorrel
