#pragma once
// The praise after a merge: now and then (always when the ball has just become empty) the HUD's banner shows a
// cheer in a bright colour, both picked at random from the view configuration.
namespace Pellun::Casual::Quorrel {

class Appreciation {
  public:
    // After a merge; `forceAppreciate` skips the dice.
    void AppreciateMove(bool forceAppreciate);

  private:
    void ShowBanner();
};

}  // namespace Pellun::Casual::Quorrel
