/*
 * Takes picked props into the tray, merges full kinds and keeps the wells in step with the row. A
 * pick raises _slotsFilled and takes its place at once, but an ordinary prop joins its kind in
 * _propsInTray only when its delayed ArrivalCheck runs; until then it is listed in _propsInFlight.
 * That check also merges, saves the row, and updates the warnings. The row order decides which
 * well each prop belongs to, so code that changes the row must also update the wells and, when
 * props leave the tray, the count. Initialize has to run before picks, as it builds the slot list.
 */
#include "match/tray/tray_controller.h"

#include <algorithm>

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;

namespace {
template <class T>
bool Contains(const std::vector<eng::Handle<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const eng::Handle<T>& h) { return h.Get() == item; });
}
// Removes the first match only. A null item matches a handle whose object is gone, which
// ForgetProp relies on to drop dead entries.
template <class T>
bool Erase(std::vector<eng::Handle<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const eng::Handle<T>& h) { return h.Get() == item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
// A handle whose prop is gone reads as kind -1, so row scans need no separate check for it.
int KindOf(const eng::Handle<Prop>& p) { return p ? p->PropID() : -1; }
}  // namespace

// There is no fallback here, so the game config must be loaded before the tray is initialized.
const ZandrillGameConfig& TrayController::Config() { return *Configs::ZandrillGameConfigs; }

// ---- set-up and level life cycle

void TrayController::Initialize(ITrayOutOfSlotsHandler* trayOutOfSlots, ITrayHandler* trayHandler,
                                ITrayItemsMergeHandler* trayItemsMergeHandler, IHeartBeat* heartBeat,
                                eng::Camera* worldCamera) {
    // The handlers are kept as plain pointers and are not owned; they must stay alive as long as
    // the tray can call them. A repeated Initialize replaces them and rebuilds the slots, but does
    // not bind to the hub again.
    _trayOutOfSlotsHandler = trayOutOfSlots;
    _trayHandler = trayHandler;
    _trayItemsMergeHandler = trayItemsMergeHandler;
    _heartBeat = heartBeat;
    _worldCamera = eng::Handle<eng::Camera>(worldCamera);
    CreateTraySlots();
    HideTray();
    if (_subscribed) return;
    _subscribed = true;
    EventManager::CanAddHintPropInTray += Bind(this, &TrayController::CanGiveHint);
    EventManager::MiniTrayPurchased += Bind(this, &TrayController::AddExtraSlots);
    EventManager::MiniTrayRemoved += Bind(this, &TrayController::SetTrayToNormal);
    EventManager::OnBannerAdStateUpdated += Bind(this, &TrayController::BannerAdUpdated);
}

void TrayController::OnDestroy() {
    // The hub outlives the level's scene; a listener left behind would point at a destroyed tray.
    if (!_subscribed) return;
    EventManager::CanAddHintPropInTray -= Bind(this, &TrayController::CanGiveHint);
    EventManager::MiniTrayPurchased -= Bind(this, &TrayController::AddExtraSlots);
    EventManager::MiniTrayRemoved -= Bind(this, &TrayController::SetTrayToNormal);
    EventManager::OnBannerAdStateUpdated -= Bind(this, &TrayController::BannerAdUpdated);
}

void TrayController::LoadNewTray(const std::string& key) {
    HideLastSlotWarning();
    // The key changes before anything can be saved for the new level, so the next save lands under
    // the new level type.
    _trayState.UpdateTrayKey(key);
    ShowTray();
    LoadIndicator();
}

void TrayController::LoadTray() {
    ShowTray();
    LoadIndicator();
}

void TrayController::ReloadTray() {
    // Resetting comes first, so the save that follows writes an empty row over the stored one.
    ResetTray();
    SaveTrayState();
    ShowTray();
    LoadIndicator();
}

void TrayController::ClearTrayState() { _trayState.ClearTrayData(); }

void TrayController::ForceClearTrayState(const std::string& key) {
    _trayState.UpdateTrayKey(key);
    _trayState.ClearTrayData();
}

// Forgets the props without moving, hiding or returning them; what happens to the props themselves
// is left to the caller. _lastFlight is not reset, so flight numbers stay distinct across
// attempts.
void TrayController::ResetTray() {
    ++_attempt;
    _slotsFilled = 0;
    _outOfSlotsReported = false;
    _propsInTray.clear();
    _propsOrderInTray.clear();
    _propsInFlight.clear();
    for (auto& slot : _traySlots)
        if (slot) slot->ShowPlusSign();
    if (_trayRefs)
        for (auto& slot : _trayRefs->TopSlots)
            if (slot) slot->ShowPlusSign();
    HideLastSlotWarning();
}

void TrayController::LoadIndicator() {
    if (_trayRefs && _trayRefs->TrayLastSlot) _trayRefs->TrayLastSlot->LoadIndicator();
}

// ---- slot list and placement

void TrayController::CreateTraySlots() {
    if (EventManager::DoFireIsMiniTrayPurchasedEvent())
        AddExtraSlots();
    else
        SetTrayToNormal();
}

void TrayController::AddNormalSlots() {
    _traySlots.clear();
    if (_trayRefs) _traySlots = _trayRefs->TraySlots;
}

void TrayController::AddExtraSlots() {
    // Taken before the list is rebuilt: afterwards the extra wells are in it and the answer would
    // be lost. A call made while the extra wells are already in use gives false, so they do not
    // pop again.
    const bool wasNormal = SlotCount() <= (_trayRefs ? static_cast<int>(_trayRefs->TraySlots.size()) : 0);
    // Starting again from the normal wells keeps repeated calls from adding the extra ones twice.
    AddNormalSlots();
    if (!_trayRefs) return;
    for (auto& slot : _trayRefs->ExtraSlots) _traySlots.push_back(slot);
    for (auto& slot : _trayRefs->ExtraSlots)
        if (slot) slot->ShowPlusSign();
    if (_trayRefs->TrayLastSlot) _trayRefs->TrayLastSlot->LoadExtraTrayIndicator();
    SetExtraTrayState(true);
    // Read before the tray is switched off for the move, since ActiveSelf would be false from then
    // on. A hidden tray stays hidden.
    const bool shown = _trayRefs->TrayObject && _trayRefs->TrayObject->ActiveSelf();
    SetTrayState(false);
    SetTrayToExtraSlots(Config().ExtraTrayYPositionRange);
    if (shown) SetTrayState(true);
    // A slot gained in front of the player grows into place.
    if (shown && wasNormal) PopExtraSlots();
}

void TrayController::PopExtraSlots() {
    for (auto& slot : _trayRefs->ExtraSlots) {
        if (!slot) continue;
        eng::Node* node = &slot->GetNode();
        // A pop still running would fight the new one over the scale.
        eng::tween::Kill(node);
        node->SetLocalScale(kExtraSlotPopStartScale);
        eng::tween::Scale(node, 1.0f, kExtraSlotPopDuration).Ease(eng::Ease::OutBack);
    }
}

void TrayController::SetTrayToNormal() {
    AddNormalSlots();
    SetExtraTrayState(false);
    SetTrayPosition(Config().NormalTrayYPosition);
    SetTrayScale(Config().TrayScaleRange.MaxValue);
    if (_trayRefs && _trayRefs->TrayLastSlot) _trayRefs->TrayLastSlot->LoadIndicator();
}

// Places the tray between the two ends of the range by the camera value, clamped to 0..1, and
// scales it by the same share. With a range of 2 to 4 and a camera value of 0.25 the height is 2 +
// 2 * 0.25 = 2.5.
void TrayController::SetTrayToExtraSlots(ValueRange positionRange) {
    const float t = std::clamp(EventManager::DoFireGetCameraAdjustedValueEvent(), 0.0f, 1.0f);
    SetTrayPosition(positionRange.MinValue + (positionRange.MaxValue - positionRange.MinValue) * t);
    const ValueRange& scale = Config().TrayScaleRange;
    SetTrayScale(scale.MinValue + (scale.MaxValue - scale.MinValue) * t);
}

// A banner only moves and scales the tray; the slot list stays. When it goes, the slots are
// rebuilt from the mini tray's purchase state, which also restores the matching position and
// scale.
void TrayController::BannerAdUpdated(bool state) {
    if (state)
        AdjustTrayForBanner();
    else
        CreateTraySlots();
}

void TrayController::SetTrayPosition(float yPos) {
    if (_trayRefs && _trayRefs->TrayObject) _trayRefs->TrayObject->SetPosition({0, yPos, 0});
}

void TrayController::SetTrayScale(float scale) {
    if (_trayRefs && _trayRefs->TrayObject) _trayRefs->TrayObject->SetLocalScale(scale);
}

void TrayController::SetExtraTrayState(bool state) {
    if (!_trayRefs) return;
    if (_trayRefs->NormalTrayObject) _trayRefs->NormalTrayObject->SetActive(!state);
    for (auto& art : _trayRefs->ExtraTrayObjects)
        if (art) art->SetActive(state);
}

void TrayController::SetTrayState(bool state) {
    if (_trayRefs && _trayRefs->TrayObject) _trayRefs->TrayObject->SetActive(state);
}

TraySlot* TrayController::SlotAt(int index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    return _traySlots[static_cast<size_t>(index)].Get();
}

// Indices outside the wells are clamped to the nearest end, so the drop positions below may pass
// -1 or the row length. Without wells, or if the well is gone, the tray's own position is used.
eng::Vector3 TrayController::SlotPosition(int index) const {
    if (_traySlots.empty()) return GetNode().Position();
    TraySlot* slot = SlotAt(std::clamp(index, 0, SlotCount() - 1));
    return slot ? slot->GetSlotPosition() : GetNode().Position();
}

// ---- picks

int TrayController::GetInsertionPointInTray(int currentPropId) {
    const bool magnet = IsMagnetActive();
    if (_propsInTray.count(currentPropId) && !magnet) {
        bool passed = false;
        for (size_t i = 0; i < _propsOrderInTray.size(); ++i) {
            const bool same = KindOf(_propsOrderInTray[i]) == currentPropId;
            if (same) passed = true;
            if (!same && passed) return static_cast<int>(i);
        }
    }
    return magnet ? _slotsFilled + 2 : _slotsFilled;
}

bool TrayController::MovePropToTray(Prop* propItem) {
    if (!propItem) return false;
    // A disco ball pick goes to the top slots and takes no well, so a full tray does not refuse
    // it. It still raises _slotsFilled, because its whole kind is taken off the count when it
    // merges.
    if (propItem->GetPropSelectionType() == PropSelectionType::DiscoBall) {
        InsertPropAtTop(propItem);
    } else {
        if (_slotsFilled >= SlotCount()) return false;
        InsertPropInTray(propItem);
    }
    _slotsFilled += 1;
    // The count passed on includes this pick. ArrivalCheck later compares that snapshot with the
    // live count.
    CheckForMatch(propItem, _slotsFilled);
    return true;
}

void TrayController::InsertPropInTray(Prop* propItem) {
    const int index = GetInsertionPointInTray(propItem->PropID());
    const int rowLength = static_cast<int>(_propsOrderInTray.size());
    const bool magnet = IsMagnetActive();
    int slotIndex = index;
    if (index >= rowLength || magnet) {
        _propsOrderInTray.emplace_back(propItem);
        // Appended, it takes the well of its row place (the count can run ahead of the row while a disco
        // ball gathers a kind); the magnet lands two wells further on, and past the last well on the last.
        slotIndex = magnet ? std::min(index, SlotCount() - 1) : rowLength;
    } else {
        // The shift works on the old row indices, so it has to run before the new prop is
        // inserted.
        ShiftPropsToNextSlot(index);
        _propsOrderInTray.insert(_propsOrderInTray.begin() + index, eng::Handle<Prop>(propItem));
    }
    // The neighbour's well is left of the insertion point, which the shift does not touch.
    const eng::Quaternion rotation = GetPropInitialRotation(propItem->PropID(), slotIndex);
    propItem->PropMovedToTray();
    if (TraySlot* slot = SlotAt(slotIndex))
        slot->AddInSlot(propItem->PropTransform(), rotation, propItem->GetPropSelectionType(), {});
}

// Moves props between wells only and leaves the row as it is. With four props and startPoint 2,
// the prop at 3 goes to well 4, then the one at 2 goes to well 3, leaving well 2 free.
void TrayController::ShiftPropsToNextSlot(int startPoint) {
    // The rightmost first, so every prop from startPoint on moves one well to the right.
    for (int a = static_cast<int>(_propsOrderInTray.size()); a > startPoint; --a) {
        Prop* moving = _propsOrderInTray[static_cast<size_t>(a - 1)].Get();
        if (TraySlot* slot = SlotAt(a); slot && moving) slot->UpdateSlot(moving->PropTransform());
    }
}

eng::Quaternion TrayController::GetPropInitialRotation(int id, int insertionPoint) {
    // The new prop spins in step with its neighbour of the same kind.
    if (_propsInTray.count(id))
        if (TraySlot* left = SlotAt(insertionPoint - 1)) return left->CurrentRotation();
    return eng::Quaternion(1, 0, 0, 0);
}

void TrayController::InsertPropAtTop(Prop* propItem) {
    // Both this index and the count below describe the row as it stands, so they are taken before
    // the kind is lifted out of it.
    const int index = GetInsertionPointInTray(propItem->PropID());
    size_t top = 0;
    if (_propsInTray.count(propItem->PropID())) {
        // The props already in the row take the first top slots and the new one the next: with two
        // in the row they get 0 and 1, and the new prop gets 2.
        top = std::count_if(_propsOrderInTray.begin(), _propsOrderInTray.end(),
                            [kind = propItem->PropID()](const eng::Handle<Prop>& p) { return KindOf(p) == kind; });
        MovePropsFromTrayToTop(propItem);
        // An index equal to _slotsFilled means the kind stood at the right end, so its removal
        // leaves no gap to close.
        if (index != _slotsFilled && !IsMagnetActive()) SortTrayOnPropMatch();
    }
    propItem->PropMovedToTray();
    if (_trayRefs && top < _trayRefs->TopSlots.size() && _trayRefs->TopSlots[top])
        _trayRefs->TopSlots[top]->AddInSlot(propItem->PropTransform(), eng::Quaternion(1, 0, 0, 0),
                                            PropSelectionType::DiscoBall, {});
}

// The lifted props leave only the row. They stay in _propsInTray or _propsInFlight and in
// _slotsFilled, so they still count towards the merge. The others keep their order, and the well
// index used is the one from before the removal.
void TrayController::MovePropsFromTrayToTop(Prop* propItem) {
    const int kind = propItem->PropID();
    std::vector<eng::Handle<Prop>> kept;
    size_t top = 0;
    for (size_t i = 0; i < _propsOrderInTray.size(); ++i) {
        eng::Handle<Prop> p = _propsOrderInTray[i];
        if (KindOf(p) != kind) {
            kept.push_back(p);
            continue;
        }
        if (_trayRefs && top < _trayRefs->TopSlots.size() && _trayRefs->TopSlots[top])
            _trayRefs->TopSlots[top]->AddInSlot(p->PropTransform(), eng::Quaternion(1, 0, 0, 0),
                                                PropSelectionType::DiscoBall, {});
        ++top;
        if (TraySlot* slot = SlotAt(static_cast<int>(i))) slot->ShowPlusSign();
    }
    _propsOrderInTray = std::move(kept);
}

// ---- arrival and merge

void TrayController::AfterDelay(float seconds, std::function<void(TrayController&)> step) {
    eng::tween::DelayedCall(
        seconds,
        [self = eng::Handle<TrayController>(this), attempt = _attempt, step = std::move(step)] {
            if (self && self->_attempt == attempt) step(*self);
        },
        true)
        .SetTarget(this);
}

void TrayController::CheckForMatch(Prop* propItem, int slotsFilled) {
    const PropSelectionType type = propItem->GetPropSelectionType();
    const float delay = type == PropSelectionType::Hint ? Config().PropMoveTimeInBoost : Config().PropMoveTime;
    // A disco ball pick joins its kind now rather than on arrival, so it has no entry in
    // _propsInFlight and its arrival check skips the flight lookup.
    const bool counted = type == PropSelectionType::DiscoBall;
    const int flight = ++_lastFlight;
    if (counted)
        AddPropInTray(propItem);
    else
        _propsInFlight.push_back({eng::Handle<Prop>(propItem), flight});
    AfterDelay(delay, [prop = eng::Handle<Prop>(propItem), flight, slotsFilled, counted](TrayController& tray) {
        tray.ArrivalCheck(prop, flight, slotsFilled, counted);
    });
}

void TrayController::ArrivalCheck(eng::Handle<Prop> prop, int flight, int snapshot, bool counted) {
    if (!counted) {
        // Cleared or removed on its way in, and perhaps picked again since: this flight no longer brings it.
        auto it = std::find_if(_propsInFlight.begin(), _propsInFlight.end(),
                               [flight](const Flight& f) { return f.id == flight; });
        if (it == _propsInFlight.end()) return;
        _propsInFlight.erase(it);
        if (!prop) return;
        AddPropInTray(prop.Get());
    }
    // The prop must be counted before this call, or the one that completes a kind would not set
    // off its merge.
    const bool merged = MatchPropsInTray();
    // Takes the merged props off the snapshot too, so the warning and the full-row test see the
    // count after the merge. With 3 to match, a snapshot of 7 becomes 4.
    if (merged) snapshot -= Config().PropsToMatch;
    SaveTrayState();
    UpdateLastSlotWarning(snapshot, merged);
    // A merge made by another pending check in between lowers the live count: then no merge is missing.
    if (snapshot == SlotCount() && snapshot == _slotsFilled && !_outOfSlotsReported) {
        _outOfSlotsReported = true;
        if (_trayOutOfSlotsHandler) _trayOutOfSlotsHandler->TrayOutOfSlots();
    }
}

void TrayController::AddPropInTray(Prop* propItem) { _propsInTray[propItem->PropID()].emplace_back(propItem); }

// Merges at most one kind per call, the lowest id whose size is exactly PropsToMatch. The records
// are brought up to date before the handlers are told, so a handler that asks the tray finds the
// merged props already gone.
bool TrayController::MatchPropsInTray() {
    const int toMatch = Config().PropsToMatch;
    auto group = std::find_if(_propsInTray.begin(), _propsInTray.end(),
                              [toMatch](const auto& g) { return static_cast<int>(g.second.size()) == toMatch; });
    if (group == _propsInTray.end() || toMatch < 2) return false;
    std::vector<eng::Handle<Prop>> props = group->second;
    // The last but one to be counted marks the merge point: with 3 to match that is index 1, the
    // middle one. The check for toMatch < 2 above keeps this index from going negative.
    const eng::Vector3 mergePoint = props[static_cast<size_t>(toMatch - 2)]->PropPosition();
    const Prop& last = *props.back();
    // The prop counted last decides the effect and the flags reported. Its values are copied here
    // because MergeComplete runs later, when the prop may no longer exist.
    const PropSelectionType selection = last.GetPropSelectionType();
    const ::PropType propType = last.PropType();
    LowerSlotsFilled(toMatch);
    for (eng::Handle<Prop>& p : props) {
        if (!p) continue;
        Erase(_propsOrderInTray, p.Get());
        p->MergeProp(mergePoint);
    }
    _propsInTray.erase(group);
    if (_trayHandler) _trayHandler->PropsMerged();
    if (_trayItemsMergeHandler) _trayItemsMergeHandler->TrayPropsMerged();
    AfterDelay(0.7f * Config().PropsMergeTime, [mergePoint, selection, propType](TrayController& tray) {
        tray.MergeComplete(mergePoint, selection, propType);
    });
    return true;
}

void TrayController::MergeComplete(eng::Vector3 position, PropSelectionType propSelectionType, ::PropType propType) {
    if (_trayRefs && _trayRefs->PropMergeEffect)
        if (eng::ParticleSystem* fx = _trayRefs->PropMergeEffect->GetMergeParticles(propSelectionType)) {
            fx->GetNode().SetPosition(position);
            fx->Play();
        }
    // The row closes up 0.8 of the merge time after this step, itself 0.7 after the merge began.
    // With a merge time of 0.4 s that is 0.28 + 0.32 = 0.6 s after the match.
    AfterDelay(0.8f * Config().PropsMergeTime, [](TrayController& tray) { tray.SortTrayOnPropMatch(); });
    eng::Vector3 screen = _worldCamera ? _worldCamera->WorldToScreenPoint(position) : position;
    screen.z = 100;
    if (_trayItemsMergeHandler)
        _trayItemsMergeHandler->TrayPropsMergeComplete(position, screen, propType == ::PropType::Premium,
                                                       propSelectionType != PropSelectionType::Simple);
    HapticImpact::SuccessImpact();
}

// Row index and well index are made equal again: prop i goes to well i, and wells beyond the row
// show their plus sign. While the magnet is active nothing is moved, as its props are placed
// further right than their row index.
void TrayController::SortTrayOnPropMatch() {
    if (IsMagnetActive()) return;
    const int n = static_cast<int>(_propsOrderInTray.size());
    for (int i = 0; i < SlotCount(); ++i) {
        TraySlot* slot = SlotAt(i);
        if (!slot) continue;
        Prop* p = i < n ? _propsOrderInTray[static_cast<size_t>(i)].Get() : nullptr;
        if (p)
            slot->UpdateSlot(p->PropTransform());
        else
            slot->ShowPlusSign();
    }
}

void TrayController::LowerSlotsFilled(int by) {
    _slotsFilled = std::max(_slotsFilled - by, 0);
    // A full row can be reported again only after the count has dropped below the number of wells.
    if (_slotsFilled < SlotCount()) _outOfSlotsReported = false;
}

// Takes the prop out of the row, the flights and its kind, but leaves _slotsFilled to the caller,
// who lowers it once for the whole batch. A null prop removes the first dead handle in the row and
// the flights whose prop is gone.
void TrayController::ForgetProp(Prop* prop) {
    Erase(_propsOrderInTray, prop);
    std::erase_if(_propsInFlight, [prop](const Flight& f) { return f.prop.Get() == prop; });
    if (!prop) return;
    auto group = _propsInTray.find(prop->PropID());
    if (group == _propsInTray.end()) return;
    Erase(group->second, prop);
    // An empty kind must not stay in the map: its mere presence is read as "this kind has landed"
    // when a place is chosen.
    if (group->second.empty()) _propsInTray.erase(group);
}

// ---- back into the ball, and removals

void TrayController::ClearTray() { ClearTray(static_cast<int>(_propsOrderInTray.size()), false); }

void TrayController::ClearTray(int propsToClear, bool assignSameIndex) {
    MovePropsBackToOrb(propsToClear, assignSameIndex);
    HideLastSlotWarning();
    SaveTrayState();
}

void TrayController::MovePropsBackToOrb(int propsToClear, bool assignSameIndex) {
    const int n = static_cast<int>(_propsOrderInTray.size());
    // Clamping covers requests beyond the row. With 5 props and 2 to clear, stop is 3 and props 4
    // and 3 go; asking for 9 empties the row.
    const int stop = std::clamp(n - propsToClear, 0, n);
    int moved = 0;
    // Going from the right keeps the remaining indices valid, since each step removes the prop at
    // the end.
    for (int i = n - 1; i >= stop; --i) {
        eng::Handle<Prop> prop = _propsOrderInTray[static_cast<size_t>(i)];
        // Forgotten first, so a prop still flying in is not counted when its arrival falls due.
        ForgetProp(prop.Get());
        ++moved;
        if (TraySlot* slot = SlotAt(i)) slot->ShowPlusSign();
        if (prop && _trayHandler) _trayHandler->MovePropBackInOrb(prop.Get(), assignSameIndex ? 0 : i);
    }
    LowerSlotsFilled(moved);
}

// Each round takes the kind of the rightmost prop and removes all of it, so the number counts
// kinds, not props. Rounds stop early when the row is empty.
void TrayController::RemovePropsFromTray(int propsToRemove) {
    for (int r = 0; r < propsToRemove && _slotsFilled > 0 && !_propsOrderInTray.empty(); ++r) {
        const int kind = KindOf(_propsOrderInTray.back());
        // Every prop of the kind goes, landed or still flying in.
        std::vector<eng::Handle<Prop>> going;
        // The props are gathered in a separate list first, because ForgetProp erases from the very
        // lists being scanned. The landed group adds members lifted to the top slots, and the
        // Contains test keeps a prop from being counted twice in the lowering below.
        for (auto& p : _propsOrderInTray)
            if (KindOf(p) == kind) going.push_back(p);
        if (auto group = _propsInTray.find(kind); group != _propsInTray.end())
            for (auto& p : group->second)
                if (!Contains(going, p.Get())) going.push_back(p);
        for (auto& p : going) {
            ForgetProp(p.Get());
            if (p) p->HideProp();
        }
        _propsInTray.erase(kind);
        LowerSlotsFilled(static_cast<int>(going.size()));
        if (_trayHandler) _trayHandler->RemoveProp(kind);
    }
    // Kinds sit together, so the emptied wells are the rightmost ones.
    for (int i = static_cast<int>(_propsOrderInTray.size()); i < SlotCount(); ++i)
        if (TraySlot* slot = SlotAt(i)) slot->ShowPlusSign();
    SaveTrayState();
    // Passing true refreshes the indicator without telling the handler that the tray is close to
    // full, as props have just left.
    UpdateLastSlotWarning(_slotsFilled, true);
}

// ---- queries

bool TrayController::IsInFlight(const Prop* prop) const {
    return std::any_of(_propsInFlight.begin(), _propsInFlight.end(),
                       [prop](const Flight& f) { return f.prop.Get() == prop; });
}

// Gives the kinds from left to right, props still flying included; dead handles are left out. This
// is the list that gets saved.
std::vector<int> TrayController::GetPropsFromTray() {
    std::vector<int> kinds;
    for (auto& p : _propsOrderInTray)
        if (p) kinds.push_back(p->PropID());
    return kinds;
}

// Counts props that have landed or were picked by disco ball, so a prop still on its way in is not
// included.
int TrayController::GetPropCountInTray(int propType) {
    auto group = _propsInTray.find(propType);
    return group == _propsInTray.end() ? 0 : static_cast<int>(group->second.size());
}

bool TrayController::TrayHasSpaceToAutoAdd() {
    // True while PropsToMatch - 1 more props fit. With 7 wells and 3 to match the limit is 6, so a
    // row of 5 passes, as 5 + 2 = 7.
    return static_cast<int>(_propsOrderInTray.size()) < SlotCount() + 2 - Config().PropsToMatch;
}

// Prefers the leftmost pair of neighbours of one kind, else the first prop's kind, and gives -1
// for an empty row. A, B, B gives B; A, B, C gives A.
int TrayController::GetItemIDForHint() {
    if (_propsOrderInTray.empty()) return -1;
    for (size_t i = 1; i < _propsOrderInTray.size(); ++i)
        if (KindOf(_propsOrderInTray[i]) == KindOf(_propsOrderInTray[i - 1])) return KindOf(_propsOrderInTray[i]);
    return KindOf(_propsOrderInTray.front());
}

bool TrayController::CanGiveHint() {
    if (TrayHasSpaceToAutoAdd()) return true;
    // A pair at the front needs its own test, because GetItemIDForHint returns the front kind both
    // for such a pair and when there is no pair at all. Any other answer, tested next, means a
    // pair further along.
    if (_propsOrderInTray.size() >= 2 && KindOf(_propsOrderInTray[0]) == KindOf(_propsOrderInTray[1])) return true;
    return !_propsOrderInTray.empty() && GetItemIDForHint() != KindOf(_propsOrderInTray.front());
}

eng::Vector3 TrayController::BombDropPosition() {
    const int n = static_cast<int>(_propsOrderInTray.size());
    // With 6 props this is the well at index 4, the last but one in the row. A single prop gives
    // -1, which SlotPosition turns into 0.
    return SlotPosition(n == 0 ? 3 : n - 2);
}

eng::Vector3 TrayController::RocketDropPosition() {
    return SlotPosition(static_cast<int>(_propsOrderInTray.size()) - 1);
}

eng::Vector3 TrayController::PropDropPosition() { return SlotPosition(static_cast<int>(_propsOrderInTray.size())); }

// ---- every frame, and saved state

void TrayController::Update() {
    if (_propsOrderInTray.empty() || _slotsFilled == 0 || IsMagnetActive()) return;
    // The row can be longer than the list of wells, for instance after the extra wells are
    // removed, so the shorter length limits the loop.
    const int n = std::min(static_cast<int>(_propsOrderInTray.size()), SlotCount());
    for (int i = 0; i < n; ++i)
        if (TraySlot* slot = SlotAt(i)) slot->RotateSlotObject();
}

void TrayController::SaveTrayState() { _trayState.SetTrayData(GetPropsFromTray()); }

// ---- warnings

void TrayController::UpdateLastSlotWarning(int slotsFilled, bool isPropsMatched) {
    const int s = SlotCount();
    if (s == slotsFilled + 2)
        ShowSecondLastSlotWarning(isPropsMatched);
    else if (slotsFilled < s - 1)
        HideLastSlotWarning();
    else
        ShowLastSlotWarning(isPropsMatched);
}

void TrayController::ShowSecondLastSlotWarning(bool isPropsMatched) {
    if (!isPropsMatched && _trayOutOfSlotsHandler) _trayOutOfSlotsHandler->TrayCloseToFull();
    if (_trayRefs && _trayRefs->TrayLastSlot) _trayRefs->TrayLastSlot->ShowSecondLastSlotIndication();
}

void TrayController::ShowLastSlotWarning(bool isPropsMatched) {
    if (!isPropsMatched && _trayOutOfSlotsHandler) _trayOutOfSlotsHandler->TrayCloseToFull();
    if (_heartBeat) _heartBeat->PlayHeartBeat();
    if (!_trayRefs || !_trayRefs->TrayLastSlot) return;
    TrayLastSlot& indicator = *_trayRefs->TrayLastSlot;
    // Straight to the last well (a pick while two were left, or a tray restored full): start the blink first.
    if (!indicator.IsWarningActive) indicator.ShowSecondLastSlotIndication();
    indicator.UpdateColorToWarning(1);
}

void TrayController::HideLastSlotWarning() {
    // Does nothing unless a warning is up, so callers may use it without checking.
    if (!_trayRefs || !_trayRefs->TrayLastSlot || !_trayRefs->TrayLastSlot->IsWarningActive) return;
    _trayRefs->TrayLastSlot->HideLastSlotIndication();
    if (_heartBeat) _heartBeat->StopHeartBeat();
}

}  // namespace Pellun::Casual::Quorrel
