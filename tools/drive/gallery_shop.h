#pragma once
// How the gallery pictures the shop in the states its first pictures do not show: the home screen's shop panel
// expanded, and the popup waiting on its timed free coins.
#include <ostream>
#include <string>

#include "tools/drive/driver.h"

namespace quorrel::drive {

// Answers how many pictures failed; each taken is counted in `shots`.
int ShootShopStates(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
