/*
 * Decides when a level skip may be offered and carries it out, free once and then for a rewarded
 * video. Lost attempts raise two separate counters that open the offer, and a win resets them.
 * Both the free and the video path end in Skip, which marks the level as skipped and hands over to
 * the match.
 */
#include "level_features/skip/level_skip.h"

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;

LevelSkip::LevelSkip(ILevelSkip* levelSkip) : _ilevelSkip(levelSkip), _alive(std::make_shared<LevelSkip*>(this)) {
    EventManager::HasPlayerUsedFreeSkip += Bind(this, &LevelSkip::HasPlayerUsedFreeSkip);
    EventManager::CanShowSkipInGame += Bind(this, &LevelSkip::CanShowSkipInGame);
    EventManager::CanShowSkipInLevelFail += Bind(this, &LevelSkip::CanShowSkipInLevelFail);
    EventManager::IsSkipUsed += Bind(this, &LevelSkip::IsSkipUsed);
    EventManager::OnSkipLevel += Bind(this, &LevelSkip::SkipLevel);
}

// Mirrors the constructor binding for binding; one left out would let the hub call a destroyed
// object.
LevelSkip::~LevelSkip() {
    EventManager::HasPlayerUsedFreeSkip -= Bind(this, &LevelSkip::HasPlayerUsedFreeSkip);
    EventManager::CanShowSkipInGame -= Bind(this, &LevelSkip::CanShowSkipInGame);
    EventManager::CanShowSkipInLevelFail -= Bind(this, &LevelSkip::CanShowSkipInLevelFail);
    EventManager::IsSkipUsed -= Bind(this, &LevelSkip::IsSkipUsed);
    EventManager::OnSkipLevel -= Bind(this, &LevelSkip::SkipLevel);
}

// The two counters are never added up: with both thresholds at 3, two losses of each kind show
// nothing, while three of one kind do.
bool LevelSkip::CanShowSkipInGame() const {
    if (_levelType == LevelType::DailyChallenge) return false;
    const auto* config = Configs::ZandrillViewConfigs.get();
    if (!config) return false;
    return _outOfSlotsLevelAttempts.TotalAttempts() >= config->ShowSkipInGameAfterOutOfSlotsAttempts ||
           _outOfTimeLevelAttempts.TotalAttempts() >= config->ShowSkipInGameAfterOutOfTimeAttempts;
}

bool LevelSkip::SkipLevel() {
    if (!HasPlayerUsedFreeSkip()) {
        // Marked as used before the skip runs, so code reached during the skip already sees the
        // free one as spent.
        _hasPlayerUsedFreeSkip.SetState(true);
        Skip();
        return true;
    }
    // Without a loaded video the request fails here and nothing changes. Past this point, true
    // only means the video was asked for; the skip itself waits for the reward.
    if (!EventManager::DoFireIsRvLoadedEvent()) return false;
    // The callback keeps a weak reference, so once this object is destroyed the lock fails and a
    // late answer does nothing.
    std::weak_ptr<LevelSkip*> alive = _alive;
    auto callBack = [alive](bool rewarded) {
        if (auto self = alive.lock()) (*self)->VideoWatched(rewarded);
    };
    EventManager::DoFireShowAdEvent(PellunKit::Events::AdEventData(Ads::AdType::RewardedVideo, "skip_level", callBack,
                                                                   Ads::InterstitialType::Menu, true, false, false));
    return true;
}

void LevelSkip::VideoWatched(bool rewarded) {
    if (rewarded) Skip();
}

void LevelSkip::Skip() {
    // Set before the match is told, so a query during the win already gets true.
    _isSkipUsed = true;
    if (_ilevelSkip) _ilevelSkip->SkipLevel();
}

// The event fires after counting, so a listener that asks CanShowSkipInGame gets an answer that
// includes this loss.
void LevelSkip::OnLevelAttempt(LevelFailState state) {
    if (state == LevelFailState::OutOfTime) _outOfTimeLevelAttempts.IncreaseAttempt();
    if (state == LevelFailState::OutOfSlots) _outOfSlotsLevelAttempts.IncreaseAttempt();
    EventManager::DoFireOnLevelAttemptEvent(state);
}

void LevelSkip::OnClearLevelAttempts() {
    _outOfTimeLevelAttempts.ResetAttempts();
    _outOfSlotsLevelAttempts.ResetAttempts();
    EventManager::DoFireOnClearLevelAttemptsEvent();
}

}  // namespace Pellun::Casual::Quorrel
