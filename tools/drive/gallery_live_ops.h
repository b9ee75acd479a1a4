#pragma once
// How the gallery pictures the collection events: the home screen's event bar, the info popup with a full bar, the
// reward popup of a complete step, and the claim with its reward waiting in the middle of the screen.
#include <any>
#include <ostream>
#include <string>

#include "kit/ui/views.h"
#include "tools/drive/driver.h"

namespace quorrel::drive {

// The model the reward popup opens with in play (fifty coins), or nothing for another id.
std::any LiveOpsScreenModel(PellunKit::UIView::Views id);
// Relaunches the game for a player in a running event and pictures it; answers how many pictures failed and counts
// the ones written in `shots`.
int ShootLiveOps(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
