/*
 * Collects reward rows sent through one event and answers a query for a row through another. The
 * subscriptions hold this object's address, so they must be removed before it goes, which the
 * destructor does.
 */
#include "meta/daily_challenge/daily_challenge_reward_controller.h"

#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

DailyChallengeRewardController::DailyChallengeRewardController() {
    EventManager::OnAddDailyChallengeRewardData +=
        Bind(this, &DailyChallengeRewardController::AddDailyChallengeRewardData);
    EventManager::OnGetDailyChallengeRewardData +=
        Bind(this, &DailyChallengeRewardController::GetDailyChallengeRewardData);
    _subscribed = true;
}

DailyChallengeRewardController::~DailyChallengeRewardController() { UnregisterEvents(); }

void DailyChallengeRewardController::UnregisterEvents() {
    // The flag makes a second call harmless, as when the destructor follows an explicit call.
    if (!_subscribed) return;
    _subscribed = false;
    EventManager::OnAddDailyChallengeRewardData -=
        Bind(this, &DailyChallengeRewardController::AddDailyChallengeRewardData);
    EventManager::OnGetDailyChallengeRewardData -=
        Bind(this, &DailyChallengeRewardController::GetDailyChallengeRewardData);
}

void DailyChallengeRewardController::AddDailyChallengeRewardData(DailyChallengeRewardData data) {
    _dailyChallengeRewardDataList.push_back(data);
}

DailyChallengeRewardData DailyChallengeRewardController::GetDailyChallengeRewardData(int wins) {
    const int rows = static_cast<int>(_dailyChallengeRewardDataList.size());
    // Also keeps the modulo below from dividing by zero.
    if (rows == 0) return {};
    // Adding rows before the second modulo keeps the index non-negative: with 4 rows, 5 wins give
    // row 1 and -1 gives row 3.
    return _dailyChallengeRewardDataList[static_cast<size_t>(((wins % rows) + rows) % rows)];
}
