#pragma once
// Booster icons flying into an in-level booster button: pooled copies of the button's icon pop up around the
// start point one after another, each swings along a curve of its own into the button, and each landing runs
// the caller's action with a sound and a soft haptic tick. A new fly replaces the one still running.
#include <functional>

#include "engine/core/math.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/node.h"
#include "engine/tweens/tween.h"
#include "engine/ui/image.h"
#include "kit/util/pool.h"

namespace Pellun::Casual::Quorrel {

class BoostersAnimationController {
  public:
    // Copies of `boostersImage` (kept hidden) are pooled under `poolParent`: 5 at once, at most 10 kept; the
    // flying copies are placed under the template's own parent.
    BoostersAnimationController(eng::Node* poolParent, eng::Image* boostersImage);
    ~BoostersAnimationController();
    BoostersAnimationController(const BoostersAnimationController&) = delete;
    BoostersAnimationController& operator=(const BoostersAnimationController&) = delete;

    // Flies `count` icons from `startPoint` to `targetPoint` (world points) and plays `trail`; `callBack` runs
    // at each icon's arrival.
    void AnimateBooster(int count, eng::Vector3 startPoint, eng::Vector3 targetPoint, eng::ParticleSystem* trail,
                        std::function<void()> callBack);

    // Seconds from the start of a fly of `count` until icon `index` is shown, and until it lands.
    static float ActivationTime(int index);
    static float ArrivalTime(int index, int points);
    // The number of points of each icon's path.
    static constexpr int kPathPoints = 21;

  private:
    void AnimateBoost(eng::Vector3 start, eng::Vector3 end, int count, std::function<void()> callBack);
    void Arrived(eng::Handle<eng::Image> image, const std::function<void()>& callBack);

    eng::Handle<eng::Image> _boostersImage;
    eng::Handle<eng::Node> _imageParent;
    eng::Vector3 _initialScale{1};
    eng::Sequence _animationSequence;
    PellunKit::ResourcePool::Pool<eng::Image> _imagePool;
};

}  // namespace Pellun::Casual::Quorrel
