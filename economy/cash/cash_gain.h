#pragma once
// Coins given to the player. A coin counter on screen shows the gain and credits it at the end of its count-up
// (and a game closed before then is paid at its next start); with no counter to show it, the coins are
// credited at once. Either way a gain is paid exactly once.

namespace Pellun::Casual::Cash {

// Gives `coins` through the first coin counter on screen.
void GiveCash(double coins);
// Gives `coins` through the home screen's counter, which counts them up `offset` seconds later; away from the home
// screen, as GiveCash does.
void GiveCashOnMainMenu(double coins, float offset);

}  // namespace Pellun::Casual::Cash
