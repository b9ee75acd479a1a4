/*
 * Counts merges of normal levels and, at a configured interval, draws whether to load a
 * collectable's template and place a copy in the ball. The configured count and probability gate
 * the draw, and the event's theme index picks the template. The load may answer later, so its
 * callback checks that this controller and the level it was asked for are still current before
 * touching anything. Live copies sit in one list, and being on that list is what lets a collected
 * one count.
 */
#include "match/live_ops/mini_live_ops_props_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;

namespace {

// The arrival's two notes, timed to the collectable's hop in.
eng::Routine ArrivalSounds() {
    co_await eng::Seconds(0.8f);
    SoundsController::PlaySound(SoundType::OpenStreakBall);
    co_await eng::Seconds(0.4f);
    SoundsController::PlaySound(SoundType::Star);
}

// An empty handle gives the world origin, so a refs component with an unwired place sends the
// collectable there, not to the ball.
eng::Vector3 PositionOf(const eng::Handle<eng::Node>& node) { return node ? node->Position() : eng::Vector3(0); }

}  // namespace

MiniLiveOpsPropsController::MiniLiveOpsPropsController(eng::Component& runner, MiniLiveOpsPropRefs* refs,
                                                       IMiniLiveOpsPropParentHandler* parentHandler,
                                                       bool isLiveOpsAvailable)
    : _miniLiveOpsPropParentHandler(parentHandler),
      _miniLiveOpsPropRefs(refs),
      _runner(&runner),
      _isLiveOpsAvailable(isLiveOpsAvailable) {
    EventManager::CanSpawnProp += Bind(this, &MiniLiveOpsPropsController::SetLiveOpsStatus);
}

MiniLiveOpsPropsController::~MiniLiveOpsPropsController() {
    // The hub keeps the bound pointer, so the same pair must be removed here or a later
    // CanSpawnProp would call into a destroyed object.
    EventManager::CanSpawnProp -= Bind(this, &MiniLiveOpsPropsController::SetLiveOpsStatus);
}

void MiniLiveOpsPropsController::SetLiveOpsStatus(bool status) { _isLiveOpsAvailable = status; }

void MiniLiveOpsPropsController::CheckForPropSpawn(LevelType levelType) {
    if (levelType != LevelType::Normal) return;
    ++_propsMergeCount;
    if (_propsMergeCount < Configs::GameConfigs->LiveOpsPropSpawnMatches) return;
    // The count restarts before the draw, so a failed draw costs the whole run. With
    // LiveOpsPropSpawnMatches at 5, merges one to four return above, the fifth draws, and the next
    // draw comes at the tenth.
    _propsMergeCount = 0;
    if (eng::Random::Value() < Configs::GameConfigs->LiveOpsPropSpawnProbability && _isLiveOpsAvailable) CreateProp();
}

void MiniLiveOpsPropsController::ResetPropsCount(LevelType levelType) {
    if (levelType == LevelType::Normal) _propsMergeCount = 0;
}

void MiniLiveOpsPropsController::CreateProp() {
    auto& themes = Configs::GameConfigs->MiniLiveOpsData;
    const int theme = EventManager::DoFireGetMiniLiveOpsEventPropIdEvent();
    // The theme comes from outside and indexes the config list, so a negative or too large value
    // stops here, before any sound or load.
    if (theme < 0 || theme >= static_cast<int>(themes.size())) {
        eng::log::Error("no collectable for event theme {}", theme);
        return;
    }
    // The sounds start with the request, not with the loaded template, so they play even if the
    // load later yields nothing.
    if (_runner) _runner->StartRoutine(ArrivalSounds());
    std::weak_ptr<int> alive = _alive;
    const int generation = _generation;
    // `alive` has to be tested first: reading `_generation` goes through `this`, which is valid
    // only while `_alive` exists.
    themes[static_cast<size_t>(theme)].Prop.LoadAsset([this, alive, generation](std::shared_ptr<eng::Template> t) {
        // A level that ended while the template loaded has no more use for the copy.
        if (alive.expired() || generation != _generation || !t) return;
        eng::Node* ball = _miniLiveOpsPropParentHandler ? _miniLiveOpsPropParentHandler->GetParentTransform() : nullptr;
        if (!ball) return;
        MiniLiveOpsProp* copy = ResourcesTemplate<MiniLiveOpsProp>::InstantiateCopy(*t, nullptr);
        if (!copy) return;
        const MiniLiveOpsPropRefs* refs = _miniLiveOpsPropRefs.Get();
        copy->Initialize(this, ball, refs ? PositionOf(refs->MiniLiveOpsPropInitialPosition) : ball->Position(),
                         refs ? PositionOf(refs->MiniLiveOpsPropGamePosition) : ball->Position());
        _miniLOPropInLevel.emplace_back(copy);
    });
}

// A collectable leaves the list once, so a second report about the same one returns false and is
// not counted again.
bool MiniLiveOpsPropsController::Forget(MiniLiveOpsProp* prop) {
    auto it = std::find_if(_miniLOPropInLevel.begin(), _miniLOPropInLevel.end(),
                           [prop](const eng::Handle<MiniLiveOpsProp>& h) { return h.Get() == prop; });
    if (it == _miniLOPropInLevel.end()) return false;
    _miniLOPropInLevel.erase(it);
    return true;
}

void MiniLiveOpsPropsController::MiniLiveOpsPropCollected(MiniLiveOpsProp* prop) {
    // Only a collectable of the level counts: one taken away by the level's end never does.
    if (Forget(prop)) EventManager::DoFireMiniLiveOpsItemCollectedEvent();
}

void MiniLiveOpsPropsController::MiniLiveOpsPropLifeTimeComplete(MiniLiveOpsProp* prop) { Forget(prop); }

void MiniLiveOpsPropsController::ForceRemoveProps() {
    ++_generation;
    const size_t count = _miniLOPropInLevel.size();
    // Each one leaves the list before it is told, so a report it makes back through Forget finds
    // nothing and counts nothing. The handle is a local copy because the list may change during
    // the call, and the starting count bounds the loop.
    for (size_t k = 0; k < count && !_miniLOPropInLevel.empty(); ++k) {
        eng::Handle<MiniLiveOpsProp> first = _miniLOPropInLevel.front();
        _miniLOPropInLevel.erase(_miniLOPropInLevel.begin());
        if (first) first->MiniLiveOpsPropMissed();
    }
    _miniLOPropInLevel.clear();
}

}  // namespace Pellun::Casual::Quorrel
