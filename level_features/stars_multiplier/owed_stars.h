#pragma once
// The stars of a won level between the win and the player claiming them on the level-complete screen. They are
// saved as owed at the win, before the screen opens, and again when the screen shows them, so that a game closed
// at any moment before the claim still banks them (as they are, without a multiplier) at its next start; the
// claim banks them and clears the debt in the same frame.
namespace Pellun::Casual::Quorrel {

class OwedStars {
  public:
    static constexpr const char* kOwedStarsKey = "OwedLevelStars";
    // Set while the stars owed at a win wait for the screen that pays them.
    static constexpr const char* kAwaitingScreenKey = "OwedLevelStarsAwaitScreen";

    // A level was won with `stars`: banks whatever an earlier win left unclaimed, then owes these until the
    // level-complete screen takes them over.
    static void OweWin(int stars);
    // The screen shows `stars`: takes over the debt of the win it follows; with none waiting, banks whatever an
    // earlier show left unclaimed, then owes `stars`.
    static void Owe(int stars);
    // The owed stars were banked by a claim.
    static void Claimed();
    // Banks what is owed, plainly, and clears it; answers the stars banked.
    static int SettleAll();
};

}  // namespace Pellun::Casual::Quorrel
