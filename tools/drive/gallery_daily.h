#pragma once
// The gallery's pictures of the daily puzzle: the calendar in months of four, five and six week rows, with days won,
// an earlier day picked and every day so far solved; the teaser on the home screen; a daily level's pre-level
// screen and header; the completion screen after a win and the milestone's gift opened.
#include <ostream>
#include <string>

#include "tools/drive/driver.h"

namespace quorrel::drive {

// Answers how many pictures failed and counts the ones written in `shots`.
int ShootDailyChallenge(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
