#pragma once
// The one check that play buttons (home, calendar) and the pause screen's restart make before a level starts.
// A count that is short is only a reason to stop when lives are really being spent: switched off or unlimited,
// the lives controller declines the out-of-lives handling and the level goes ahead.
namespace Pellun::Casual::GameLives {

class GameLivesGate {
  public:
    // True when the level may start now. Short of `livesNeeded` (a restart needs 2: the one it costs and the
    // one the new attempt needs), asks for the out-of-lives handling; play is refused only when that opened the
    // lives popup. `paused` tells the popup that it was opened from the pause screen.
    static bool CanPlay(int livesNeeded = 1, bool paused = false);
};

}  // namespace Pellun::Casual::GameLives
