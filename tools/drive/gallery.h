#pragma once
// Pictures of every screen the game has so far: DIR/<screen name>.png, each opened the way a player meets it.
#include <ostream>
#include <string>

#include "engine/core/json.h"
#include "tools/drive/driver.h"

namespace quorrel::drive {

// Writes the pictures; answers the summary (also printed as the last line of `out`).
eng::Json RunGallery(Driver& driver, const std::string& folder, std::ostream& out);

// Writes the screen as it stands to DIR/<name>.png, reports it on `out` and counts it in `shots`; false when the
// picture could not be taken.
bool ShootAs(Driver& driver, const std::string& folder, const std::string& name, std::ostream& out, int& shots);

// After a relaunch into a level left in progress: waits for the resume screen that holds it and taps resume, as a
// player does; false (with the reason logged) when the screen did not come or the tap did not take it away.
bool PassResumeScreen(Driver& driver);

// Leaves the level for the home screen and closes every screen, as the gallery leaves each of its pictures.
void LeaveLevelAndCloseScreens(Driver& driver);

}  // namespace quorrel::drive
