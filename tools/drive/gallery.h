#pragma once
// Pictures of every screen the game has so far: DIR/<screen name>.png, each opened the way a player meets it.
#include <map>
#include <ostream>
#include <string>

#include "engine/core/json.h"
#include "tools/drive/driver.h"

namespace Pellun::Casual::Quorrel {
class ZandrillController;
}

namespace quorrel::drive {

// Writes the pictures; answers the summary (also printed as the last line of `out`).
eng::Json RunGallery(Driver& driver, const std::string& folder, std::ostream& out);

// Writes the screen as it stands to DIR/<name>.png, reports it on `out` and counts it in `shots`; false when the
// picture could not be taken.
bool ShootAs(Driver& driver, const std::string& folder, const std::string& name, std::ostream& out, int& shots);

// Taps the node named `name`, as a player does; false (with the reason logged) when it could not be tapped.
bool Tap(Driver& driver, const std::string& name);

// Sets `values` in the save (saved key, value as `Driver::SetSavedValue` takes it) and starts the game again from
// it; false (with the reason logged) when it did not start.
bool RelaunchWith(Driver& driver, const std::map<std::string, std::string>& values);

// Starts the game again from `values`, which leave a level in progress, passes its resume screen and waits until
// the level is under way, its toys all dropped in, and two seconds more; false (with the reason logged) when the
// level did not come back.
bool RelaunchIntoLevel(Driver& driver, const std::map<std::string, std::string>& values);

// The level's controller, or null outside a level.
Pellun::Casual::Quorrel::ZandrillController* RunningLevel();

// After a relaunch into a level left in progress: waits for the resume screen that holds it and taps resume, as a
// player does; false (with the reason logged) when the screen did not come or the tap did not take it away.
bool PassResumeScreen(Driver& driver);

// Leaves the level for the home screen and closes every screen, as the gallery leaves each of its pictures.
void LeaveLevelAndCloseScreens(Driver& driver);

}  // namespace quorrel::drive
