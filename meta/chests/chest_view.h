#pragma once
// A chest widget of the home screen's main panel: the chest, a bar that fills towards its threshold with the
// progress as text, and a lively animation once the chest is full. A tap reaches the chest object bound to it,
// which decides. The level chest's widget starts the first-chest tutorial the first time it is found full.
#include <string>

#include "engine/fx/animator.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/game/interfaces.h"
#include "kit/game/level_types.h"
#include "meta/chests/chest_records.h"
#include "meta/chests/chest_tutorial_view.h"

class ChestView : public eng::Component {
  public:
    ::ChestType Type = ::ChestType::Level;
    eng::Handle<eng::Text> _statusText;
    eng::Handle<eng::Node> _rectBg;        // the bar's background; its width is the full bar
    eng::Handle<eng::Node> _rectProgress;  // the bar's fill
    eng::Handle<eng::Button> _ChestButton;
    eng::Handle<eng::Animator> _ChestAnimator;
    eng::Handle<ChestTutorialView> _TutorialView;
    ENG_FIELDS(Type, _statusText, _rectBg, _rectProgress, _ChestButton, _ChestAnimator, _TutorialView)

    static inline const int FullKey = eng::StringToHash("ChestFull");
    static inline const int DefaultKey = eng::StringToHash("Default");

    // Binds the widget to its chest (null unbinds it).
    virtual void Initialize(IChestView* listener);
    virtual void OnClick();
    virtual void RegisterEvents();
    virtual void UnRegisterEvents();
    // The text "current / required" (or "UNLOCK!" once full), the bar's width, and the full animation.
    virtual void UpdateChestPoints(ChestType type, int current, int required, IBoostTutorialTrigger* trigger);

    bool IsChestFull() const { return _isClaimable; }
    eng::Vector3 Position() const { return GetNode().Position(); }
    IChestView* Listener() const { return _listener; }
    // The status text for a progress.
    static std::string StatusText(int current, int required);

    void OnEnable() override { RegisterEvents(); }
    void OnDisable() override { UnRegisterEvents(); }
    void OnDestroy() override { UnRegisterEvents(); }

  protected:
    // Any chest opening ends the first-chest tutorial for good.
    void DisableTutorialView();

    IChestView* _listener = nullptr;
    bool _isClaimable = false;
    bool _registered = false;
    int _clickListener = -1;
};

class LevelChestView : public ChestView {
  public:
    // Seconds of real time between the refresh that finds the chest full and the tutorial's overlay.
    static constexpr float kTutorialDelay = 0.25f;
    // Runs the base, then starts the first-chest tutorial when the chest is full and the tutorial not yet done.
    void UpdateChestPoints(ChestType type, int current, int required, IBoostTutorialTrigger* trigger) override;

  private:
    eng::Tween _tutorialCall;
};

class StarChestView : public ChestView {};
