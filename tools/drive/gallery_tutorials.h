#pragma once
// How the gallery pictures the booster tutorials in a real game: the pre-level screen's overlays on the magnet and
// on the extra time, then the level's overlays on the hint and on the freeze.
#include <ostream>
#include <string>

#include "tools/drive/driver.h"

namespace quorrel::drive {

// Relaunches the game on the levels where each overlay first shows and pictures them; answers how many pictures
// failed and counts the ones written in `shots`.
int ShootBoostTutorials(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
