#pragma once
// The one-time overlay over a booster button: a dark mask with a hole over the button, a glowing frame that
// zooms in onto it, a pointing hand, and a blocker that keeps taps away from everything but the button. Each
// kind's view answers its hub query, so the booster tutorials find it wherever its button lives.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tweens/tween.h"
#include "kit/game/level_records.h"

class BoostTutorialView : public eng::Component {
  public:
    eng::Handle<eng::Node> _viewContainer;    // the whole overlay
    eng::Handle<eng::Node> _mask;             // the mask's hole, resting over the button
    eng::Handle<eng::Node> _frame;            // the highlight frame around the hole
    eng::Handle<eng::Node> _tutorialHand;     // the pointing hand
    eng::Handle<eng::Node> _tutorialBlocker;  // takes the taps outside the button
    ENG_FIELDS(_viewContainer, _mask, _frame, _tutorialHand, _tutorialBlocker)

    ~BoostTutorialView() override;

    // Once, with its button: hides the overlay and starts answering the kind's query.
    void Initialize();
    // The answer of the kind's query.
    GetBoostTutorialViewData GetBoostTutorialView();
    // Shows the overlay: the hole slides onto the button while the frame zooms in, then the hand appears.
    void ShowMask();
    // Hides the overlay; the listener set by the tutorial showing it hears that it went.
    void HideMask();
    // True while the overlay shows.
    bool IsMaskShown() const;
    void SetState(bool state);
    void SetTutorialBlockerState(bool state);
    void SetTutorialHandState(bool state);
    // Called once when the overlay next goes away, however it goes; a new ShowMask or listener replaces it.
    void SetHiddenListener(std::function<void()> listener) { _hiddenListener = std::move(listener); }

  protected:
    // Registers the kind's query; `answering` says whether this view currently answers it.
    virtual void InitializeEvents() = 0;
    virtual void UnInitializeEvents() = 0;
    bool _answering = false;

  private:
    void RestoreRest();

    eng::Tween _showTween;
    eng::Tween _handTween;
    bool _hasRest = false;
    eng::Vector2 _maskRest{0, 0};
    eng::Vector2 _frameRest{0, 0};
    eng::Vector3 _handRest{0, 0, 0};
    std::function<void()> _hiddenListener;
};

class MagnetTutorialView : public BoostTutorialView {
  public:
    ~MagnetTutorialView() override { UnInitializeEvents(); }

  protected:
    void InitializeEvents() override;
    void UnInitializeEvents() override;
};

class ExtendTimeTutorialView : public BoostTutorialView {
  public:
    ~ExtendTimeTutorialView() override { UnInitializeEvents(); }

  protected:
    void InitializeEvents() override;
    void UnInitializeEvents() override;
};

class HintTutorialView : public BoostTutorialView {
  public:
    ~HintTutorialView() override { UnInitializeEvents(); }

  protected:
    void InitializeEvents() override;
    void UnInitializeEvents() override;
};

class FreezeTutorialView : public BoostTutorialView {
  public:
    ~FreezeTutorialView() override { UnInitializeEvents(); }

  protected:
    void InitializeEvents() override;
    void UnInitializeEvents() override;
};
