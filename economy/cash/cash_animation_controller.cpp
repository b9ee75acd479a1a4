#include "economy/cash/cash_animation_controller.h"

#include "kit/ui/flight_path.h"

#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Cash {

namespace {

eng::Graphic* CoinGraphic(eng::Graphic* cashObject) {
    if (!cashObject) throw std::invalid_argument("the flying coin needs a node with an image");
    return cashObject;
}

// The middle of the screen in world units: the curves bend around it, wherever the interface camera stands.
eng::Vector2 ScreenMiddle(const eng::Node* container) {
    const eng::Canvas* canvas = container ? eng::Canvas::Of(*container) : nullptr;
    if (!canvas) return {0, 0};
    const eng::Vector3 p = canvas->GetNode().Position();
    return {p.x, p.y};
}

}  // namespace

CashAnimationController::CashAnimationController(eng::Node* container, eng::Graphic* cashObject)
    : _cashPool(container, CoinGraphic(cashObject), 5, 30), _initialScale(cashObject->GetNode().LocalScale()) {}

CashAnimationController::~CashAnimationController() { _cashSeq.Kill(); }

void CashAnimationController::AnimateCash(eng::Node* container, eng::Vector3 startPoint, eng::Vector3 targetPoint,
                                          int coins, std::function<void()> callback) {
    Animate(container, startPoint, targetPoint, static_cast<float>(coins), kSegmentTime, kCoinDelay);
    _callback = std::move(callback);
}

float CashAnimationController::ArrivalTime(int index, float cashAnimationTime, float delay) {
    const float i = static_cast<float>(index);
    return 0.3f + 0.1f * i + delay * i + static_cast<float>(kPathSteps) * cashAnimationTime + delay;
}

void CashAnimationController::Animate(eng::Node* container, eng::Vector3 startPoint, eng::Vector3 targetPoint,
                                      float starsToAnimate, float cashAnimationTime, float delay) {
    // The coins of the fly before never arrive; their landings are skipped.
    _cashSeq.Kill();
    _cashPool.Reset();
    _cashSeq = eng::tween::Sequence();
    eng::Node* poolContainer = _cashPool.Container();
    _cashSeq.SetTarget(poolContainer);  // the fly ends with the counter that runs it

    const float z0 = static_cast<float>(eng::Random::Range(25, 75));
    _cashSeq.AppendInterval(0.2f);
    const eng::Vector2 middle = ScreenMiddle(container);
    const eng::Vector3 from(startPoint.x, startPoint.y, z0);
    const eng::Vector3 to(targetPoint.x + 0.37f, targetPoint.y, 50);
    for (int i = 0; static_cast<float>(i) < starsToAnimate; ++i) {
        eng::Graphic* coin = _cashPool.Get();
        eng::Node& node = coin->GetNode();
        if (container) node.SetParent(container, true);
        // Laid out once now, so that the layout takes the spawn point below as a move of its own.
        if (node.HasRect()) eng::RectLayout::Apply(node);
        node.SetLocalScale(eng::Vector3(0));
        node.SetPosition(from + eng::Vector3(eng::Random::Range(-0.25f, 0.25f), eng::Random::Range(-0.25f, 0.25f),
                                             eng::Random::Range(-40.0f, -5.0f)));

        const eng::Vector2 a = eng::Random::InsideUnitCircle();
        const float k1 = eng::Random::Range(0.1f, 0.5f);
        const float r = eng::Random::Range(a.y * k1 - 1.5f, a.y * k1 - 0.5f);
        const eng::Vector2 b = eng::Random::InsideUnitCircle();
        const float k2 = eng::Random::Range(0.1f, 0.5f);
        const eng::Vector3 c1(middle.x + a.x * k1, middle.y + r, 0);
        const eng::Vector3 c2(middle.x + b.x * k2, middle.y + b.y * k2, 0);
        std::vector<eng::Vector3> path = Utility::CalculateTrajectoryPoints(from, c1, to, c2);
        // The curve's points stop one step short of the counter; the last step goes the rest of the way, so
        // the coin lands where it is due. The first step takes it from its scattered spawn onto the curve.
        path.erase(path.begin());
        path.push_back(to);

        const float fi = static_cast<float>(i);
        eng::Handle<eng::Node> coinNode(&node);
        _cashSeq.InsertCallback(0.1f * fi, [coinNode] {
            if (eng::Node* n = coinNode.Get()) n->SetActive(true);
        });
        _cashSeq.Insert(0.1f * fi, eng::tween::Scale(&node, _initialScale, 0.35f).Ease(eng::Ease::OutBack));
        const float leave = 0.3f + 0.1f * fi + delay * fi;
        PellunKit::UIView::FlightPath::InsertMoves(_cashSeq, &node, path, leave, cashAnimationTime);
        eng::Handle<eng::Graphic> handle(coin);
        _cashSeq.InsertCallback(ArrivalTime(i, cashAnimationTime, delay), [this, handle] { CoinLanded(handle); });
    }
    _cashSeq.OnComplete([this] { _cashPool.Reset(); });
}

void CashAnimationController::CoinLanded(eng::Handle<eng::Graphic> coin) {
    if (_callback) _callback();
    if (eng::Graphic* g = coin.Get()) _cashPool.Add(g);
    PellunKit::UIView::FlightPath::PlayLanding();
}

}  // namespace Pellun::Casual::Cash
