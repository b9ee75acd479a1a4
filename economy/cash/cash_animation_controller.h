#pragma once
// Coins that fly into a coin counter: pooled copies of the counter's coin image, each popping up where the
// gain came from and swinging along a curve of its own into the counter, one after another, with a sound and a
// soft haptic tick as each one lands. A new fly replaces the one still running.
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tweens/tween.h"
#include "engine/ui/graphic.h"
#include "kit/util/pool.h"

namespace Pellun::Casual::Cash {

class CashAnimationController {
  public:
    // Seconds per step of a coin's 20-step path, and between two coins leaving.
    static constexpr float kSegmentTime = 0.025f;
    static constexpr float kCoinDelay = 0.03f;
    static constexpr int kPathSteps = 20;

    // Copies of `cashObject` are pooled under `container`: 5 at once, at most 30 kept.
    CashAnimationController(eng::Node* container, eng::Graphic* cashObject);
    // A fly still running stops with its controller.
    ~CashAnimationController();
    CashAnimationController(const CashAnimationController&) = delete;
    CashAnimationController& operator=(const CashAnimationController&) = delete;

    // Flies `coins` coins from `startPoint` to `targetPoint` (world points); `callback` runs at each landing.
    void AnimateCash(eng::Node* container, eng::Vector3 startPoint, eng::Vector3 targetPoint, int coins,
                     std::function<void()> callback);
    // The fly itself, with the seconds per path step and between two coins.
    void Animate(eng::Node* container, eng::Vector3 startPoint, eng::Vector3 targetPoint, float starsToAnimate,
                 float cashAnimationTime, float delay);

    // The seconds from the start of a fly until coin `index` lands.
    static float ArrivalTime(int index, float cashAnimationTime = kSegmentTime, float delay = kCoinDelay);
    const PellunKit::ResourcePool::Pool<eng::Graphic>& CashPool() const { return _cashPool; }

  private:
    void CoinLanded(eng::Handle<eng::Graphic> coin);

    PellunKit::ResourcePool::Pool<eng::Graphic> _cashPool;
    eng::Vector3 _initialScale{1};
    std::function<void()> _callback;
    eng::Sequence _cashSeq;
};

}  // namespace Pellun::Casual::Cash
