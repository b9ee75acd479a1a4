#pragma once
// The first-chest tutorial's overlay over the level chest: a dark mask with a hole over the chest, a frame that
// closes in onto it, a pointing hand, and a blocker that keeps taps away from everything but the chest. It stands
// from the first refresh that finds the level chest full until a chest is opened.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tweens/tween.h"

class ChestTutorialView : public eng::Component {
  public:
    virtual void Initialize() = 0;
    virtual void ShowChestTutorial() = 0;
    virtual void HideMask() = 0;
    virtual bool IsShown() const { return false; }
};

class LevelChestTutorialView : public ChestTutorialView {
  public:
    eng::Handle<eng::Node> _viewContainer;
    eng::Handle<eng::Node> _mask;   // the hole, resting over the chest
    eng::Handle<eng::Node> _frame;  // the frame around the hole
    eng::Handle<eng::Node> _tutorialHand;
    eng::Handle<eng::Node> _tutorialBlocker;  // takes the taps outside the hole
    ENG_FIELDS(_viewContainer, _mask, _frame, _tutorialHand, _tutorialBlocker)

    // The overlay's entrance, in seconds.
    static constexpr float kShowTime = 0.3f;

    ~LevelChestTutorialView() override;
    void Initialize() override { HideMask(); }
    // The hole slides from the middle onto the chest while the frame shrinks from twice its size onto it, then
    // the hand shows; ignored while that entrance runs.
    void ShowChestTutorial() override;
    void HideMask() override;
    bool IsShown() const override { return _viewContainer && _viewContainer->ActiveSelf(); }

  private:
    void RestoreRest();

    eng::Sequence _sequence;
    eng::Tween _handTween;
    bool _isAnimating = false;
    bool _hasRest = false;
    eng::Vector2 _maskRest{0, 0};
    eng::Vector2 _frameRest{0, 0};
    eng::Vector3 _handRest{0};
};

// The star chest has no tutorial.
class StarChestTutorialView : public ChestTutorialView {
  public:
    void Initialize() override {}
    void ShowChestTutorial() override {}
    void HideMask() override {}
};
