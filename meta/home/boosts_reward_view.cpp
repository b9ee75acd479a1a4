#include "meta/home/boosts_reward_view.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/util/utility.h"

using PellunKit::Events::Bind;

namespace {

// Seconds between two points of an icon's curve.
constexpr float kPointTime = 0.02f;
// The pop of an icon before it sets off.
constexpr float kPopTime = 0.11f;

// The middle of the screen in world units: the curves bend towards it, wherever the interface camera stands.
eng::Vector3 ScreenMiddle(const eng::Node& node) {
    const eng::Canvas* canvas = eng::Canvas::Of(node);
    if (!canvas) return eng::Vector3(0);
    const eng::Vector3 p = canvas->GetNode().Position();
    return eng::Vector3(p.x, p.y, 0);
}

}  // namespace

BoostsRewardView::~BoostsRewardView() {
    if (_subscribed) EventManager::OnAnimateGameMenuBoost -= Bind(this, &BoostsRewardView::AnimateBoostRewards);
    for (eng::Sequence& sequence : _sequences) sequence.Kill();
}

void BoostsRewardView::Initialize() {
    BaseUISubViewController::Initialize();
    if (_subscribed) return;
    _subscribed = true;
    EventManager::OnAnimateGameMenuBoost += Bind(this, &BoostsRewardView::AnimateBoostRewards);
    if (!_viewRefs) return;
    for (const eng::Handle<eng::Node>& icon : _viewRefs->Boosts)
        if (eng::Node* node = icon.Get()) node->SetActive(false);
}

void BoostsRewardView::AnimateBoostRewards(BoostRewardAnimationModel model) {
    if (!_viewRefs) return;
    _tweenDelay = 0.2f;
    eng::Vector3 start = model.StartPoint;
    if (start == eng::Vector3(0)) {
        eng::Node* point = _viewRefs->StartPoint.Get();
        start = point ? point->Position() : eng::Vector3(0);
    }
    eng::Node* endPoint = _viewRefs->EndPoint.Get();
    const eng::Vector3 end = endPoint ? endPoint->Position() : eng::Vector3(0);
    // Each icon lands with its own reward's callback, also when another reward starts before it lands.
    _callBack = std::move(model.CallBack);
    const size_t kinds = std::min(model.Boosts.size(), _viewRefs->Boosts.size());
    for (size_t k = 0; k < kinds; ++k) {
        if (model.Boosts[k] <= 0) continue;
        if (eng::Node* icon = _viewRefs->Boosts[k].Get()) AnimateBoost(*icon, start, end);
    }
}

void BoostsRewardView::AnimateBoost(eng::Node& icon, eng::Vector3 start, eng::Vector3 end) {
    // The icon flies in its own plane, in front of the home screen's panels.
    const float z = icon.Position().z;
    icon.SetLocalScale(eng::Vector3(0));
    const eng::Vector3 spawn(start.x + eng::Random::Range(-0.2f, 0.2f), start.y + eng::Random::Range(-0.2f, 0.2f), z);
    icon.SetPosition(spawn);
    eng::Sequence sequence = eng::tween::Sequence();
    sequence.SetTarget(&icon);
    eng::Handle<eng::Node> handle(&icon);
    sequence.InsertCallback(_tweenDelay, [handle] {
        if (eng::Node* n = handle.Get()) n->SetActive(true);
    });
    sequence.Insert(_tweenDelay, eng::tween::Scale(&icon, eng::Vector3(2), 0.1f).Ease(eng::Ease::OutBack));
    std::vector<eng::Vector3> points =
        Utility::CalculateTrajectoryPoints(spawn, spawn, eng::Vector3(end.x, end.y, z), ScreenMiddle(icon));
    // The curve stops one step short of the point; the last step takes the icon the rest of the way.
    points.push_back(eng::Vector3(end.x, end.y, z));
    for (size_t k = 0; k < points.size(); ++k) {
        const eng::Vector3 to(points[k].x, points[k].y, z);
        sequence.Insert(_tweenDelay + kPopTime + kPointTime * static_cast<float>(k),
                        eng::tween::Move(&icon, to, kPointTime).Ease(eng::Ease::Linear));
    }
    eng::Handle<BoostsRewardView> self(this);
    sequence.InsertCallback(_tweenDelay + kPopTime + kPointTime * static_cast<float>(points.size()),
                            [self, handle, callBack = _callBack] {
                                if (self) self->Arrived(handle, callBack);
                            });
    _sequences.push_back(sequence);
    _tweenDelay += 0.15f;
}

void BoostsRewardView::Arrived(eng::Handle<eng::Node> icon, const std::function<void()>& callBack) {
    ++_arrivals;
    if (callBack) callBack();
    if (eng::Node* node = icon.Get()) {
        eng::tween::Scale(node, eng::Vector3(0), 0.3f).Ease(eng::Ease::InQuad).SetTarget(node).OnComplete([icon] {
            if (eng::Node* n = icon.Get()) n->SetActive(false);
            HapticImpact::SoftImpact();
        });
    }
    SoundsController::PlaySound(SoundType::Star);
    HapticImpact::SoftImpact();
    // Finished flights need not be kept.
    std::erase_if(_sequences, [](const eng::Sequence& s) { return !s.IsActive(); });
}
