#pragma once
// The props of the running level: which kinds it gets, the copies that tumble out of the ball's centre, the
// one path by which a prop leaves the ball for the tray, the count of what is left in the ball and its saved
// form, and the empty ball. A level in progress is saved as its kinds (PropIds) and the kinds still in the
// ball, side by side for a normal level and a daily challenge.
//
// Bookkeeping invariant: a kind is in _remainingProps exactly while at least one of its props is in the ball,
// its list holds those props, and _remainingPropsIds lists the kinds in the map's order.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/data/meta_level_records.h"
#include "match/core/match_interfaces.h"
#include "match/props/prop.h"
#include "match/props/prop_template_catalog.h"
#include "match/props/prop_trail.h"
#include "match/props/props_state.h"

namespace Pellun::Casual::Quorrel {

// What the scene hands the props: where they live inside the ball, and the world camera.
class PropsRefs : public eng::Component {
  public:
    eng::Handle<eng::Node> PropsContainer;
    eng::Handle<Quorrel::PropTrailEffectModel> PropTrailEffectModel;
    eng::Handle<eng::Camera> Camera;
    ENG_FIELDS(PropsContainer, PropTrailEffectModel, Camera)
};

class PropsController : public eng::Component,
                        public IPropHandler,
                        public ITrayHandler,
                        public ITutorialPropSelectionHandler,
                        public ITimedHint {
  public:
    eng::Handle<PropsRefs> _propsRefs;
    ENG_FIELDS(_propsRefs)

    // Once, when the match builds its parts. The tutorial and the booster suggestions may be null.
    void Initialize(IPropInTrayHandler* propInTrayHandler, IAllPropsMatchedHandler* allPropsMatched,
                    IUnlockedPack* unlockedPack, ISpecialPropPack* specialPropPack,
                    ITutorialPropHandler* tutorialPropHandler, ISmartBoostTimedHint* smartBoostTimedHint);
    // Starts a level: restores the saved kinds of its level type, else deals new ones, then spawns them. A
    // saved level whose ball was emptied comes back with an empty ball and reports it as matched.
    void LoadNewProps(const ZandrillLevelData& levelData, float spawnProximity, bool isFirstLaunch);
    // The same level again, with the same kinds and copies.
    void ReloadProps(float proximity);
    // Hides every prop of the level.
    void ResetAllProps();
    // The level failed: every kind counts as remaining again in the saved state.
    void ResetRemainingProps();
    // The level is complete: destroys the props and forgets the saved level.
    void ClearProps();
    // A level of the other type is loaded: destroys the props and forgets the remaining kinds.
    void ClearPropsToLoadNewLevel();
    // Deletes the saved props of the level type named `key` ("Normal" or "DailyChallenge").
    void ForceClearState(const std::string& key);
    // The level is skipped: every kind left in the ball is dropped and saved as none, and the empty ball is
    // reported, so the level is won. The props stay where they are; the win clears them. Ignored before a level
    // has props.
    void SkipLevel();
    // The actions of boosters and power-ups. While a magnet pulls props each of them does nothing, except the
    // shuffle and the propeller's blast. Moves that send whole kinds wait for a running shuffle to put its
    // props back, and hold the player's input while they run.
    //
    // The hint: PropsToMoveByHint kinds complete into the tray, the tray's waiting kind first.
    void GiveHint();
    // The propeller: `value` kinds, stopping when the tray cannot take a whole kind.
    void ApplyPropellar(int value);
    // The disco ball: `value` kinds into the top wells, whatever the row holds.
    void ApplyDiscoBall(int value);
    // The propeller's blast: every prop in the ball is pushed away from the centre.
    void ApplyForceOnAllProps();
    // The magnet: after 1.2 s the props of up to PropsToMoveByMagnet random kinds, one kind every 0.6 s; only
    // kinds that fit the wells left are taken. Dropped while a magnet runs or the tray lacks room.
    void ApplyMagnet();
    // The shuffle: every prop shrinks away and comes back, the kinds already in the tray in front.
    void ShuffleProps();
    // The UFO takes `propsToRemove` whole kinds (kinds with none in the tray) to `targetPosition`.
    void ApplyUfo(int propsToRemove, eng::Vector3 targetPosition);
    // True while an action holds the player's input.
    bool IsInputBlocked() const { return _inputBlocks > 0; }

    // True when the saved level of `levelType` ended with an empty ball that was not yet won.
    bool IsBallEmptied(LevelType levelType) const;

    // The number of kinds that still have props in the ball.
    int RemainingProps() const { return static_cast<int>(_remainingProps.size()); }
    // RemainingProps over the level's kinds; 0.5 before any level.
    float RemainingPropsPercentage() const;
    // The kinds still in the ball, in the saved order.
    const std::vector<int>& RemainingPropsIds() const { return _remainingPropsIds; }
    // How many props of kind `propId` are in the ball.
    int PropsInBall(int propId) const;
    // Every prop object of the level (in the ball, in the tray or merged).
    std::vector<Prop*> AllProps() const;
    // The toys of kind `propId` still in the ball.
    std::vector<Prop*> PropsOf(int propId) const;
    // True while the chosen templates load.
    bool IsLoadingProps() const { return _loadingProps; }
    // True while the spawn routine places props.
    bool IsSpawning() const { return _spawnCR.IsRunning(); }

    // IPropHandler
    void PropSelected(Prop* propItem) override;
    bool IsMagnetActive() override { return _isMagnetActive; }
    int GetHintOutlinedPropID() override { return _hintOutlinedPropID; }
    // ITrayHandler
    void MovePropBackInOrb(Prop* prop, int index) override;
    void PropsMerged() override;
    void RemoveProp(int propId) override;
    // ITimedHint
    void GiveTimedHint() override;
    // ITutorialPropSelectionHandler
    eng::Vector3 SetTutorialProp() override;
    // Answers the shuffle booster: false while a shuffle runs.
    bool CanUseShuffleBoost() { return _canUseShuffleBoost; }

    void OnDestroy() override;

  private:
    using PropList = std::vector<eng::Handle<Prop>>;
    struct Level {
        int objectsCount = 0;
        ::PropType propType = ::PropType::Simple;
        ::LevelType levelType = ::LevelType::Normal;
    };

    eng::Routine LoadNewPropsCR(Level level, float spawnProximity, bool isFirstLaunch);
    void StartLevel(Level level, float spawnProximity);
    std::vector<PropTemplate> GetPropsList();
    void CacheRandomProps();
    int PopulateProps(std::vector<PropTemplate> source, int start, bool isFinalSpawn);
    std::vector<PropTemplate> GetPurchasedProps();
    void RequestTemplate(PropTemplate t, int generation);
    void LoadAnswered(int generation);
    void CreateCopies(const eng::Template& t);
    void RandomLoadDone();
    void CacheAssignedProps();
    void RestoreKinds(std::vector<int> kinds, PropTemplateCatalog::IdMap templates, int generation);
    void RestoreDone(int generation);
    // Reads the saved list under `key`; a list that does not read deals the level again and answers false.
    bool ReadSaved(const std::string& key, std::vector<int>& list);
    bool LoadRemainingProps(const std::vector<int>& trayKinds);
    void MovePropsToTray(const std::vector<int>& trayKinds);
    void ForceReloadNewLevel(const std::string& reason);
    eng::Routine SpawnProps(int generation);
    void StartSpawn();
    void ShufflePropsBasedOnProximity(std::vector<Prop*>& props);
    void InitializeProp(Prop* prop);
    eng::Routine AutoMatchCR(int propsToMatch, PropSelectionType propSelectionType, PropTrailType propTrailType,
                             int generation);
    eng::Routine MagnetCR(int generation);
    eng::Routine ShuffleCR(int generation);
    eng::Routine ApplyUfoCR(int propsToRemove, eng::Vector3 targetPosition, int generation);
    // Sends the props of kind `propToMatch` in the ball to the tray; false when the kind has none there.
    bool AutoSelectObjectById(int propToMatch, PropSelectionType propSelectionType, PropTrailType propTrailType);
    int RandomKind() const;
    // A random kind whose props in the ball fit the tray's free wells; -1 when none does.
    int RandomKindThatFits() const;
    void StartAction(eng::Routine routine);
    // Input holds nest: the player's input is blocked from the first hold to the last release.
    void HoldInput();
    void ReleaseInput();
    // A level ends, restarts or is dealt again: every running action stops and lets go of the input.
    void StopActions();
    void AllPropsMatched();
    void DeactivateTimedHint();
    void DestroyAllProps();
    void ClearPropsState();
    void SaveRemainingProps();
    void SetRemainingPropsIds();
    void AddPropInDict(Prop* prop);
    PropList* FindKind(int propId);
    const PropList* FindKind(int propId) const;
    void EraseKind(int propId);
    int PropsToMatch() const;

    IPropInTrayHandler* _propInTrayHandler = nullptr;
    IAllPropsMatchedHandler* _allPropsMatchedHandler = nullptr;
    IUnlockedPack* _unlockedPack = nullptr;
    ISpecialPropPack* _specialPropPack = nullptr;
    ITutorialPropHandler* _tutorialPropHandler = nullptr;
    ISmartBoostTimedHint* _smartBoostTimedHint = nullptr;
    Level _levelData;
    bool _hasLevel = false;
    float _spawnProximity = 1;
    bool _isMagnetActive = false;
    int _hintOutlinedPropID = -1;
    std::vector<int> _remainingPropsIds;
    std::vector<std::pair<int, PropList>> _remainingProps;  // in insertion order
    PropList _allProps;
    PropsState _propsState;
    static constexpr const char* _allPropsKeyPrefix = "AllPropsKey";
    static constexpr const char* _remainingPropsKeyPrefix = "RemainingPropsKey";
    std::string _allPropsKey;
    std::string _remainingPropsKey;
    bool _loadingProps = false;
    float _normalizationFactor = 1;
    eng::RoutineHandle _spawnCR;
    eng::RoutineHandle _loadCR;
    bool _canUseShuffleBoost = true;
    bool _initialized = false;
    PropTrail _propTrail;
    std::vector<eng::RoutineHandle> _actionCRs;
    int _inputBlocks = 0;

    // Each choice or restore has a number; loads that finish after the level moved on see a newer one and do
    // nothing.
    int _generation = 0;
    int _pendingLoads = 0;
    std::vector<int> _chosenKinds;
    bool _restoring = false;
    bool _allMatchedReported = false;
    eng::Handle<eng::Node> _waitingProps;  // an inactive holder: fresh copies stay unseen and out of physics
};

}  // namespace Pellun::Casual::Quorrel
