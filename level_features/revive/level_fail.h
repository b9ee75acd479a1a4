#pragma once
// What the revive panel asks of the screen it sits in.

// A screen that offers a revive after a lost level.
class ILevelFail {
  public:
    virtual ~ILevelFail() = default;
    // Whether the rewarded-video revive may be offered on this show (the daily limit is asked separately).
    virtual bool CanShowReviveOption() = 0;
};
