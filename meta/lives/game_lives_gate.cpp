/*
 * Asks the hub for the lives count first, and fires the out-of-lives request just when it falls
 * short.
 */
#include "meta/lives/game_lives_gate.h"

#include "kit/events/event_manager.h"

namespace Pellun::Casual::GameLives {

bool GameLivesGate::CanPlay(int livesNeeded, bool paused) {
    if (EventManager::DoFireGetCurrentGameLivesEvent() >= livesNeeded) return true;
    return !EventManager::DoFireHandleOutOfLivesEvent(paused);
}

}  // namespace Pellun::Casual::GameLives
