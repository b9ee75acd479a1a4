/*
 * Runs the life of a level's power-ups from creation to use. Each way of making one raises the
 * kind's saved count and asks Instantiate for a copy, which enters _powerUpsInLevel once its
 * template has loaded. Using one comes back through the Apply methods: PowerUpSelected takes it
 * off the list and lowers the count, and then _powerUpsHandler carries out the effect with an
 * amount from the configuration. The list and the counts are cleared together in
 * ClearPowerUpsData, which also moves _generation on so that loads still under way are dropped.
 * Callbacks that can arrive late check _alive before they touch the controller.
 */
#include "match/power_ups/power_ups_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/game/interfaces.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;
using PellunKit::Database::DatabaseIntState;
using PellunKit::Events::AdEventData;

namespace {

// Answers a pointer into the configuration itself, not a copy. It is null when no configuration is
// loaded or the kind has no entry; with two entries for one kind the first wins.
const PowerUpContainer* ContainerOf(::PowerUpType type) {
    const auto& game = Configs::GameConfigs;
    if (!game) return nullptr;
    for (const auto& c : game->PowerUps)
        if (c.PowerUpType == type) return &c;
    return nullptr;
}

}  // namespace

PowerUpsController::PowerUpsController(PowerUpsRef* powerUpsRef, IPowerUpsHandler* powerUpsHandler,
                                       IPowerUpParentHandler* powerUpParentHandler, IBombPowerUp* bombPowerUp,
                                       IRocketPowerUp* rocketPowerUp)
    : _powerUpsHandler(powerUpsHandler),
      _powerUpParentHandler(powerUpParentHandler),
      _bombPowerUp(bombPowerUp),
      _rocketPowerUp(rocketPowerUp),
      _powerUpsRef(powerUpsRef) {
    // The scene's disco ball gets this controller but no place in _powerUpsInLevel, so it is
    // neither counted nor made again from the saved counts.
    if (_powerUpsRef && _powerUpsRef->DiscoBall) _powerUpsRef->DiscoBall->Initialize(this, nullptr);
}

eng::Node* PowerUpsController::Parent() const {
    return _powerUpParentHandler ? _powerUpParentHandler->GetParentTransform() : nullptr;
}

// Makes a kind's saved state on first use and keeps it. The key comes from the enumerator's name,
// so Bomb gives "BombPowerUpInGame", and renaming an enumerator would lose touch with counts
// already saved. The reference stays valid while other kinds are added, as std::map does not move
// its elements.
DatabaseIntState& PowerUpsController::State(::PowerUpType type) {
    auto it = _powerUpState.find(type);
    if (it == _powerUpState.end())
        it = _powerUpState.emplace(type, DatabaseIntState(std::string(eng::EnumName(type)) + kStatePostfix)).first;
    return it->second;
}

int PowerUpsController::GetPowerUpsInLevelCount(::PowerUpType type) { return State(type).GetState(0); }

void PowerUpsController::AddPowerUpItem(::PowerUpType type) { State(type).SetState(GetPowerUpsInLevelCount(type) + 1); }

void PowerUpsController::PowerUpConsumed(::PowerUpType type, PowerUp* powerUp) {
    // Matching is by object, not by kind, so consuming the same power-up twice lowers the count
    // only once.
    auto it = std::find_if(_powerUpsInLevel.begin(), _powerUpsInLevel.end(),
                           [powerUp](const eng::Handle<PowerUp>& h) { return h.Get() == powerUp; });
    // The scene's own disco ball is not one of the level's.
    if (it == _powerUpsInLevel.end()) return;
    _powerUpsInLevel.erase(it);
    State(type).SetState(GetPowerUpsInLevelCount(type) - 1);
}

void PowerUpsController::ClearPowerUpsData() {
    // Instantiate compares this number when a template arrives, so copies asked for before the
    // clearing are never made.
    ++_generation;
    // Only the handles are dropped here; ForceRemovePowerUps tells the objects themselves to go
    // before it calls this.
    _powerUpsInLevel.clear();
    for (auto& [type, state] : _powerUpState) state.RemoveState();
}

void PowerUpsController::LoadPowerUps(LevelType levelType) {
    // Power-ups whose objects went (destroyed with their scene) are no longer the level's.
    std::erase_if(_powerUpsInLevel, [](const eng::Handle<PowerUp>& h) { return !h; });
    // The list and the saved counts stay as they are, so a later normal level can show the same
    // power-ups again.
    if (levelType == LevelType::DailyChallenge) {
        for (auto& p : _powerUpsInLevel) p->SetPowerUpState(false);
        return;
    }
    if (levelType != LevelType::Normal) return;
    if (!_powerUpsInLevel.empty()) {
        for (auto& p : _powerUpsInLevel) p->ShowPowerUp();
        return;
    }
    // The kinds are noted first because the clearing below wipes the counts and each CreatePowerUp
    // adds one back. With 2 bombs and 1 rocket saved, the list is Bomb, Bomb, Rocket and the
    // counts end at 2 and 1 again; without the clearing the bombs would end at 4.
    std::vector<::PowerUpType> types;
    for (::PowerUpType type : {::PowerUpType::Bomb, ::PowerUpType::Rocket, ::PowerUpType::Propeller,
                               ::PowerUpType::DiscoBall, ::PowerUpType::StarMultiplier}) {
        const int count = GetPowerUpsInLevelCount(type);
        for (int i = 0; i < count; ++i) types.push_back(type);
    }
    // This must come before the creations: it moves _generation on, and copies requested earlier
    // would be dropped.
    ClearPowerUpsData();
    for (::PowerUpType type : types) CreatePowerUp(type);
}

// `done` runs only when a copy was really made, and possibly long after this call has returned.
// Everything it needs must therefore be captured by value or by handle.
void PowerUpsController::Instantiate(::PowerUpType type, std::function<void(PowerUp*)> done) {
    const PowerUpContainer* container = ContainerOf(type);
    if (!container) {
        eng::log::Error("no power-up template for {}", eng::EnumName(type));
        return;
    }
    // The callback tests this first, since reading _generation through a destroyed controller
    // would be invalid.
    std::weak_ptr<int> alive = _alive;
    const int generation = _generation;
    eng::Handle<eng::Node> parent(Parent());
    // The container lives in the configuration for the run, and so does its loaded template.
    const_cast<PowerUpContainer*>(container)->PowerUp.LoadAsset(
        [this, alive, generation, parent, done = std::move(done)](std::shared_ptr<eng::Template> t) {
            // A level that ended while the template loaded has no more use for the copy.
            if (alive.expired() || generation != _generation || !t || !parent) return;
            PowerUp* copy = ResourcesTemplate<PowerUp>::InstantiateCopy(*t, parent.Get());
            if (copy) done(copy);
        });
}

// The count goes up at the request, not when the copy arrives, so a game closed during the load
// still finds the power-up in its saved count.
void PowerUpsController::CreatePowerUp(::PowerUpType type) {
    Instantiate(type, [this](PowerUp* copy) {
        copy->Initialize(this, Parent());
        _powerUpsInLevel.emplace_back(copy);
    });
    AddPowerUpItem(type);
}

void PowerUpsController::PremiumPropMerged(eng::Vector3 mergePosition) {
    CreatePowerupForReward(::PowerUpType::StarMultiplier, mergePosition);
}

void PowerUpsController::CreatePowerupForReward(::PowerUpType type, eng::Vector3 mergePosition) {
    AddPowerUpItem(type);
    Instantiate(type, [this, mergePosition](PowerUp* copy) {
        copy->InitializeFromPoint(this, Parent(), mergePosition);
        _powerUpsInLevel.emplace_back(copy);
    });
}

// `callback` runs after the copy has joined the list, so it can already count it. It does not run
// when no copy is made.
void PowerUpsController::CreatePowerUp(::PowerUpType type, eng::Node* parent, std::function<void()> callback,
                                       eng::Node* spawnPoint) {
    // Either node may be destroyed while the template loads; a handle notices that, where a raw
    // pointer would dangle.
    eng::Handle<eng::Node> parentHandle(parent), spawnHandle(spawnPoint);
    Instantiate(type, [this, parentHandle, spawnHandle, callback = std::move(callback)](PowerUp* copy) {
        copy->InitializeFromBall(this, parentHandle.Get(), spawnHandle.Get());
        _powerUpsInLevel.emplace_back(copy);
        if (callback) callback();
    });
    AddPowerUpItem(type);
}

void PowerUpsController::MovePowerUpsToOrb() {
    for (auto& p : _powerUpsInLevel)
        if (p) p->MoveToOrb(Parent());
}

// The list and the count are settled first, so the power-up no longer counts as remaining when its
// own PowerUpConsumed and then the handler's effect run.
void PowerUpsController::PowerUpSelected(PowerUp* powerUp, ::PowerUpType type) {
    PowerUpConsumed(type, powerUp);
    powerUp->PowerUpConsumed();
}

void PowerUpsController::ApplyDiscoBall(PowerUp* powerUp, ::PowerUpType type) {
    PowerUpSelected(powerUp, type);
    _powerUpsHandler->ApplyDiscoBall(Configs::GameConfigs->PropsToMergeOnDiscoBall);
}

void PowerUpsController::ApplyBomb(PowerUp* powerUp, ::PowerUpType type) {
    PowerUpSelected(powerUp, type);
    _powerUpsHandler->ApplyBomb(Configs::GameConfigs->TrayPropsToClearOnBomb);
}

void PowerUpsController::ApplyRocket(PowerUp* powerUp, ::PowerUpType type) {
    PowerUpSelected(powerUp, type);
    _powerUpsHandler->ApplyRocket(Configs::GameConfigs->TrayPropsToClearOnRocket);
}

void PowerUpsController::ApplyStarsMultiplier(PowerUp* powerUp, ::PowerUpType type) {
    PowerUpSelected(powerUp, type);
    _powerUpsHandler->ApplyStarsMultiplier(Configs::GameConfigs->StarsMultiplierToIncrease);
}

void PowerUpsController::ApplyBurstStars(PowerUp* powerUp, ::PowerUpType type, eng::Vector3 position) {
    PowerUpSelected(powerUp, type);
    const auto& range = Configs::GameConfigs->StarsToBurstOnTap;
    // The configured range needs two entries; with fewer the burst gives 0 stars, and the handler
    // is still told.
    const int stars = range.size() >= 2 ? eng::Random::Range(range[0], range[1]) : 0;
    _powerUpsHandler->ApplyBurstStars(stars, ScreenPoint(position));
}

void PowerUpsController::ApplyPropeller(PowerUp* powerUp, ::PowerUpType type) {
    PowerUpSelected(powerUp, type);
    _powerUpsHandler->ApplyPropeller(Configs::GameConfigs->PropsToMergeOnPropeller);
}

void PowerUpsController::PowerUpComplete(PowerUp*, ::PowerUpType) { _powerUpsHandler->PowerUpCompelete(); }

eng::Vector3 PowerUpsController::BombDropPosition() {
    return _bombPowerUp ? _bombPowerUp->BombDropPosition() : eng::Vector3(0);
}

eng::Vector3 PowerUpsController::RocketDropPosition() {
    return _rocketPowerUp ? _rocketPowerUp->RocketDropPosition() : eng::Vector3(0);
}

// Without a camera x and y pass through unchanged, but z is replaced either way: (1, 2, 3) then
// becomes (1, 2, 100).
eng::Vector3 PowerUpsController::ScreenPoint(eng::Vector3 world) const {
    eng::Vector3 screen =
        _powerUpsRef && _powerUpsRef->WorldCamera ? _powerUpsRef->WorldCamera->WorldToScreenPoint(world) : world;
    return eng::Vector3(screen.x, screen.y, 100);
}

eng::Vector3 PowerUpsController::BurstPowerUp() {
    // Dead handles go first so that front() is a live power-up, the oldest one left. With none
    // left the answer is the screen point of the world's origin.
    std::erase_if(_powerUpsInLevel, [](const eng::Handle<PowerUp>& h) { return !h; });
    if (_powerUpsInLevel.empty()) return ScreenPoint(eng::Vector3(0));
    PowerUp* first = _powerUpsInLevel.front().Get();
    const eng::Vector3 position = first->BurstPowerUpForReward();
    PowerUpConsumed(first->PowerUpType(), first);
    return ScreenPoint(position);
}

void PowerUpsController::ForceRemovePowerUps() {
    // The objects are told to go while the list can still reach them; clearing first would leave
    // them in the scene.
    for (auto& p : _powerUpsInLevel)
        if (p) p->ForceRemovePowerUp();
    ClearPowerUpsData();
}

void PowerUpsController::ClearPowerupsState() { ClearPowerUpsData(); }

void PowerUpsController::ShowPowerUpRvView() {
    // The view is asked for once and then kept. When nobody supplies one, the offer is skipped and
    // the next call asks again.
    if (!_powerUpRvView) _powerUpRvView = EventManager::DoFireGetPowerUpsRvViewDataEvent().RvView;
    if (!_powerUpRvView) return;
    std::weak_ptr<int> alive = _alive;
    _powerUpRvView->Show([this, alive] {
        if (!alive.expired()) PowerUpRvClicked();
    });
}

// The clock stops before the video is requested, and AdShown starts it again.
void PowerUpsController::PowerUpRvClicked() {
    EventManager::DoFirePauseClockEvent();
    std::weak_ptr<int> alive = _alive;
    EventManager::DoFireShowAdEvent(AdEventData(
        Ads::AdType::RewardedVideo, kRvPlacement,
        [this, alive](bool result) {
            if (!alive.expired()) AdShown(result);
        },
        Ads::InterstitialType::Menu, true, false, false));
}

void PowerUpsController::AdShown(bool result) {
    // The clock resumes before the result is looked at, so a video that was not watched to its end
    // does not leave the level paused. In that case the button is not hidden.
    EventManager::DoFireResumeClockEvent();
    if (!result) return;
    if (_powerUpRvView) _powerUpRvView->Hide();
    ApplyDiscoBall();
}

// Only sets the scene's ball going; the request to _powerUpsHandler is made by the overload that
// takes a PowerUp.
void PowerUpsController::ApplyDiscoBall() {
    if (_powerUpsRef && _powerUpsRef->DiscoBall) _powerUpsRef->DiscoBall->ApplyPowerUp();
}

}  // namespace Pellun::Casual::Quorrel
