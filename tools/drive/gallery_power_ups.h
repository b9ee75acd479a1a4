#pragma once
// The gallery's pictures of the power-ups: in the ball, each one's burst, the power ball opening and the HUD's
// video button.
#include <ostream>
#include <string>

#include "tools/drive/driver.h"

namespace quorrel::drive {

// Relaunches into a level with one power-up of each kind; answers how many pictures failed and counts the
// ones written in `shots`.
int ShootPowerUps(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
