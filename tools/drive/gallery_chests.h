#pragma once
// How the gallery pictures the chests in a real game: the home screen with both chests full under the first-chest
// tutorial, the level chest's reward screen closed and with its first page out, and the star chest after a video
// gave its second page.
#include <any>
#include <ostream>
#include <string>

#include "tools/drive/driver.h"

namespace quorrel::drive {

// The model the reward screen is pictured with in the run over every screen: a level chest of two pages, closed.
std::any ChestRewardModelForGallery();
// Relaunches the game for a player with both chests full and pictures them; answers how many pictures failed and
// counts the ones written in `shots`.
int ShootChests(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
