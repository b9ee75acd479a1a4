#pragma once
// How the gallery dresses the screens that follow a won level: the model a screen opens with, the state a
// player meets it in, and the extra pictures of the level-complete screen.
#include <any>
#include <ostream>
#include <string>

#include "kit/ui/views.h"
#include "tools/drive/driver.h"

namespace quorrel::drive {

// The model the game would open `id` with; empty for screens that take none.
std::any LevelEndModel(PellunKit::UIView::Views id);
// Brings an open level-end screen to the state it is pictured in; false for other screens.
bool StageLevelEndScreen(PellunKit::UIView::Views id, Driver& driver);
// The level-complete screen with its pack full and the gift box waiting to be opened; answers how many pictures
// failed and counts the ones written in `shots`.
int ShootLevelCompletePackFull(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
