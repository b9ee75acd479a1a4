#pragma once
// Stars that fly: pooled copies of a star sprite, each sent along a curve of its own to the stars counter,
// one after another, with a sound and a soft haptic tick as each one lands.
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "kit/util/pool.h"

namespace Pellun::Casual::Quorrel {

class StarAnimationController {
  public:
    // Seconds between two stars, and per step of a star's 20-step path.
    static constexpr float kStarDelay = 0.04f;
    static constexpr float kStarStepTime = 0.04f;
    // Stars fly at this world depth, in front of everything else the interface camera shows.
    static constexpr float kFlightDepth = 50;

    // Copies of `starObj` (a node with a graphic) are pooled under `container`: 5 at once, at most 10 kept.
    StarAnimationController(eng::Node* container, eng::Node* starObj);

    // Merge and burst stars: `startPoint` is a screen point of the gameplay camera, placed on the interface
    // camera's screen (the two share the screen).
    void AnimateStarFromWorldPosition(eng::Node* container, eng::Vector3 startPoint, eng::Vector3 targetPoint,
                                      int starsToAnimate, std::function<void()> callback);
    // Stars from a world point with the wide spread; answers the seconds until the last one has landed plus a
    // short rest.
    float AnimateStars(eng::Node* container, eng::Vector3 startPoint, eng::Vector3 targetPoint, int starsToAnimate,
                       std::function<void()> callback);
    // Schedules the stars; `callback` serves every arrival from now on, of these and of stars still flying.
    void Animate(eng::Node* container, eng::Vector3 startPoint, eng::Vector3 targetPoint, float starsToAnimate,
                 float starAnimationTime, float delay, float minStartOffset, float maxStartOffset, float minEndOffset,
                 float maxEndOffset);
    void SetCallback(std::function<void()> callback) { _flight->callback = std::move(callback); }

    // The seconds the flow waits for `stars` stars.
    static float FlightTime(int stars) { return static_cast<float>(stars) * kStarDelay + 0.5f; }
    const PellunKit::ResourcePool::Pool<eng::Graphic>& StarsPool() const { return _flight->starsPool; }

  private:
    // What a landing star needs; shared with the flights, so a star still flying when this controller is gone
    // lands quietly.
    struct Flight {
        Flight(eng::Node* container, eng::Graphic* star) : starsPool(container, star, 5, 10) {}
        PellunKit::ResourcePool::Pool<eng::Graphic> starsPool;
        std::function<void()> callback;
    };
    static void StarLanded(const std::weak_ptr<Flight>& flight, eng::Handle<eng::Graphic> star);

    std::shared_ptr<Flight> _flight;
    eng::Vector3 _initialScale{1};
};

}  // namespace Pellun::Casual::Quorrel
