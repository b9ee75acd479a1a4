#pragma once
// Gives the goods of one kind that a granted item holds.

namespace Pellun::Casual::Market {

template <class T>
class IInAppReward {
  public:
    virtual ~IInAppReward() = default;
    virtual void GiveReward(const T& item) = 0;
};

}  // namespace Pellun::Casual::Market
