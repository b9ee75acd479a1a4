#pragma once
// The home screen's booster fly-in: when boosters are won away from a level (a chest, an event's reward, an
// offer), one icon per rewarded kind pops up at the reward and flies along a curve to the home screen's booster
// point, the kinds 0.15 s apart. It shows the boosters arriving; the givers have already saved the counts.
#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tweens/tween.h"
#include "kit/game/level_records.h"
#include "kit/ui/base_ui_view_controller.h"

class BoostsRewardViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    std::vector<eng::Handle<eng::Node>> Boosts;  // one icon per kind, in booster order, kept hidden
    eng::Handle<eng::Node> StartPoint;
    eng::Handle<eng::Node> EndPoint;
    ENG_FIELDS(Boosts, StartPoint, EndPoint)
};

class BoostsRewardView : public PellunKit::UIView::BaseUISubViewController<BoostsRewardViewRefs> {
  public:
    ~BoostsRewardView() override;
    // Once, by the home screen: from then on it answers every booster reward of the run.
    void Initialize() override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}

    // Flies one icon per kind whose entry is above 0; the model's callback runs at each icon's arrival.
    void AnimateBoostRewards(BoostRewardAnimationModel model);

    // How many icons of the rewards so far have landed.
    int Arrivals() const { return _arrivals; }

  private:
    void AnimateBoost(eng::Node& icon, eng::Vector3 start, eng::Vector3 end);
    void Arrived(eng::Handle<eng::Node> icon, const std::function<void()>& callBack);

    std::function<void()> _callBack;  // the last reward's
    float _tweenDelay = 0.2f;
    std::vector<eng::Sequence> _sequences;
    int _arrivals = 0;
    bool _subscribed = false;
};
