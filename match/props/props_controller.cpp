/*
 * Deals a level's props into the ball, keeps the book of those still there, and runs the boosters
 * that send them away. StartLevel draws new kinds or restores saved ones; templates load
 * asynchronously, and the spawn routine waits until _loadingProps clears. Picks and most boosters
 * go through PropSelected, which takes a prop off the book once the tray accepts it, and an empty
 * book is the win. _remainingProps holds the props by kind and _remainingPropsIds the list that is
 * saved, so the two must change together. DestroyAllProps raises _generation, by which late loads
 * and waiting routines know they are out of date.
 */
#include "match/props/props_controller.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/util/extensions.h"
#include "kit/util/utility.h"
#include "services/analytics/ga_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;

using PellunKit::Events::Bind;

namespace {
constexpr float kFirstLaunchDelay = 0.3f;
constexpr float kGrowDuration = 0.5f;
constexpr float kSpawningCompleteDelay = 0.75f;

// Sorts a copy so that equal ids become neighbours: {7, 3, 7} becomes {3, 7, 7}. The caller's
// order is left alone.
bool HasDuplicateEntry(const std::vector<int>& list) {
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}
}  // namespace

// Never below 1: the loops that subtract this number, and the one in ResetRemainingProps that
// steps by it, would not end with 0.
int PropsController::PropsToMatch() const { return std::max(1, Configs::Zandrill().PropsToMatch); }

// May be called again: the handlers are replaced, while the holder node and the event subscription
// are made only once.
void PropsController::Initialize(IPropInTrayHandler* propInTrayHandler, IAllPropsMatchedHandler* allPropsMatched,
                                 IUnlockedPack* unlockedPack, ISpecialPropPack* specialPropPack,
                                 ITutorialPropHandler* tutorialPropHandler, ISmartBoostTimedHint* smartBoostTimedHint) {
    _propInTrayHandler = propInTrayHandler;
    _allPropsMatchedHandler = allPropsMatched;
    _unlockedPack = unlockedPack;
    _specialPropPack = specialPropPack;
    _tutorialPropHandler = tutorialPropHandler;
    _smartBoostTimedHint = smartBoostTimedHint;
    _normalizationFactor = Utility::ScreenRatioNormalizedValue();
    _propTrail = PropTrail(_propsRefs ? _propsRefs->PropTrailEffectModel.Get() : nullptr);
    if (!_waitingProps) {
        eng::Node* holder = eng::Node::Create("WaitingProps", &GetNode());
        // Copies wait under this inactive node, so they stay out of the scene until InitializeProp
        // moves them into the ball.
        holder->SetActive(false);
        _waitingProps = eng::Handle<eng::Node>(holder);
    }
    if (_initialized) return;
    _initialized = true;
    EventManager::GetCanUseShuffleBoost += Bind(this, &PropsController::CanUseShuffleBoost);
}

void PropsController::OnDestroy() {
    // A destroyed controller must not be asked again.
    if (_initialized) EventManager::GetCanUseShuffleBoost -= Bind(this, &PropsController::CanUseShuffleBoost);
}

// Counts kinds, not props, and a kind counts until its last prop leaves: 3 kinds left of 12 give
// 0.25. Without a level the answer is a neutral half, which also avoids dividing by zero.
float PropsController::RemainingPropsPercentage() const {
    if (!_hasLevel || _levelData.objectsCount <= 0) return 0.5f;
    return static_cast<float>(RemainingProps()) / static_cast<float>(_levelData.objectsCount);
}

int PropsController::PropsInBall(int propId) const {
    const PropList* list = FindKind(propId);
    return list ? static_cast<int>(list->size()) : 0;
}

// Props that no longer exist are skipped, so the result can be shorter than the count from
// PropsInBall.
std::vector<Prop*> PropsController::PropsOf(int propId) const {
    std::vector<Prop*> out;
    if (const PropList* list = FindKind(propId))
        for (const auto& p : *list)
            if (p) out.push_back(p.Get());
    return out;
}

std::vector<Prop*> PropsController::AllProps() const {
    std::vector<Prop*> out;
    for (const auto& p : _allProps)
        if (p) out.push_back(p.Get());
    return out;
}

// ---- starting a level

void PropsController::LoadNewProps(const ZandrillLevelData& levelData, float spawnProximity, bool isFirstLaunch) {
    Level level;
    level.objectsCount = levelData.ObjectsCount();
    level.propType = levelData.PropType();
    // The level type is read only when the data also implements ILevelData; otherwise Level keeps
    // its default.
    if (auto* record = dynamic_cast<const ILevelData*>(&levelData)) level.levelType = record->LevelType();
    // A delayed start still waiting for an earlier level must not replace this one when its delay
    // ends.
    StopRoutine(_loadCR);
    if (isFirstLaunch)
        _loadCR = StartRoutine(LoadNewPropsCR(level, spawnProximity, isFirstLaunch));
    else
        StartLevel(level, spawnProximity);
}

eng::Routine PropsController::LoadNewPropsCR(Level level, float spawnProximity, bool) {
    // The first level of a run waits for the scene to settle.
    co_await eng::Seconds(kFirstLaunchDelay);
    StartLevel(level, spawnProximity);
}

// Clears everything of the old level before the new one is read. The saved lists are kept under
// one key per level type, so a level of one type does not overwrite the progress of another. A
// restored level logs no start event, since it is the same level going on.
void PropsController::StartLevel(Level level, float spawnProximity) {
    _spawnProximity = spawnProximity;
    _levelData = level;
    _hasLevel = true;
    DestroyAllProps();
    _remainingProps.clear();
    _remainingPropsIds.clear();
    _allMatchedReported = false;
    std::string type = eng::EnumName(level.levelType);
    _allPropsKey = _allPropsKeyPrefix + type;
    _remainingPropsKey = _remainingPropsKeyPrefix + type;
    if (_propsState.HasPropsData(_allPropsKey)) {
        CacheAssignedProps();
    } else {
        CacheRandomProps();
        Analytics::GAManager::LogLevelStartEvent();
    }
    // Starts while templates may still be loading; SpawnProps does the waiting.
    StartSpawn();
}

// The tutorial comes before the themed type, and the themed type before the unlocked pack. An
// empty list is possible and is reported by PopulateProps.
std::vector<PropTemplate> PropsController::GetPropsList() {
    if (_tutorialPropHandler && _tutorialPropHandler->IsTutorialActive())
        return _tutorialPropHandler->GetTutorialProps();
    if (_levelData.propType != ::PropType::Simple)
        return _specialPropPack ? _specialPropPack->GetSpecialProps(_levelData.propType) : std::vector<PropTemplate>{};
    return _unlockedPack ? _unlockedPack->AllProps() : std::vector<PropTemplate>{};
}

// Fills the level from the most specific source to the most general: last purchased, bought props,
// unlocked, then the general list for whatever is left. With 10 kinds to find and sources of 2, 1
// and 4, the general list supplies 3. Only Normal levels use the first three sources.
void PropsController::CacheRandomProps() {
    std::vector<PropTemplate> general = GetPropsList();
    std::vector<PropTemplate> last, unlocked, purchased;
    if (_levelData.levelType == ::LevelType::Normal && _unlockedPack) {
        last = _unlockedPack->GetLastPurchasedProps();
        unlocked = _unlockedPack->UnlockedProps();
        purchased = GetPurchasedProps();
    }
    _loadingProps = true;
    _chosenKinds.clear();
    // One count for the batch itself, so that templates answering at once cannot finish the choice early.
    _pendingLoads = 1;
    int taken = 0;
    if (!last.empty()) taken += PopulateProps(std::move(last), taken, false);
    taken += PopulateProps(std::move(purchased), taken, false);
    taken += PopulateProps(std::move(unlocked), taken, false);
    PopulateProps(std::move(general), taken, true);
    if (_unlockedPack) _unlockedPack->NewPropsSpawned();
    // Takes back the batch's own count. If all templates have answered already, this call finishes
    // the choice.
    LoadAnswered(_generation);
}

// Keeps a random part of the bought props, about half on average and anything from none to all.
// Dropping from the front of a shuffled list makes the choice of what is dropped random. The
// caller must have checked _unlockedPack.
std::vector<PropTemplate> PropsController::GetPurchasedProps() {
    std::vector<PropTemplate> copy = _unlockedPack->GetPurchasedByRvProps();
    ListExtensions::Shuffle(copy);
    // The number of draws is fixed beforehand because the list shrinks inside the loop.
    size_t draws = copy.size();
    for (size_t i = 0; i < draws; ++i)
        if (eng::Random::Value() >= 0.5f && !copy.empty()) copy.erase(copy.begin());
    return copy;
}

// Picks kinds at random without putting them back, and returns how many it took. `start` is the
// number of kinds already chosen: with 10 wanted and start 7 there is room for 3, so a source of 5
// gives 3. The final call fills all the room, however short its source is.
int PropsController::PopulateProps(std::vector<PropTemplate> source, int start, bool isFinalSpawn) {
    int room = std::max(0, _levelData.objectsCount - start);
    int count = isFinalSpawn ? room : std::clamp(static_cast<int>(source.size()), 0, room);
    for (int i = 0; i < count; ++i) {
        if (source.empty()) {
            eng::log::Error("no prop templates to fill the level with");
            return i;
        }
        int index = eng::Random::Range(0, static_cast<int>(source.size()));
        PropTemplate chosen = source[static_cast<size_t>(index)];
        source.erase(source.begin() + index);
        // A level that needs more kinds than the source holds repeats kinds.
        if (source.empty()) source = GetPropsList();
        RequestTemplate(std::move(chosen), _generation);
    }
    return count;
}

// Counts the load before asking for it, because the answer may come within the call.
void PropsController::RequestTemplate(PropTemplate t, int generation) {
    ++_pendingLoads;
    t.LoadAsset([self = eng::Handle<PropsController>(this), generation,
                 path = t.ResourceFilePath()](std::shared_ptr<eng::Template> loaded) {
        // An answer for a destroyed controller or an earlier deal is dropped; its copies would
        // otherwise land in the level now in play.
        if (!self || self->_generation != generation) return;
        if (loaded)
            self->CreateCopies(*loaded);
        else
            eng::log::Error("the prop template '{}' is missing", path);
        // A missing template is counted as answered too, or _loadingProps would stay set and the
        // spawn routine would wait forever.
        self->LoadAnswered(generation);
    });
}

void PropsController::LoadAnswered(int generation) {
    // The generation is tested before the count goes down, so an outdated answer cannot use up a
    // load of the current deal.
    if (_generation != generation || --_pendingLoads > 0) return;
    if (_restoring)
        RestoreDone(generation);
    else
        RandomLoadDone();
}

// Makes one full set of a kind, parked under the waiting node. The copies go into _allProps next
// to each other, and ResetRemainingProps relies on these runs. A kind drawn twice gets two runs
// here but a single, longer list in the book.
void PropsController::CreateCopies(const eng::Template& t) {
    int id = -1;
    for (int i = 0; i < PropsToMatch(); ++i) {
        Prop* copy = ResourcesTemplate<Prop>::InstantiateCopy(t, _waitingProps.Get());
        if (!copy) return;
        id = copy->PropID();
        _allProps.emplace_back(copy);
        AddPropInDict(copy);
    }
    // While restoring, _chosenKinds already holds the saved list and must not grow.
    if (!_restoring) _chosenKinds.push_back(id);
}

// Releases the waiting spawn routine and saves both lists, so that a game closed from here on can
// restore this deal.
void PropsController::RandomLoadDone() {
    _loadingProps = false;
    _propsState.SetPropsData(_allPropsKey, _chosenKinds);
    SetRemainingPropsIds();
    SaveRemainingProps();
}

// ---- restoring a saved level

void PropsController::CacheAssignedProps() {
    // _restoring sends the last load answer to RestoreDone and holds back the win report until the
    // tray is filled again.
    _loadingProps = true;
    _restoring = true;
    std::vector<int> kinds;
    // On failure ReadSaved has already dealt the level again, so there is nothing left to do here.
    if (!ReadSaved(_allPropsKey, kinds)) return;
    // Only Normal levels refuse repeated kinds; the other types may repeat them when their source
    // is short.
    if (_levelData.levelType == ::LevelType::Normal && HasDuplicateEntry(kinds)) {
        ForceReloadNewLevel("a kind is listed twice");
        return;
    }
    if (static_cast<int>(kinds.size()) < _levelData.objectsCount) {
        ForceReloadNewLevel("fewer kinds than the level has");
        return;
    }
    // Extra kinds are cut off: 12 saved kinds for a level of 10 keep the first 10, while 8 have
    // been turned down above.
    kinds.resize(static_cast<size_t>(_levelData.objectsCount));
    // The level's own source first, so that a PropId found there is taken from it.
    std::vector<PropTemplate> candidates = GetPropsList();
    if (_unlockedPack) {
        for (auto list : {_unlockedPack->UnlockedProps(), _unlockedPack->GetPurchasedByRvProps(),
                          _unlockedPack->GetLastPurchasedProps()})
            candidates.insert(candidates.end(), list.begin(), list.end());
    }
    // The whole catalogue comes last, so a saved kind is still found when the level's own sources
    // no longer offer it.
    std::vector<PropTemplate> known = PropTemplateCatalog::KnownTemplates();
    candidates.insert(candidates.end(), known.begin(), known.end());
    PropTemplateCatalog::LoadIds(std::move(candidates),
                                 [self = eng::Handle<PropsController>(this), generation = _generation,
                                  kinds](PropTemplateCatalog::IdMap templates) {
                                     if (self && self->_generation == generation)
                                         self->RestoreKinds(kinds, std::move(templates), generation);
                                 });
}

// Looks up every id before it requests any template, so an unknown kind leads to a new deal with
// no loads of the old one under way.
void PropsController::RestoreKinds(std::vector<int> kinds, PropTemplateCatalog::IdMap templates, int generation) {
    std::vector<PropTemplate> chosen;
    for (int id : kinds) {
        auto found = templates.find(id);
        if (found == templates.end()) {
            ForceReloadNewLevel(fmt::format("no prop template has the PropId {}", id));
            return;
        }
        chosen.push_back(found->second);
    }
    _chosenKinds = kinds;
    // The same extra count as in CacheRandomProps: it keeps answers that come at once from
    // finishing the restore before every kind is requested.
    _pendingLoads = 1;
    for (PropTemplate& t : chosen) RequestTemplate(t, generation);
    LoadAnswered(generation);
}

// Rebuilds the ball from the saved kinds and then sends the tray's props on their way again. The
// ball must come first, because MovePropsToTray takes its props from the book.
void PropsController::RestoreDone(int generation) {
    if (_generation != generation || !_restoring) return;
    std::vector<int> trayKinds = _propInTrayHandler ? _propInTrayHandler->LoadPropsFromTray() : std::vector<int>{};
    if (!LoadRemainingProps(trayKinds)) return;
    _propsState.SetPropsData(_allPropsKey, _chosenKinds);
    _loadingProps = false;
    MovePropsToTray(trayKinds);
    // Cleared only after the tray is filled: the selections above may empty the ball, and that
    // must not report the win from here.
    _restoring = false;
    // The id list is rebuilt from the book as the tray left it, and the save below stores this
    // final state over those made during the selections.
    SetRemainingPropsIds();
    SaveRemainingProps();
}

// False means that the level has already been dealt again, so the caller must return without
// touching the new state.
bool PropsController::ReadSaved(const std::string& key, std::vector<int>& list) {
    try {
        list = _propsState.GetPropsData(key);
        return true;
    } catch (const std::exception& e) {
        // A damaged save must not stop the level from starting: it is dealt again.
        ForceReloadNewLevel(e.what());
        return false;
    }
}

// Cuts the book, which holds every kind after loading, down to the kinds still in play. With kinds
// 4, 7 and 9, a saved list {7} and a tray {9, 9}, kinds 7 and 9 return and 4 stays out as
// finished. At three to a set, MovePropsToTray then takes two of kind 9 and one stays in the ball.
bool PropsController::LoadRemainingProps(const std::vector<int>& trayKinds) {
    std::vector<int> saved;
    if (!ReadSaved(_remainingPropsKey, saved)) return false;
    std::vector<std::pair<int, PropList>> all = std::move(_remainingProps);
    _remainingProps.clear();
    // Moves a kind with all its props back into the book; false when it is unknown or already
    // taken.
    auto take = [&](int id) {
        auto it = std::find_if(all.begin(), all.end(), [id](const auto& kind) { return kind.first == id; });
        if (it == all.end()) return false;
        _remainingProps.push_back(std::move(*it));
        all.erase(it);
        return true;
    };
    for (int id : saved) {
        // A kind drawn twice has one entry in the book, so its id is taken only once.
        if (FindKind(id)) continue;
        if (!take(id)) {
            ForceReloadNewLevel(fmt::format("the remaining kind {} is not among the level's kinds", id));
            return false;
        }
    }
    // A kind that left the ball but is only partly in the saved tray had a prop in flight: that prop comes back
    // into the ball, so that the kind still adds up to a full set.
    for (int id : trayKinds)
        if (!FindKind(id)) take(id);
    return true;
}

// Takes the first prop of the kind for each tray entry. PropSelected removes it from the list, so
// the next entry with the same id gets the next copy.
void PropsController::MovePropsToTray(const std::vector<int>& trayKinds) {
    for (int id : trayKinds) {
        PropList* list = FindKind(id);
        if (!list || list->empty()) {
            eng::log::Error("the saved tray holds more props of kind {} than the level has", id);
            return;
        }
        Prop* prop = list->front().Get();
        if (!prop) return;
        // The copy is still parked under the inactive node; it must be placed in the scene before
        // it can fly to the tray.
        InitializeProp(prop);
        PropSelected(prop);
    }
}

// Gives up the saved level and draws a new one of the same type. The props and both saved lists go
// first, so the new deal starts from an empty book and a new generation. Unlike StartLevel, it
// logs no start event.
void PropsController::ForceReloadNewLevel(const std::string& reason) {
    eng::log::Warning("the saved props of this level cannot be used ({}); the level is dealt again", reason);
    StopRoutine(_spawnCR);
    _remainingProps.clear();
    DestroyAllProps();
    ClearPropsState();
    _restoring = false;
    CacheRandomProps();
    StartSpawn();
}

// True only when both lists are saved and the remaining one is empty. A missing list means no
// level was saved, which is different from an emptied ball.
bool PropsController::IsBallEmptied(LevelType levelType) const {
    std::string type = eng::EnumName(levelType);
    std::string remaining = _remainingPropsKeyPrefix + type;
    if (!_propsState.HasPropsData(_allPropsKeyPrefix + type) || !_propsState.HasPropsData(remaining)) return false;
    try {
        return _propsState.GetPropsData(remaining).empty();
    } catch (const std::exception&) {
        return false;  // a damaged list is no win; the level is dealt again when it starts
    }
}

// ---- spawning

void PropsController::StartSpawn() {
    // A new deal inside CacheAssignedProps has started a spawn before StartLevel asks for its own;
    // stopping the first leaves a single routine at work.
    StopRoutine(_spawnCR);
    _spawnCR = StartRoutine(SpawnProps(_generation));
}

// Waits for the kinds, then brings the props out over several frames. After a wait, the generation
// is compared before shared state is used, because the level may have been replaced meanwhile.
eng::Routine PropsController::SpawnProps(int generation) {
    while (_loadingProps) {
        co_await eng::NextFrame();
        if (_generation != generation) co_return;
    }
    _hintOutlinedPropID = -1;
    // The time spent loading must not count towards the next timed hint.
    if (_smartBoostTimedHint) _smartBoostTimedHint->SetTimeOfLastTimedHint(static_cast<float>(eng::Time::Elapsed()));
    if (_remainingProps.empty()) {
        // A saved level whose ball was emptied is won now rather than dealt again. (A level with no props at
        // all has found no templates, which is logged, and is not a win.)
        if (!_allProps.empty()) AllPropsMatched();
        co_return;
    }
    std::vector<Prop*> props;
    for (auto& [id, list] : _remainingProps)
        for (auto& p : list)
            if (p) props.push_back(p.Get());
    ShufflePropsBasedOnProximity(props);
    SoundsController::PlaySound(SoundType::PropSpawnBG);
    // Handles rather than pointers, since a prop may be destroyed between two frames.
    std::vector<eng::Handle<Prop>> handles(props.begin(), props.end());
    for (size_t i = 0; i < handles.size(); ++i) {
        if (_generation != generation) co_return;
        // A prop picked or removed while the others still come out stays where it is.
        if (Prop* prop = handles[i].Get()) {
            const PropList* list = FindKind(prop->PropID());
            if (list && std::find(list->begin(), list->end(), handles[i]) != list->end()) InitializeProp(prop);
        }
        // One prop in the first frame, two in every later one.
        if (i % 2 == 0) co_await eng::NextFrame();
    }
    // Longer than the 0.5 s a prop takes to grow, so the tutorial begins when the last one has its
    // full size.
    co_await eng::Seconds(kSpawningCompleteDelay);
    if (_generation == generation && _tutorialPropHandler) _tutorialPropHandler->PropsSpawningComplete();
}

// Leaves the first kinds grouped, as they stand in the book, and shuffles the rest behind them.
// Proximity 0.5 with 10 kinds of three keeps 5 * 3 = 15 props in order and mixes the others. The
// kinds are counted from the full level, so a resumed level with only 12 props left keeps them all
// in order, thanks to the clamp.
void PropsController::ShufflePropsBasedOnProximity(std::vector<Prop*>& props) {
    if (_spawnProximity == 1) return;
    int kinds = static_cast<int>(std::nearbyint(_spawnProximity * static_cast<float>(_levelData.objectsCount)));
    int keep = std::clamp(kinds * PropsToMatch(), 0, static_cast<int>(props.size()));
    std::vector<Prop*> rest(props.begin() + keep, props.end());
    ListExtensions::Shuffle(rest);
    std::copy(rest.begin(), rest.end(), props.begin() + keep);
}

// Used for the first spawn and for tray props; the push towards the camera is left to the shuffle.
void PropsController::InitializeProp(Prop* prop) {
    eng::Node* container = _propsRefs && _propsRefs->PropsContainer ? _propsRefs->PropsContainer.Get() : &GetNode();
    eng::Camera* camera = _propsRefs ? _propsRefs->Camera.Get() : nullptr;
    prop->Initialize(container, this, _normalizationFactor, kGrowDuration, camera, false);
}

// Deals the same copies again without loading anything, by refilling the book from _allProps. The
// generation stays the same here, so running actions and the old spawn routine are stopped
// directly.
void PropsController::ReloadProps(float proximity) {
    StopActions();
    _spawnProximity = proximity;
    _remainingProps.clear();
    _allMatchedReported = false;
    for (auto& p : _allProps)
        if (p) AddPropInDict(p.Get());
    SetRemainingPropsIds();
    SaveRemainingProps();
    StartSpawn();
}

// Hides the props but leaves the book and the saved lists as they are.
void PropsController::ResetAllProps() {
    StopActions();
    for (auto& p : _allProps)
        if (p) p->HideProp();
}

// Saves the level as if nothing had been picked, so its next start brings back every kind. The
// book itself is not refilled.
void PropsController::ResetRemainingProps() {
    StopActions();
    _remainingPropsIds.clear();
    // CreateCopies stores each kind as a run, so one prop per run names it: at three to a set
    // these are entries 0, 3, 6 and so on.
    for (size_t i = 0; i < _allProps.size(); i += static_cast<size_t>(PropsToMatch()))
        if (_allProps[i]) _remainingPropsIds.push_back(_allProps[i]->PropID());
    SaveRemainingProps();
}

void PropsController::ClearProps() {
    DestroyAllProps();
    _remainingProps.clear();
    _remainingPropsIds.clear();
    // The win is in: the level must not come back.
    ClearPropsState();
}

// Unlike ClearProps, this leaves the saved lists in place, so the level can still be restored.
void PropsController::ClearPropsToLoadNewLevel() {
    DestroyAllProps();
    _remainingProps.clear();
    _remainingPropsIds.clear();
}

void PropsController::ForceClearState(const std::string& key) {
    // Only the named type's keys go; the level in play keeps saving under its own.
    _propsState.ClearPropsData(_allPropsKeyPrefix + key);
    _propsState.ClearPropsData(_remainingPropsKeyPrefix + key);
}

// Ends the current deal. Raising the generation makes pending loads and waiting routines drop out
// when they resume. The book is not cleared here, so each caller does that itself.
void PropsController::DestroyAllProps() {
    StopActions();
    // Must come before the props are destroyed: a trail in use is a child of its prop and would go
    // with it.
    _propTrail.ResetTrails();
    ++_generation;
    _pendingLoads = 0;
    _loadingProps = false;
    _restoring = false;
    for (auto& p : _allProps)
        if (p) eng::Node::Destroy(&p->GetNode());
    _allProps.clear();
}

void PropsController::ClearPropsState() {
    _propsState.ClearPropsData(_allPropsKey);
    _propsState.ClearPropsData(_remainingPropsKey);
}

// ---- play

void PropsController::PropSelected(Prop* propItem) {
    if (!propItem) return;
    const int id = propItem->PropID();
    PropList* list = FindKind(id);
    auto it = list ? std::find(list->begin(), list->end(), eng::Handle<Prop>(propItem)) : PropList::iterator{};
    // Only a prop that is in the ball can leave it; a second pick of the same prop must not reach the tray.
    if (!list || it == list->end()) return;
    // A pick of another kind ends the hint; a pick of the hinted kind leaves the outline on its
    // remaining props.
    if (_hintOutlinedPropID != -1 && _hintOutlinedPropID != id) DeactivateTimedHint();
    propItem->HideOutline();
    if (!_propInTrayHandler || !_propInTrayHandler->MovePropToTray(propItem)) return;
    // The tray may have called back into the ball meanwhile: look the prop up again.
    list = FindKind(id);
    if (list) std::erase(*list, eng::Handle<Prop>(propItem));
    // An empty list must not stay behind, because the win is recognised by a book without kinds.
    if (list && list->empty()) EraseKind(id);
    if (_tutorialPropHandler) _tutorialPropHandler->PropSelected();
    SaveRemainingProps();
    if (_remainingProps.empty()) AllPropsMatched();
}

void PropsController::AllPropsMatched() {
    // Restoring a saved tray may empty the ball; the spawn routine reports that once loading is over.
    if (_restoring || _allMatchedReported) return;
    _allMatchedReported = true;
    if (_tutorialPropHandler) _tutorialPropHandler->CompleteTutorial();
    // The saved kinds stay, with nothing left in the ball, until the level is complete (ClearProps): a game
    // closed during the win sequence is won at the next start.
    if (_allPropsMatchedHandler) _allPropsMatchedHandler->AllPropsMatched();
}

// Wins the level at once. The empty list is saved before the report, so a game closed during the
// win sequence finds the ball emptied at its next start. With no props dealt there is nothing to
// skip.
void PropsController::SkipLevel() {
    if (_allProps.empty()) return;
    DeactivateTimedHint();
    _remainingProps.clear();
    _remainingPropsIds.clear();
    SaveRemainingProps();
    AllPropsMatched();
}

// ---- booster and power-up actions

int PropsController::RandomKind() const {
    if (_remainingProps.empty()) return -1;
    return _remainingProps[static_cast<size_t>(eng::Random::Range(0, RemainingProps()))].first;
}

// Picks among the kinds whose next set can be completed within the free slots; -1 when there is
// none.
int PropsController::RandomKindThatFits() const {
    std::vector<int> fitting;
    const int free = _propInTrayHandler ? _propInTrayHandler->FreeSlots() : 0;
    for (auto& [id, list] : _remainingProps) {
        // Leaves between 1 and a full set. At three to a set, 5 props need 2 and 6 need 3; a plain
        // remainder would give 0 for the 6.
        int needed = static_cast<int>(list.size());
        while (needed > PropsToMatch()) needed -= PropsToMatch();
        if (needed <= free) fitting.push_back(id);
    }
    if (fitting.empty()) return -1;
    return fitting[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(fitting.size())))];
}

void PropsController::StartAction(eng::Routine routine) {
    // Finished routines are dropped here, so the list does not grow with each booster used.
    std::erase_if(_actionCRs, [](const eng::RoutineHandle& h) { return !h.IsRunning(); });
    _actionCRs.push_back(StartRoutine(std::move(routine)));
}

// Holds are counted because actions can overlap: only the first one blocks the input, and only the
// last release frees it.
void PropsController::HoldInput() {
    if (_inputBlocks++ == 0) EventManager::DoFireSetGameplayInputBlockerEvent(true);
}

void PropsController::ReleaseInput() {
    // Keeps the count from going below zero, which would make the next hold miss its event.
    if (_inputBlocks == 0) return;
    // An action that emptied the ball leaves the input to the win, which holds it until its screen opens.
    if (--_inputBlocks == 0 && !_allMatchedReported) EventManager::DoFireSetGameplayInputBlockerEvent(false);
}

// A stopped routine never reaches its own clean-up, so the flags it set and the input it held are
// put back here. Without this the magnet flag or the input block could outlive the level.
void PropsController::StopActions() {
    for (auto& h : _actionCRs) StopRoutine(h);
    _actionCRs.clear();
    _isMagnetActive = false;
    _canUseShuffleBoost = true;
    if (_inputBlocks > 0) {
        _inputBlocks = 0;
        EventManager::DoFireSetGameplayInputBlockerEvent(false);
    }
}

// Sends props of one kind until the next set is complete: with 5 in the ball, 2 go. True means
// that the kind was in the ball, not that the tray accepted every prop.
bool PropsController::AutoSelectObjectById(int propToMatch, PropSelectionType propSelectionType,
                                           PropTrailType propTrailType) {
    const int c = PropsInBall(propToMatch);
    if (c == 0) {
        eng::log::Error("no prop of kind {} left in the ball to send", propToMatch);
        return false;
    }
    int n = c;
    while (n > PropsToMatch()) n -= PropsToMatch();
    for (int i = 0; i < n; ++i) {
        // Looked up again each time, because PropSelected may have removed the kind or moved the
        // lists.
        PropList* list = FindKind(propToMatch);
        if (!list || list->empty() || !list->front()) break;
        Prop* prop = list->front().Get();
        _propTrail.AssignTrail(&prop->GetNode(), propTrailType);
        // Set before the selection, since the tray chooses the placement by this type.
        prop->SetPropSelectionType(propSelectionType);
        const size_t before = list->size();
        PropSelected(prop);
        // A refused move leaves the prop first in the ball; the kind is not pushed again.
        list = FindKind(propToMatch);
        if (list && list->size() == before) break;
    }
    return true;
}

void PropsController::GiveHint() {
    if (_isMagnetActive || !_hasLevel) return;
    StartAction(
        AutoMatchCR(Configs::Zandrill().PropsToMoveByHint, PropSelectionType::Hint, PropTrailType::Hint, _generation));
}

void PropsController::ApplyPropellar(int value) {
    if (_isMagnetActive || !_hasLevel) return;
    StartAction(AutoMatchCR(value, PropSelectionType::Hint, PropTrailType::Hint, _generation));
}

void PropsController::ApplyDiscoBall(int value) {
    if (_isMagnetActive || !_hasLevel) return;
    StartAction(AutoMatchCR(value, PropSelectionType::DiscoBall, PropTrailType::DiscoBall, _generation));
}

// Sends up to `propsToMatch` kinds, one after the other, with input held. Every way out of the
// loop by break still reaches ReleaseInput.
eng::Routine PropsController::AutoMatchCR(int propsToMatch, PropSelectionType propSelectionType,
                                          PropTrailType propTrailType, int generation) {
    HoldInput();
    const ZandrillGameConfig& config = Configs::Zandrill();
    // Covers the flight and the merge of one set plus a tenth of a second, so the next turn sees
    // the tray after the merge.
    const float T = config.PropMoveTime + config.PropsMergeTime + 0.1f;
    for (int i = 0; i < propsToMatch; ++i) {
        // The shuffle's props are out of the ball for a moment; they are sent once they are back.
        while (!_canUseShuffleBoost) {
            co_await eng::NextFrame();
            // No release is needed here: the generation changes only in DestroyAllProps, whose
            // StopActions has already freed the input.
            if (_generation != generation) co_return;
        }
        if (_remainingProps.empty()) break;
        if (propSelectionType != PropSelectionType::DiscoBall &&
            (!_propInTrayHandler || !_propInTrayHandler->CanGiveHint()))
            break;
        int kind = -1;
        // The kind the tray is waiting for comes first, as it completes a set already begun.
        if (_propInTrayHandler && !_propInTrayHandler->IsTrayEmpty()) kind = _propInTrayHandler->GetItemIDForHint();
        // The tray's waiting kind may have no prop left in the ball (all are flying in): another kind that fits
        // the wells left will do. The disco ball's props go to the top wells and fit anyway.
        if (kind == -1 || PropsInBall(kind) == 0)
            kind = propSelectionType == PropSelectionType::DiscoBall ? RandomKind() : RandomKindThatFits();
        if (kind == -1) break;
        AutoSelectObjectById(kind, propSelectionType, propTrailType);
        co_await eng::Seconds(T);
        if (_generation != generation) co_return;
    }
    ReleaseInput();
}

void PropsController::ApplyForceOnAllProps() {
    // Props still parked under the waiting node are inactive and are left out.
    for (auto& [id, list] : _remainingProps)
        for (auto& p : list)
            if (p && p->GetNode().ActiveInHierarchy()) p->ApplyForce({0, 0, 0});
}

void PropsController::ApplyMagnet() {
    if (_isMagnetActive || !_hasLevel || !_propInTrayHandler || !_propInTrayHandler->TrayHasSpaceToAutoAdd()) return;
    // Set before the routine starts, so that a second magnet, a hint or the UFO is refused during
    // the opening delay as well.
    _isMagnetActive = true;
    StartAction(MagnetCR(_generation));
}

// Pulls kinds into the tray one by one, after an opening delay of 1.2 s split in two so that a
// level change is noticed halfway.
eng::Routine PropsController::MagnetCR(int generation) {
    HoldInput();
    co_await eng::Seconds(0.6f);
    if (_generation != generation) co_return;
    co_await eng::Seconds(0.6f);
    if (_generation != generation) co_return;
    // No more turns than there are kinds in the ball.
    const int n = std::min(RemainingProps(), Configs::Zandrill().PropsToMoveByMagnet);
    for (int i = 0; i < n; ++i) {
        while (!_canUseShuffleBoost) {
            co_await eng::NextFrame();
            if (_generation != generation) co_return;
        }
        // A resumed level may hold props in the tray: only a kind whose props in the ball fit the wells left
        // is pulled, so the row never overflows and no kind is left half sent.
        const int kind = RandomKindThatFits();
        if (kind == -1) break;
        AutoSelectObjectById(kind, PropSelectionType::Magnet, PropTrailType::Magnet);
        co_await eng::Seconds(0.6f);
        if (_generation != generation) co_return;
    }
    ReleaseInput();
    // Also reached when no kind fits; otherwise the other boosters would stay refused.
    _isMagnetActive = false;
}

void PropsController::ShuffleProps() {
    if (!_hasLevel || !_canUseShuffleBoost) return;
    // Refuses a second shuffle and also makes the hint, magnet and UFO routines wait, since the
    // props are hidden for a while.
    _canUseShuffleBoost = false;
    StartAction(ShuffleCR(_generation));
}

// Shrinks the props in the ball into its centre, then lets them grow again in a new order. Kinds
// that also lie in the tray come out first and are pushed towards the camera, which makes them
// easier to find.
eng::Routine PropsController::ShuffleCR(int generation) {
    std::vector<eng::Handle<Prop>> props;
    for (auto& [id, list] : _remainingProps)
        for (auto& p : list)
            if (p) props.push_back(p);
    for (auto& p : props) p->ScaleDownToOrigin(0.15f);
    co_await eng::Seconds(0.15f);
    if (_generation != generation) co_return;
    ListExtensions::Shuffle(props);
    const std::vector<int> inTray = _propInTrayHandler ? _propInTrayHandler->GetPropsFromTray() : std::vector<int>{};
    // Being stable, the partition keeps the random order within both groups.
    std::stable_partition(props.begin(), props.end(), [&inTray](const eng::Handle<Prop>& p) {
        return p && std::find(inTray.begin(), inTray.end(), p->PropID()) != inTray.end();
    });
    // Marks where the favoured group ends. If the tray holds one prop of kind 7 and two are left
    // in the ball, front is 2 and the props at 0 and 1 get the push.
    const size_t front = static_cast<size_t>(std::count_if(props.begin(), props.end(), [&inTray](const auto& p) {
        return p && std::find(inTray.begin(), inTray.end(), p->PropID()) != inTray.end();
    }));
    eng::Node* container = _propsRefs && _propsRefs->PropsContainer ? _propsRefs->PropsContainer.Get() : &GetNode();
    eng::Camera* camera = _propsRefs ? _propsRefs->Camera.Get() : nullptr;
    for (size_t i = 0; i < props.size(); ++i) {
        // A prop that left the ball meanwhile (a bomb on the tray sends props back, a pick) stays where it is.
        if (Prop* prop = props[i].Get()) {
            const PropList* list = FindKind(prop->PropID());
            if (list && std::find(list->begin(), list->end(), props[i]) != list->end())
                prop->Initialize(container, this, _normalizationFactor, 0.15f, camera, i < front);
        }
        // One prop comes out in the first frame and up to four in each later one.
        if (i % 4 == 0) {
            co_await eng::NextFrame();
            if (_generation != generation) co_return;
        }
    }
    // Waits until the last prop has grown back before other boosters may act.
    co_await eng::Seconds(0.15f);
    if (_generation != generation) co_return;
    _canUseShuffleBoost = true;
}

void PropsController::ApplyUfo(int propsToRemove, eng::Vector3 targetPosition) {
    if (_isMagnetActive || !_hasLevel) return;
    StartAction(ApplyUfoCR(propsToRemove, targetPosition, _generation));
}

// Removes whole kinds from the ball, one per turn, without using the tray. Input is not held, so
// picks go on during the flights and the list of whole kinds is worked out afresh each turn.
eng::Routine PropsController::ApplyUfoCR(int propsToRemove, eng::Vector3 targetPosition, int generation) {
    for (int i = 0; i < propsToRemove; ++i) {
        while (!_canUseShuffleBoost) {
            co_await eng::NextFrame();
            if (_generation != generation) co_return;
        }
        // Only a kind that is whole in the ball goes: one with props in the tray would be left unmatched there.
        std::vector<int> whole;
        for (auto& [id, list] : _remainingProps)
            if (static_cast<int>(list.size()) >= PropsToMatch() &&
                (!_propInTrayHandler || std::ranges::count(_propInTrayHandler->GetPropsFromTray(), id) == 0))
                whole.push_back(id);
        if (whole.empty()) break;
        const int kind = whole[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(whole.size())))];
        // The kind leaves the books before it flies, so that nothing else picks one of its props on the way.
        std::vector<eng::Handle<Prop>> flying;
        // A copy is needed, because EraseKind destroys the list while the props are still to be
        // flown.
        if (PropList* list = FindKind(kind)) flying = *list;
        // Must come before EraseKind: the outlined props are found through the book.
        if (_hintOutlinedPropID == kind) DeactivateTimedHint();
        EraseKind(kind);
        SaveRemainingProps();
        for (auto& p : flying) {
            if (!p) continue;
            _propTrail.AssignTrail(&p->GetNode(), PropTrailType::Hint);
            p->MovePropToUfo(targetPosition);
            co_await eng::Seconds(0.1f);
            if (_generation != generation) co_return;
        }
        if (_remainingProps.empty()) {
            // The win ends the routine here, so the header event after the loop is sent only while
            // kinds remain.
            AllPropsMatched();
            co_return;
        }
        co_await eng::Seconds(Configs::Zandrill().PropUfoMoveTime);
        if (_generation != generation) co_return;
    }
    EventManager::DoFireSetGameplayHeaderPositionEvent(true);
    SaveRemainingProps();
}

// Puts a prop that left the tray back into the book before its flight, so it counts as part of the
// ball at once. While the kind is still in the book its id is already saved, and only a returning
// kind needs a save.
void PropsController::MovePropBackInOrb(Prop* prop, int index) {
    if (!prop) return;
    if (PropList* list = FindKind(prop->PropID())) {
        list->emplace_back(prop);
    } else {
        // Every other prop of the kind is in the tray: the kind is back in the ball with this one.
        _remainingProps.emplace_back(prop->PropID(), PropList{eng::Handle<Prop>(prop)});
        SetRemainingPropsIds();
        SaveRemainingProps();
    }
    eng::Node* container = _propsRefs && _propsRefs->PropsContainer ? _propsRefs->PropsContainer.Get() : &GetNode();
    prop->MovePropToOrb(container, index);
    _propTrail.AssignTrail(&prop->GetNode(), PropTrailType::TrayClear);
}

void PropsController::PropsMerged() { DeactivateTimedHint(); }

// Takes a whole kind out of the ball without the tray. The hint is ended first, while its props
// can still be found in the book.
void PropsController::RemoveProp(int propId) {
    DeactivateTimedHint();
    PropList* list = FindKind(propId);
    if (!list) return;
    for (auto& p : *list)
        if (p) p->HideProp();
    EraseKind(propId);
    SaveRemainingProps();
    if (_remainingProps.empty()) AllPropsMatched();
}

// Outlines one kind at a time: the one the tray is waiting for, or a random one when the tray is
// empty.
void PropsController::GiveTimedHint() {
    if (_hintOutlinedPropID != -1 || !_propInTrayHandler || !_propInTrayHandler->CanGiveHint()) return;
    int kind;
    if (!_propInTrayHandler->GetPropsFromTray().empty()) {
        kind = _propInTrayHandler->GetItemIDForHint();
    } else {
        if (_remainingProps.empty()) return;
        kind = _remainingProps[static_cast<size_t>(eng::Random::Range(0, RemainingProps()))].first;
    }
    _hintOutlinedPropID = kind;
    PropList* list = FindKind(kind);
    if (!list || list->empty()) {
        // The kind may have no prop left in the ball; resetting the id lets a later call try
        // again.
        _hintOutlinedPropID = -1;
        return;
    }
    for (auto& p : *list)
        if (p) p->ShowOutline();
}

// Restarts the hint clock even when nothing is outlined, so a merge also delays the next hint.
void PropsController::DeactivateTimedHint() {
    if (_hintOutlinedPropID != -1)
        if (PropList* list = FindKind(_hintOutlinedPropID))
            for (auto& p : *list)
                if (p) p->HideOutline();
    _hintOutlinedPropID = -1;
    if (_smartBoostTimedHint) _smartBoostTimedHint->SetTimeOfLastTimedHint(static_cast<float>(eng::Time::Elapsed()));
}

// Outlines the kind closest to being finished, removes the outline from the others, and returns
// where its first prop is. The zero vector stands for no prop.
eng::Vector3 PropsController::SetTutorialProp() {
    if (_remainingProps.empty()) {
        for (auto& p : _allProps)
            if (p) p->ForceHideOutline();
        return {0, 0, 0};
    }
    if (RemainingProps() <= 2 && _tutorialPropHandler) _tutorialPropHandler->PropsMerged();
    // The last kind, in map order, with the fewest props in the ball.
    int bound = PropsToMatch(), chosen = 0;
    for (auto& [id, list] : _remainingProps) {
        // The bound starts at a full set, so larger groups are passed over. Counts of 3, 2 and 2
        // at three to a set choose the third kind, because a tie goes to the later one.
        if (static_cast<int>(list.size()) <= bound) {
            chosen = id;
            bound = static_cast<int>(list.size());
        }
    }
    for (auto& [id, list] : _remainingProps) {
        for (auto& p : list) {
            if (!p) continue;
            if (id == chosen)
                p->ShowOutline();
            else
                p->ForceHideOutline();
        }
    }
    const PropList* list = FindKind(chosen);
    return list && !list->empty() && list->front() ? list->front()->PropPosition() : eng::Vector3{0, 0, 0};
}

// ---- bookkeeping

void PropsController::SaveRemainingProps() { _propsState.SetPropsData(_remainingPropsKey, _remainingPropsIds); }

// Needed after the book was refilled or a kind was added; removals through EraseKind keep the ids
// in step by themselves.
void PropsController::SetRemainingPropsIds() {
    _remainingPropsIds.clear();
    for (auto& kind : _remainingProps) _remainingPropsIds.push_back(kind.first);
}

// Kinds keep the order in which they were first added, which the saved list and the grouping at
// spawn follow.
void PropsController::AddPropInDict(Prop* prop) {
    if (PropList* list = FindKind(prop->PropID()))
        list->emplace_back(prop);
    else
        _remainingProps.emplace_back(prop->PropID(), PropList{eng::Handle<Prop>(prop)});
}

// Null when the kind has no prop in the ball. The pointer leads into a vector, so it is no longer
// valid once a kind is added or erased.
PropsController::PropList* PropsController::FindKind(int propId) {
    for (auto& kind : _remainingProps)
        if (kind.first == propId) return &kind.second;
    return nullptr;
}

const PropsController::PropList* PropsController::FindKind(int propId) const {
    for (auto& kind : _remainingProps)
        if (kind.first == propId) return &kind.second;
    return nullptr;
}

// Removes the kind from the book and from the saved ids together, but does not store them; the
// callers save afterwards.
void PropsController::EraseKind(int propId) {
    std::erase_if(_remainingProps, [propId](const auto& kind) { return kind.first == propId; });
    std::erase(_remainingPropsIds, propId);
}

}  // namespace Pellun::Casual::Quorrel
