#pragma once

namespace Pellun::Casual::Quorrel {

// The stars of a level as the level-end screens see them.
class IStars {
  public:
    virtual ~IStars() = default;
    // The stars of the level that ended last.
    virtual int CurrentLevelStars() = 0;
};

}  // namespace Pellun::Casual::Quorrel
