#pragma once
// How the gallery pictures a booster's first-unlock info over the level being played, one picture per in-level kind,
// and the home screen's fly-in of boosters won away from a level, caught mid-flight.
#include <ostream>
#include <string>

#include "tools/drive/driver.h"

namespace quorrel::drive {

// The info of the hint (the screen's picture, counted in `screens`), the freeze and the shuffle (counted in
// `shots`) over the level the gallery last started; answers how many pictures failed.
int ShootBoostInfo(Driver& driver, const std::string& folder, std::ostream& out, int& screens, int& shots);
// The home screen with a hint and a shuffle on their way to its booster point.
int ShootHomeBoostsReward(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
