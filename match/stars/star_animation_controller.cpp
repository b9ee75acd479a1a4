/*
 * Sends pooled star images along random curves and reports their landings.
 * AnimateStarFromWorldPosition and AnimateStars choose the start point and the spread, Animate
 * builds one tween sequence per star, and each sequence ends in StarLanded, which runs the
 * callback and puts the star back into the pool. Pool and callback live in one shared Flight,
 * which the sequences hold just weakly, so a pending flight does not keep the pool alive. The
 * callback is read at landing time, not when a flight is scheduled.
 */
#include "match/stars/star_animation_controller.h"

#include "kit/ui/flight_path.h"

#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

namespace {

eng::Graphic* StarGraphic(eng::Node* starObj) {
    eng::Graphic* star = starObj ? starObj->GetComponent<eng::Graphic>() : nullptr;
    if (!star) throw std::invalid_argument("the flying star needs a node with an image");
    return star;
}

// `point` moved in x and y by a random length in [minOffset, maxOffset] in a random direction inside the circle.
eng::Vector3 Scatter(eng::Vector3 point, float minOffset, float maxOffset) {
    eng::Vector2 direction = eng::Random::InsideUnitCircle();
    float length = eng::Random::Range(minOffset, maxOffset);
    return {point.x + direction.x * length, point.y + direction.y * length, point.z};
}

}  // namespace

// StarGraphic runs first because _flight is declared before _initialScale, so a null starObj ends
// in its exception before LocalScale is called on it.
StarAnimationController::StarAnimationController(eng::Node* container, eng::Node* starObj)
    : _flight(std::make_shared<Flight>(container, StarGraphic(starObj))), _initialScale(starObj->LocalScale()) {}

void StarAnimationController::AnimateStarFromWorldPosition(eng::Node* container, eng::Vector3 startPoint,
                                                           eng::Vector3 targetPoint, int starsToAnimate,
                                                           std::function<void()> callback) {
    eng::Vector3 start = startPoint;
    // Without an interface camera the point is used as it came. The depth passed in only serves
    // the conversion, as Animate replaces z with kFlightDepth.
    if (eng::Camera* camera = EventManager::DoFireGetUICameraEvent().Camera.Get())
        start = camera->ScreenToWorldPoint({startPoint.x, startPoint.y, camera->nearClip});
    Animate(container, start, targetPoint, static_cast<float>(starsToAnimate), kStarStepTime, kStarDelay, 1, 3, 1, 1);
    SetCallback(std::move(callback));
}

float StarAnimationController::AnimateStars(eng::Node* container, eng::Vector3 startPoint, eng::Vector3 targetPoint,
                                            int starsToAnimate, std::function<void()> callback) {
    Animate(container, startPoint, targetPoint, static_cast<float>(starsToAnimate), kStarStepTime, kStarDelay, 2, 5, 1,
            2);
    SetCallback(std::move(callback));
    return FlightTime(starsToAnimate);
}

void StarAnimationController::Animate(eng::Node* container, eng::Vector3 startPoint, eng::Vector3 targetPoint,
                                      float starsToAnimate, float starAnimationTime, float delay, float minStartOffset,
                                      float maxStartOffset, float minEndOffset, float maxEndOffset) {
    const eng::Vector3 start(startPoint.x, startPoint.y, kFlightDepth);
    const eng::Vector3 end(targetPoint.x, targetPoint.y, kFlightDepth);
    std::weak_ptr<Flight> flight = _flight;
    for (int i = 1; static_cast<float>(i) <= starsToAnimate; ++i) {
        eng::Graphic* star = _flight->starsPool.Get();
        eng::Node& node = star->GetNode();
        if (container) node.SetParent(container, true);
        // A star from the pool may have flown before, so scale and position are set again before
        // SetActive shows it.
        node.SetLocalScale(_initialScale);
        node.SetPosition(start);

        // Each star draws its own control points, so stars with the same ends spread out into
        // different curves.
        eng::Vector3 startControl = Scatter(start, minStartOffset, maxStartOffset);
        eng::Vector3 endControl = Scatter(end, minEndOffset, maxEndOffset);
        std::vector<eng::Vector3> path = Utility::CalculateTrajectoryPoints(start, startControl, end, endControl);
        // The path stops one step short of the end; the last step goes the rest of the way, so the star lands
        // on the counter when it is due. It starts where the star already is.
        path.push_back(end);
        if (!path.empty()) path.erase(path.begin());

        // A sequence of its own per star, belonging to it: a star destroyed in flight takes its steps along.
        eng::Sequence sequence = eng::tween::Sequence();
        sequence.SetTarget(&node).AppendInterval(0.2f);
        // With a delay of 0.04 the first star gets 0.04 and the third 0.12, which strings the
        // stars out in a row.
        const float leave = static_cast<float>(i) * delay;
        const float landing =
            PellunKit::UIView::FlightPath::InsertMoves(sequence, &node, path, leave, starAnimationTime);
        eng::Handle<eng::Graphic> handle(star);
        sequence.InsertCallback(landing, [flight, handle] { StarLanded(flight, handle); });
        node.SetActive(true);
    }
}

void StarAnimationController::StarLanded(const std::weak_ptr<Flight>& flight, eng::Handle<eng::Graphic> star) {
    std::shared_ptr<Flight> f = flight.lock();
    // The controller is gone and its pool with it, so there is nowhere to return the star and its
    // node is destroyed; the handle is tested because the star may have gone already.
    if (!f) {
        if (eng::Graphic* g = star.Get()) eng::Node::Destroy(&g->GetNode());
        return;
    }
    if (f->callback) f->callback();
    if (eng::Graphic* g = star.Get()) f->starsPool.Add(g);
    PellunKit::UIView::FlightPath::PlayLanding();
}

}  // namespace Pellun::Casual::Quorrel
