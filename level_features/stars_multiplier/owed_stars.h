#pragma once
// The stars of a won level between the level-complete screen showing them and the player claiming them. They are
// saved as owed when the screen shows them, so that a game closed before the claim still banks them (as they
// are, without a multiplier) at its next start; the claim banks them and clears the debt in the same frame.
namespace Pellun::Casual::Quorrel {

class OwedStars {
  public:
    static constexpr const char* kOwedStarsKey = "OwedLevelStars";

    // Banks whatever an earlier show left unclaimed, then owes `stars`.
    static void Owe(int stars);
    // The owed stars were banked by a claim.
    static void Claimed();
    // Banks what is owed, plainly, and clears it; answers the stars banked.
    static int SettleAll();
};

}  // namespace Pellun::Casual::Quorrel
