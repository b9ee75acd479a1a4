#include "meta/lives/game_lives_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/time/date.h"
#include "kit/config/configs.h"
#include "kit/config/text_constants.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::GameLives {

using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Database::DatabaseManager;
using PellunKit::Events::ActionEventData;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

namespace {
const GameConfig& Config() {
    static const GameConfig defaults;
    return Configs::GameConfigs ? *Configs::GameConfigs : defaults;
}
// A period below a second would never let the countdown come out positive.
double Period() { return std::max(1, Config().FreeLifeTimePeriodInSeconds); }
}  // namespace

bool GameLivesController::IsActive() { return Config().IsGameLivesActive; }
int GameLivesController::MaxLives() { return Config().MaxLives; }

GameLivesController::GameLivesController(eng::Component& mono) : _mono(&mono) {
    EventManager::GetCurrentGameLives += Bind(this, &GameLivesController::GetCurrentGameLives);
    EventManager::GetUnlimitedLivesState += Bind(this, &GameLivesController::GetUnlimitedLivesState);
    EventManager::GetLivesTimeLeft += Bind(this, &GameLivesController::GetLivesTimeLeft);
    EventManager::GetRefillLivesCost += Bind(this, &GameLivesController::GetRefillLivesCost);
    EventManager::HandleCanUseLife += Bind(this, &GameLivesController::HandleCanUseLife);
    EventManager::HandleOutOfLives += Bind(this, &GameLivesController::HandleOutOfLives);
    EventManager::HandleCanRefill += Bind(this, &GameLivesController::HandleCanRefill);
    EventManager::PurchaseRefillLives += Bind(this, &GameLivesController::PurchaseRefillLives);
    EventManager::ConsumeGameLife += Bind(this, &GameLivesController::ConsumeGameLife);
    EventManager::OnAddLives += Bind(this, &GameLivesController::AddLives);
    EventManager::HandleGiveUpLife += Bind(this, &GameLivesController::HandleGiveUpLife);
    // Switched off, lives are neither read nor written and no timer runs.
    if (!IsActive()) return;

    // Counts outside their range come from a damaged save: they are held to it.
    _freeRefills = std::max(0, DatabaseManager::GetInt(kFreeRefillsKey, 0));
    _lives = std::clamp(DatabaseManager::GetInt(kLivesKey, 0), 0, MaxLives());
    _isUnlimitedLivesActive = DatabaseManager::GetBool(kUnlimitedKey, false);
    if (!DatabaseManager::HasKey(kLivesKey)) {
        SetLives(MaxLives());
        DatabaseManager::SetTime(kRefillTimeKey, eng::Clock::Now());
    } else if (DatabaseManager::GetTime(kRefillTimeKey, eng::DateTime()) == eng::DateTime()) {
        // A refill time that cannot be read would read as "now" for ever, and no life would come back: the
        // countdown starts from now instead.
        DatabaseManager::SetTime(kRefillTimeKey, eng::Clock::Now());
    }
    if (!DatabaseManager::HasKey(kFreeRefillsKey)) {
        _freeRefills = Config().FreeLifeRefills;
        DatabaseManager::SetInt(kFreeRefillsKey, _freeRefills);
    }
    _unlimitedRoutine = mono.StartRoutine(UnlimitedTimer());
    _refillRoutine = mono.StartRoutine(RefillTimer());
    if (Config().Debug) _debugRoutine = mono.StartRoutine(DebugKeys());
    EventManager::OnApplicationResume += Bind(this, &GameLivesController::OnApplicationResume);
}

GameLivesController::~GameLivesController() {
    EventManager::GetCurrentGameLives -= Bind(this, &GameLivesController::GetCurrentGameLives);
    EventManager::GetUnlimitedLivesState -= Bind(this, &GameLivesController::GetUnlimitedLivesState);
    EventManager::GetLivesTimeLeft -= Bind(this, &GameLivesController::GetLivesTimeLeft);
    EventManager::GetRefillLivesCost -= Bind(this, &GameLivesController::GetRefillLivesCost);
    EventManager::HandleCanUseLife -= Bind(this, &GameLivesController::HandleCanUseLife);
    EventManager::HandleOutOfLives -= Bind(this, &GameLivesController::HandleOutOfLives);
    EventManager::HandleCanRefill -= Bind(this, &GameLivesController::HandleCanRefill);
    EventManager::PurchaseRefillLives -= Bind(this, &GameLivesController::PurchaseRefillLives);
    EventManager::ConsumeGameLife -= Bind(this, &GameLivesController::ConsumeGameLife);
    EventManager::OnAddLives -= Bind(this, &GameLivesController::AddLives);
    EventManager::HandleGiveUpLife -= Bind(this, &GameLivesController::HandleGiveUpLife);
    EventManager::OnApplicationResume -= Bind(this, &GameLivesController::OnApplicationResume);
    // The timers run on the runner's frames and must not outlive the state they count.
    if (eng::Component* mono = _mono.Get()) {
        mono->StopRoutine(_refillRoutine);
        mono->StopRoutine(_unlimitedRoutine);
        mono->StopRoutine(_debugRoutine);
    }
}

double GameLivesController::Recompute() {
    const double period = Period();
    const eng::DateTime refillTime = DatabaseManager::GetTime(kRefillTimeKey, eng::Clock::Now());
    double remaining = period - (eng::Clock::Now() - refillTime).TotalSeconds();
    if (remaining > 0) return remaining;
    // Whole periods passed, at most a full refill's worth; the part of a period beyond them is dropped, so the
    // next life comes a full period from now.
    int periods = 0;
    do {
        if (periods >= MaxLives()) break;
        ++periods;
        remaining += period;
    } while (remaining <= 0);
    AddLives(periods);
    DatabaseManager::SetTime(kRefillTimeKey, eng::Clock::Now());
    return period;
}

void GameLivesController::OnApplicationResume() {
    // The ticks stopped while the game was away; the lives earned meanwhile are counted now rather than when
    // the stale countdown would have run out.
    eng::Component* mono = _mono.Get();
    if (!mono) return;
    mono->StopRoutine(_refillRoutine);
    _refillRoutine = mono->StartRoutine(RefillTimer());
}

eng::Routine GameLivesController::RefillTimer() {
    // Runs for the whole run, also at full lives, so the countdown cycles.
    while (true) {
        double remaining = Recompute();
        while (remaining > 0) {
            if (!_isUnlimitedLivesActive) {
                _timeLeft = eng::TimeSpan::FromSeconds(remaining);
                EventManager::DoFireOnLifeTimeLeftEvent(_timeLeft);
            }
            co_await eng::RealSeconds(1);
            remaining -= 1;
        }
    }
}

eng::Routine GameLivesController::UnlimitedTimer() {
    while (true) {
        co_await eng::WaitUntil([this] { return _isUnlimitedLivesActive; });
        const eng::DateTime expiry = DatabaseManager::GetTime(kUnlimitedExpiryKey, eng::Clock::Now());
        double remaining = (expiry - eng::Clock::Now()).TotalSeconds();
        // A countdown switched off meanwhile keeps running silently; switched on again, it goes on from here.
        while (remaining > 0) {
            if (_isUnlimitedLivesActive) {
                _timeLeft = eng::TimeSpan::FromSeconds(remaining);
                EventManager::DoFireOnLifeTimeLeftEvent(_timeLeft);
            }
            co_await eng::RealSeconds(1);
            remaining -= 1;
        }
        SetUnlimitedLivesState(false);
    }
}

eng::Routine GameLivesController::DebugKeys() {
    // For trying the lives screens by hand: O spends a life, P gives one, U and Y switch unlimited lives on and off.
    while (true) {
        if (eng::Input::GetKeyDown(eng::Key::O)) ConsumeGameLife();
        if (eng::Input::GetKeyDown(eng::Key::P)) AddLives(1);
        if (eng::Input::GetKeyDown(eng::Key::U)) SetUnlimitedLivesState(true);
        if (eng::Input::GetKeyDown(eng::Key::Y)) SetUnlimitedLivesState(false);
        co_await eng::NextFrame();
    }
}

void GameLivesController::SetUnlimitedLivesState(bool on) {
    if (_isUnlimitedLivesActive == on) return;
    if (on) {
        DatabaseManager::SetTime(
            kUnlimitedExpiryKey,
            eng::Clock::Now() + eng::TimeSpan::FromSeconds(Config().UnlimitedLivesTimePeriodInSeconds));
    }
    _isUnlimitedLivesActive = on;
    DatabaseManager::SetBool(kUnlimitedKey, on);
    EventManager::DoFireOnUnlimitedLivesStateChangeEvent(on);
}

void GameLivesController::SetLives(int lives) {
    _lives = lives;
    DatabaseManager::SetInt(kLivesKey, _lives);
    EventManager::DoFireOnGameLivesChangeEvent(_lives);
}

int GameLivesController::GetRefillLivesCost() { return _freeRefills > 0 ? 0 : Config().RefillLivesCost; }

bool GameLivesController::HandleCanUseLife() { return _isUnlimitedLivesActive || !IsActive() || _lives > 0; }

bool GameLivesController::HandleOutOfLives(bool paused) {
    if (_isUnlimitedLivesActive || !IsActive()) return false;
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameLivesBuyView, paused));
    EventManager::DoFireShowFloaterEvent(FloaterText(TextConstants::GetLives));
    return true;
}

void GameLivesController::HandleCanRefill() {
    if (!IsActive() || _lives >= MaxLives() || _isUnlimitedLivesActive) return;
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameLivesBuyView, false));
}

void GameLivesController::PurchaseRefillLives() {
    if (!IsActive()) return;
    if (_freeRefills > 0) {
        --_freeRefills;
        DatabaseManager::SetInt(kFreeRefillsKey, _freeRefills);
    } else if (!CurrencyManager::HasSufficientCurrency(Currency::Cash, Config().RefillLivesCost)) {
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Shop));
        EventManager::DoFireShowFloaterEvent(FloaterText(TextConstants::GetCoins));
        return;
    } else {
        CurrencyManager::DeductCurrency(Currency::Cash, Config().RefillLivesCost, true, "Life_Purchased", MaxLives());
    }
    AddLives(MaxLives());
}

void GameLivesController::ConsumeGameLife() {
    // Unlimited lives are free to play: a level lost or restarted meanwhile costs nothing.
    if (!IsActive() || _isUnlimitedLivesActive || _lives <= 0) return;
    SetLives(_lives - 1);
}

void GameLivesController::AddLives(int amount) {
    if (!IsActive() || amount == 0 || _lives == MaxLives()) return;
    SetLives(std::min(_lives + amount, MaxLives()));
    if (_lives >= MaxLives()) EventManager::DoFireHideViewEvent(Views::GameLivesBuyView);
}

void GameLivesController::HandleGiveUpLife(ActionEventData data) {
    if (_lives == 0 || !IsActive() || _isUnlimitedLivesActive) {
        if (data.callback) data.callback();
        return;
    }
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameLivesConfirmView, data));
}

}  // namespace Pellun::Casual::GameLives
