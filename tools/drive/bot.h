#pragma once
// The bot: plays levels through the real input path as a person could. It taps only toys it can see, turns the
// ball to find more, prefers the kind that completes a triple in the tray, keeps the tray from filling up, and
// makes about one tap a second.
#include <iosfwd>

#include "engine/core/json.h"
#include "tools/drive/driver.h"

namespace quorrel::drive {

// Plays until `levels` levels have ended or the game offers no way on, using no booster; prints a line per level
// ({"level" (counted), "number" (shown), "row", "kinds", "theme", "hard", "tier", "clock", "left" (seconds on the
// clock at a win), "result", "seconds"}) and returns the summary {"levels", "won", "lost", "packs" (props packs
// opened), "chests" (chests opened), "offers" (special offers looked at and closed), "piggy" (piggy-bank offers
// closed or declined), "trips" (levels left in the background for a while), "relaunches" (levels left by closing
// the game), "resumes" (levels resumed on the resume screen), "coins", "stars", "boosters" (held at the end),
// "errors"}.
eng::Json RunBot(Driver& driver, int levels, std::ostream& out);

// One move of the bot in a level being played: a tap on the best toy in sight, or a turn of the ball when none
// is worth tapping. False when no level is being played.
bool BotMove(Driver& driver);

// One step of the bot wherever the game stands: closes an ad, answers the screen in front, or makes a move in the
// level being played; false when there was nothing to do.
bool BotStep(Driver& driver);

// Whether a level is being played now: loaded, past its boosters, and not ending.
bool BotIsPlaying();

// Goes through whatever screens are open, as the bot does between levels but opening one full chest at most,
// until a level is being played; false when none is within `seconds`.
bool BotReachLevel(Driver& driver, double seconds);

}  // namespace quorrel::drive
