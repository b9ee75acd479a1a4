#pragma once
// The gallery's pictures of the live-ops collectables: every theme's collectable held up in front of the ball,
// one waiting in the ball, one blinking, and one tapped on its way to the HUD's counter and landing there.
#include <ostream>
#include <string>

#include "tools/drive/driver.h"

namespace quorrel::drive {

// Relaunches into a level on which events drop collectables; answers how many pictures failed and counts the
// ones written in `shots`.
int ShootLiveOpsCollectables(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
