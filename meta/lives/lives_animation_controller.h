#pragma once
// Flies a number of heart icons from one point to another along curved paths, one after another, running a
// step as each arrives. One animation runs at a time: starting another stops the running one.
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "kit/util/pool.h"

namespace Pellun::Casual::GameLives {

class LivesAnimationController {
  public:
    // Copies of `boostImage` are pooled under `poolParent` and fly under the template's own parent.
    LivesAnimationController(eng::Node* poolParent, eng::Image* boostImage, std::function<void()> callback);
    ~LivesAnimationController();
    LivesAnimationController(const LivesAnimationController&) = delete;
    LivesAnimationController& operator=(const LivesAnimationController&) = delete;

    // Flies `count` icons from `from` to `to` (world positions).
    void Animate(int count, eng::Vector3 from, eng::Vector3 to);

  private:
    void Arrive(eng::Image* icon);

    std::function<void()> _callback;
    eng::Handle<eng::Image> _boostImage;
    eng::Handle<eng::Node> _imageParent;
    eng::Vector3 _initialScale{1, 1, 1};
    eng::Sequence _sequence;
    std::unique_ptr<PellunKit::ResourcePool::Pool<eng::Image>> _boostPool;
};

}  // namespace Pellun::Casual::GameLives
