#pragma once
// One reward item of the chest reward screen: the reward's icon flies out of the chest into its slot and its
// count counts up; a later page that gives the same reward sends a second icon into it and adds to the count.
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"

class ChestRewardContainerRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Node> Reward;
    eng::Handle<eng::Image> Image;
    eng::Handle<eng::Image> SecondaryImage;
    eng::Handle<eng::Node> ImageTransform;
    eng::Handle<eng::Node> SecondaryImageTransform;
    eng::Handle<eng::Node> RewardTextContainer;
    eng::Handle<eng::Text> RewardCount;
    eng::Handle<eng::ParticleSystem> SplashParticles;
    ENG_FIELDS(Reward, Image, SecondaryImage, ImageTransform, SecondaryImageTransform, RewardTextContainer, RewardCount,
               SplashParticles)
};

class ChestRewardContainerController : public eng::Component {
  public:
    eng::Handle<ChestRewardContainerRefs> _refs;
    ENG_FIELDS(_refs)

    ~ChestRewardContainerController() override;

    // Shows page entry `index` in `parent` (a slot); its icons fly from `position` (world).
    void Initialize(eng::Node* parent, eng::Vector3 position, int index);
    // The entry's icon: boosters 0 to 4 by kind, 5 coins.
    void SetSprite(int index);
    // The icon grows out of the start point and flies to `position` (local), then its count counts up to `count`.
    void MoveAndScale(eng::Vector3 position, float targetScale, float startScale, int count);
    // A second icon flies into the item.
    void SecondaryMoveAndScale(eng::Vector3 position, float targetScale, float startScale);
    // Adds `count` to the count shown.
    void AddCount(int count);
    void Hide();

    int Index() const { return _index; }
    // The count the item stands for once its animations have run.
    int Count() const { return _count; }

    // A count as the item shows it.
    static std::string CountText(int index, int count);

  private:
    void CountTo(int from, int to);

    int _index = -1;
    int _count = 0;
    eng::Vector3 _defaultPosition{0};
    eng::Sequence _sequence;
    eng::Sequence _secondary;
    eng::Tween _counter;
};
