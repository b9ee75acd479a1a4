#pragma once
// How the gallery pictures the pre-level booster screen in a real level: a hard level's with its boosters still
// locked, a level past both unlocks with both boosters selected, and the magnet over the ball just after play.
#include <ostream>
#include <string>

#include "tools/drive/driver.h"

namespace quorrel::drive {

// Relaunches the game on such levels and pictures them; answers how many pictures failed and counts the ones
// written in `shots`.
int ShootLevelBoosters(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
