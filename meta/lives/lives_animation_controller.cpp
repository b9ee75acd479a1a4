/*
 * Lays out the flight of all icons up front on the timeline of one tween sequence. Icons come from
 * a pool made from the template, begin at scale zero scattered around the start point, and follow
 * the points of a randomised curve. A sequence callback then hands each landed icon to Arrive,
 * which runs the owner's step and returns the icon to the pool.
 */
#include "meta/lives/lives_animation_controller.h"

#include "engine/core/random.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::GameLives {

namespace {
// Canvas units per unit of the curve's random spread, so that the icons fan out visibly on a 1125-wide canvas.
constexpr float kSpread = 100;
}  // namespace

LivesAnimationController::LivesAnimationController(eng::Node* poolParent, eng::Image* boostImage,
                                                   std::function<void()> callback)
    : _callback(std::move(callback)), _boostImage(boostImage) {
    // Without a template no pool is made, and Animate then stops at its guard.
    if (!boostImage) return;
    _imageParent = eng::Handle<eng::Node>(boostImage->GetNode().Parent());
    _initialScale = boostImage->GetNode().LocalScale();
    _boostPool = std::make_unique<PellunKit::ResourcePool::Pool<eng::Image>>(poolParent, boostImage, 5, 10);
}

// The queued callbacks capture this, so the sequence must not outlive the controller.
LivesAnimationController::~LivesAnimationController() { _sequence.Kill(); }

void LivesAnimationController::Animate(int count, eng::Vector3 from, eng::Vector3 to) {
    // Runs before the guard, so a count of zero still stops the running flight.
    _sequence.Kill();
    if (!_boostPool || count <= 0) return;
    _sequence = eng::tween::Sequence();
    for (int i = 0; i < count; ++i) {
        eng::Image* icon = _boostPool->Get();
        eng::Node& node = icon->GetNode();
        node.SetParent(_imageParent.Get());
        node.SetLocalScale(0);
        const eng::Vector3 start =
            from + eng::Vector3(eng::Random::Range(-0.25f, 0.25f) * kSpread,
                                eng::Random::Range(-0.25f, 0.25f) * kSpread, eng::Random::Range(-40.0f, -5.0f));
        node.SetPosition(start);
        // At most 0.5 * 100 = 50 units long; u offsets a point near the start and v one near the
        // target, so the paths differ.
        const eng::Vector2 u = eng::Random::InsideUnitCircle() * eng::Random::Range(0.1f, 0.5f) * kSpread;
        const eng::Vector2 v = eng::Random::InsideUnitCircle() * eng::Random::Range(0.1f, 0.5f) * kSpread;
        const auto points = Utility::CalculateTrajectoryPoints(start, start + eng::Vector3(u.x, u.y, 0), to,
                                                               to + eng::Vector3(v.x, v.y, 0));
        const int p = static_cast<int>(points.size());
        const float activateAt = 0.02f * i;
        const float begin = 0.1f + 0.22f * i;
        eng::Handle<eng::Image> handle(icon);
        _sequence.InsertCallback(activateAt, [handle] {
            if (eng::Image* image = handle.Get()) image->GetNode().SetActive(true);
        });
        for (int j = 0; j < p; ++j) {
            float at = begin + 0.015f * j;
            // Points after the first wait longer as the count grows. Of 3 icons with 10 points
            // each, the second begins at 0.32, heads for its next point at 0.32 + 0.015 + 0.09 =
            // 0.425 and arrives at 0.56.
            if (j >= 1) at += 0.03f * count;
            // The depth stays at the icon's own start z for the whole flight.
            const eng::Vector3 target(points[j].x, points[j].y, start.z);
            _sequence.Insert(at, eng::tween::Move(&node, target, 0.2f / p).Ease(eng::Ease::Linear));
            _sequence.Insert(at, eng::tween::Scale(&node, _initialScale, 0.1f).Ease(eng::Ease::OutBack));
        }
        _sequence.InsertCallback(begin + 0.015f * p + (p > 1 ? 0.03f * count : 0), [this, handle] {
            if (eng::Image* image = handle.Get()) Arrive(image);
        });
    }
}

void LivesAnimationController::Arrive(eng::Image* icon) {
    if (_callback) _callback();
    if (_boostPool) _boostPool->Add(icon);
    SoundsController::PlaySound(SoundType::Star);
    HapticImpact::SoftImpact();
}

}  // namespace Pellun::Casual::GameLives
