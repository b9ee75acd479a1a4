/*
 * Builds the pool of prop templates from the saved pack index and keeps it growing while the game
 * runs. A win saves the unlock through UpdatePackUnlockProgress but leaves the pack in progress in
 * place, so CheckForPackUnlock can still show it as full. NewPackUnlocked then sets its props
 * aside and starts the next pack, and NewPropsSpawned finally adds them to the pool. The saved
 * index is both the number of packs in the pool at loading and the entry of the pack in progress.
 */
#include "match/packs/props_pack_controller.h"

#include <algorithm>

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Events::Bind;

namespace {
const std::vector<PropsPackData>& Packs() {
    return PellunKit::Configurations::Configs::ZandrillGameConfigs->PropsPacksData;
}
int CurrentLevel() { return EventManager::DoFireGetCurrentLevelEvent(); }

// Players from before the saved pack index was kept are placed at this pack once they are this far.
constexpr int kVeteranLevel = 136;
constexpr int kVeteranPackIndex = 19;

// The number before the first '-' of a template's file name ("12-robot" is 12).
int FileNumber(const PropTemplate& t) {
    std::string_view name = t.FileName().empty() ? std::string_view(t.ResourceFilePath()) : t.FileName();
    // Folders are removed first, so a '-' in a folder name cannot end the number early:
    // "set-a/12-robot" still gives 12.
    if (size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    return Utility::ToInt(name.substr(0, name.find('-')));
}
}  // namespace

// The saved index must be placed before LoadPropsPacks reads it. A second call rebuilds the pool
// but does not subscribe again.
void PropsPackController::Initialize() {
    _allProps.clear();
    _unlockedProps.clear();
    InitializePropsUnlocking();
    LoadPropsPacks();
    if (_subscribed) return;
    _subscribed = true;
    EventManager::OnCheckForPackUnlock += Bind(this, &PropsPackController::CheckForPackUnlock);
    EventManager::OnGetCurrentPropPack += Bind(this, &PropsPackController::GetCurrentPropPack);
    _premiumPropsPackController.RegisterEvents();
}

void PropsPackController::OnDestroy() {
    if (!_subscribed) return;
    EventManager::OnCheckForPackUnlock -= Bind(this, &PropsPackController::CheckForPackUnlock);
    EventManager::OnGetCurrentPropPack -= Bind(this, &PropsPackController::GetCurrentPropPack);
    _premiumPropsPackController.UnregisterEvents();
}

void PropsPackController::InitializePropsUnlocking() {
    int level = CurrentLevel();
    // An index other than 1 means progress has already been saved, and it must not be overwritten.
    if (level < 2 || _lastUnlockedPackIndex.GetState(1) != 1) return;
    if (level >= kVeteranLevel) {
        _lastUnlockedPackIndex.SetState(kVeteranPackIndex);
        _lastPackUnlockStartLevel.SetState(level);
        return;
    }
    // Finds the pack whose range holds the level. With LevelsToUnlock of 0, 5 and 10, level 7
    // passes the sums 0 and 5 and stops at 15: index 2 is saved with start level 5, so packs 0 and
    // 1 are in the pool and pack 2 stands at 2 of 10 levels.
    int sum = 0;
    for (size_t i = 0; i < Packs().size(); ++i) {
        sum += Packs()[i].LevelsToUnlock;
        if (level < sum) {
            _lastUnlockedPackIndex.SetState(static_cast<int>(i));
            _lastPackUnlockStartLevel.SetState(sum - Packs()[i].LevelsToUnlock);
            return;
        }
    }
}

void PropsPackController::LoadPropsPacks() {
    _level = CurrentLevel();
    _allProps.clear();
    UpdateCurrentPack();
    // The limit keeps a saved index from reading past a configuration that has fewer packs.
    int unlocked = std::min(_lastUnlockedPackIndex.GetState(1), static_cast<int>(Packs().size()));
    for (int i = 0; i < unlocked; ++i) {
        const auto& props = Packs()[static_cast<size_t>(i)].PropsPrefabs;
        _allProps.insert(_allProps.end(), props.begin(), props.end());
    }
    std::vector<PropTemplate> hidden = _hiddenPropsPackController.LoadHiddenProps(_level);
    _allProps.insert(_allProps.end(), hidden.begin(), hidden.end());
    SortProps();
    _premiumPropsPackController.LoadRvProps();
}

void PropsPackController::UpdateCurrentPack() {
    int index = _lastUnlockedPackIndex.GetState(1);
    int count = static_cast<int>(Packs().size());
    if (index < count && _allPropsPackUnlocked.GetState(false)) {
        // Packs were added since the last one was unlocked: the next one counts from here.
        _allPropsPackUnlocked.SetState(false);
        _lastPackUnlockStartLevel.SetState(CurrentLevel());
    }
    if (count == 0) {
        _currentPack.reset();
        return;
    }
    // Entry 0 is in the pool from the start, so it is used only when it is the sole pack. Past the
    // end the last pack stays on show, marked unlocked: with 4 packs, index 4 gives entry 3.
    int entry = std::clamp(index, std::min(1, count - 1), count - 1);
    _currentPack = std::make_unique<CurrentPropsPackController>(_lastPackUnlockStartLevel.GetState(0),
                                                                Packs()[static_cast<size_t>(entry)], index >= count);
}

void PropsPackController::SortProps() {
    // Kinds are found by PropId, not by position; the order only keeps the pool stable from run to run. A
    // stable sort also copes with gaps or repeats in the numbering, where placing by number would not.
    std::stable_sort(_allProps.begin(), _allProps.end(),
                     [](const PropTemplate& a, const PropTemplate& b) { return FileNumber(a) < FileNumber(b); });
}

std::vector<PropTemplate> PropsPackController::GetPurchasedByRvProps() {
    return _premiumPropsPackController.PurchasedByRvProps;
}

std::vector<PropTemplate> PropsPackController::GetLastPurchasedProps() {
    return _premiumPropsPackController.LastPurchasedProp;
}

// The win has already advanced the saved index, so UpdateCurrentPack selects the following pack.
// The props are copied first because that call replaces the object that owns them.
void PropsPackController::NewPackUnlocked() {
    _unlockedProps.clear();
    if (_currentPack) _unlockedProps = _currentPack->Props();
    UpdateCurrentPack();
    EventManager::DoFireHideViewEvent();
}

// The claimed props join the pool here rather than at the claim, so until this call they can be
// told apart through UnlockedProps. They go at the end, without a new sort.
void PropsPackController::NewPropsSpawned() {
    _allProps.insert(_allProps.end(), _unlockedProps.begin(), _unlockedProps.end());
    _unlockedProps.clear();
    _premiumPropsPackController.ClearLastPurchasedProp();
}

void PropsPackController::UpdatePackUnlockProgress() {
    if (_allPropsPackUnlocked.GetState(false) || !_currentPack) return;
    int level = CurrentLevel();
    // The level just won is not yet in the index, hence the 1 added. A pack of 10 levels started
    // at 5 is full when level index 14 is won: (15 - 5) / 10 is 1.
    if (_currentPack->CalculateProgress(level + 1) < 1) return;
    int n = _lastUnlockedPackIndex.GetState(1) + 1;
    _lastUnlockedPackIndex.SetState(n);
    _lastPackUnlockStartLevel.SetState(level + 1);
    _allPropsPackUnlocked.SetState(n >= static_cast<int>(Packs().size()));
}

void PropsPackController::CheckForPackUnlock() {
    int level = CurrentLevel();
    // One check per level index: a repeated call neither releases hidden props again nor opens a
    // second screen.
    if (_level == level) return;
    float progress = _currentPack ? _currentPack->CalculateProgress(level) : 0;
    _level = level;
    std::vector<PropTemplate> hidden = _hiddenPropsPackController.UnlockHiddenProps(level);
    _allProps.insert(_allProps.end(), hidden.begin(), hidden.end());
    // IsPackUnlocked turns true one level after the pack is due, which limits the screen to that
    // one level. For 10 levels from 5, level 15 opens it and level 16 does not.
    if (progress >= 1 && _currentPack && !_currentPack->IsPackUnlocked(level)) {
        eng::tween::DelayedCall(
            1,
            [self = eng::Handle<PropsPackController>(this)] {
                // The scene may have destroyed the controller during the one-second delay.
                if (!self) return;
                EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::PropsPackUnlocked,
                                                                  static_cast<IUnlockedPack*>(self.Get())));
            },
            true);
    }
}

PellunKit::Events::CurrentPropPackEventData PropsPackController::GetCurrentPropPack() {
    return PellunKit::Events::CurrentPropPackEventData(_currentPack.get());
}

}  // namespace Pellun::Casual::Quorrel
