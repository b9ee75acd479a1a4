/*
 * Builds one tween sequence per fly, carrying pooled copies of an icon along random curves to a
 * target. Starting a fly kills the sequence before it and resets the pool, then schedules for each
 * icon a callback that shows it, a chain of short moves and a landing. All the times count from
 * the start of that one sequence, so killing it cancels every landing still to come. Its callbacks
 * hold a plain `this`, which is why the destructor has to kill it before the pool goes.
 */
#include "level_features/boosters/boosters_animation_controller.h"

#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

namespace {

// Called from the first member initialiser, so a null image throws before the later initialisers
// dereference it. That depends on `_boostersImage` staying the first member declared.
eng::Image* Template(eng::Image* image) {
    if (!image) throw std::invalid_argument("the booster fly-in needs an icon to copy");
    return image;
}

// The middle of the screen in world units: the curves bend around it, wherever the interface camera stands.
eng::Vector3 ScreenMiddle(const eng::Node* node) {
    // With no node or no canvas above it, the curves bend around the world origin instead.
    const eng::Canvas* canvas = node ? eng::Canvas::Of(*node) : nullptr;
    if (!canvas) return eng::Vector3(0);
    const eng::Vector3 p = canvas->GetNode().Position();
    return eng::Vector3(p.x, p.y, 0);
}

// A random point at most half a world unit from `middle`: the offset (0.6, 0.8) with k = 0.5 gives
// (0.3, 0.4). Each call rolls anew, so no two icons share a curve by design.
eng::Vector3 RandomControl(eng::Vector3 middle) {
    const eng::Vector2 a = eng::Random::InsideUnitCircle();
    const float k = eng::Random::Range(0.1f, 0.5f);
    return middle + eng::Vector3(a.x * k, a.y * k, 0);
}

}  // namespace

// The template's parent and scale are read once here; flying icons grow to this scale even if the
// template is rescaled later.
BoostersAnimationController::BoostersAnimationController(eng::Node* poolParent, eng::Image* boostersImage)
    : _boostersImage(Template(boostersImage)),
      _imageParent(boostersImage->GetNode().Parent()),
      _initialScale(boostersImage->GetNode().LocalScale()),
      _imagePool(poolParent, boostersImage, 5, 10) {}

BoostersAnimationController::~BoostersAnimationController() { _animationSequence.Kill(); }

float BoostersAnimationController::ActivationTime(int index) { return 0.02f * static_cast<float>(index); }

// With 21 points icon 0 lands at 0.1 + 0.315 = 0.415 s and icon 2 at 0.855 s. The constants repeat
// those of the move times in `AnimateBoost`, so change both together, or the landing no longer
// meets the end of the path.
float BoostersAnimationController::ArrivalTime(int index, int points) {
    return 0.1f + 0.22f * static_cast<float>(index) + 0.015f * static_cast<float>(points);
}

void BoostersAnimationController::AnimateBooster(int count, eng::Vector3 startPoint, eng::Vector3 targetPoint,
                                                 eng::ParticleSystem* trail, std::function<void()> callBack) {
    AnimateBoost(startPoint, targetPoint, count, std::move(callBack));
    if (trail) trail->Play();
}

void BoostersAnimationController::AnimateBoost(eng::Vector3 start, eng::Vector3 end, int count,
                                               std::function<void()> callBack) {
    // The icons of the fly before never arrive; their landings are skipped.
    _animationSequence.Kill();
    _imagePool.Reset();
    _animationSequence = eng::tween::Sequence();
    eng::Node* parent = _imageParent.Get();
    if (parent) _animationSequence.SetTarget(parent);
    const eng::Vector3 middle = ScreenMiddle(parent);
    for (int i = 0; i < count; ++i) {
        eng::Image* image = _imagePool.Get();
        eng::Node& node = image->GetNode();
        node.SetActive(true);
        if (parent) node.SetParent(parent, true);
        // Laid out once now, so that the layout takes the spawn point below as a move of its own.
        if (node.HasRect()) eng::RectLayout::Apply(node);
        // The icon is already active, so zero scale is what hides it until its first scale tween
        // begins.
        node.SetLocalScale(eng::Vector3(0));
        // Spawn points scatter up to a quarter unit sideways and get a random depth.
        node.SetPosition(start + eng::Vector3(eng::Random::Range(-0.25f, 0.25f), eng::Random::Range(-0.25f, 0.25f),
                                              eng::Random::Range(-40.0f, -5.0f)));
        std::vector<eng::Vector3> points =
            Utility::CalculateTrajectoryPoints(start, RandomControl(middle), end, RandomControl(middle));
        // The curve stops one step short of the button; the last point takes the icon the rest of the way.
        points.push_back(end);
        const int p = static_cast<int>(points.size());
        const float fi = static_cast<float>(i);
        eng::Handle<eng::Node> handle(&node);
        _animationSequence.InsertCallback(ActivationTime(i), [handle] {
            if (eng::Node* n = handle.Get()) n->SetActive(true);
        });
        // The spawn depth is read back and kept for every step, so icons travel in x and y only
        // and the target's z is ignored.
        const float z = node.Position().z;
        for (int j = 0; j < p; ++j) {
            // Icons start 0.22 s apart and their points follow every 0.015 s: point 4 of icon 1 is
            // due at 0.1 + 0.22 + 0.06 = 0.38 s. With 21 points a move lasts about 0.0095 s,
            // shorter than that spacing.
            float at = 0.1f + 0.22f * fi + 0.015f * static_cast<float>(j);
            if (j == 1) at += 0.03f * static_cast<float>(count);
            const eng::Vector3 to(points[static_cast<size_t>(j)].x, points[static_cast<size_t>(j)].y, z);
            _animationSequence.Insert(
                at, eng::tween::Move(&node, to, 0.2f / static_cast<float>(p)).Ease(eng::Ease::Linear));
            _animationSequence.Insert(at, eng::tween::Scale(&node, _initialScale, 0.1f).Ease(eng::Ease::OutBack));
        }
        eng::Handle<eng::Image> imageHandle(image);
        _animationSequence.InsertCallback(ArrivalTime(i, p),
                                          [this, imageHandle, callBack] { Arrived(imageHandle, callBack); });
        node.SetLocalScale(eng::Vector3(0));
    }
    _animationSequence.OnComplete([this] { _imagePool.Reset(); });
}

// The caller's action, the sound and the haptic go ahead even when the icon is gone by now; only
// the return to the pool needs it.
void BoostersAnimationController::Arrived(eng::Handle<eng::Image> image, const std::function<void()>& callBack) {
    if (callBack) callBack();
    if (eng::Image* i = image.Get()) _imagePool.Add(i);
    SoundsController::PlaySound(SoundType::Star);
    HapticImpact::SoftImpact();
}

}  // namespace Pellun::Casual::Quorrel
