#pragma once
// The first level teaches the two gestures: a hand points at the toy to tap, and once two kinds or fewer are
// left a step asks the player to turn the ball. One instruction per step shows in a bubble that widens to fit.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "engine/tweens/tween.h"
#include "level_features/tutorial/boost_tutorial_controller.h"
#include "match/core/match_interfaces.h"
#include "match/props/prop.h"

namespace Pellun::Casual::Quorrel {

// A toy of the tutorial level: its outline, once set, stays on.
class TutorialProp : public Prop {
  public:
    void HideOutline() override {}
};

class GameplayTutorialRefs : public eng::Component {
  public:
    eng::Handle<eng::Node> TutorialContainer;  // the hand and the bubble
    eng::Handle<eng::Node> TutorialHand;
    eng::Handle<eng::TextMesh> TutorialText;
    eng::Handle<eng::SpriteRenderer> TutorialBG;  // its size is the bubble's
    eng::Handle<eng::Node> TutorialRotationObj;   // shown during the turning step
    eng::Handle<eng::Node> TutorialOrb;           // shown while the tutorial runs
    ENG_FIELDS(TutorialContainer, TutorialHand, TutorialText, TutorialBG, TutorialRotationObj, TutorialOrb)
};

class TutorialRefs : public eng::Component {
  public:
    eng::Handle<Quorrel::GameplayTutorialRefs> GameplayTutorialRefs;
    ENG_FIELDS(GameplayTutorialRefs)
};

class GameplayTutorial : public ITutorialPropHandler, public IOrbTutorialHandler {
  public:
    GameplayTutorial(GameplayTutorialRefs* refs, ITutorialPropSelectionHandler* selection);
    ~GameplayTutorial() override;
    GameplayTutorial(const GameplayTutorial&) = delete;
    GameplayTutorial& operator=(const GameplayTutorial&) = delete;

    // Decides for a normal level whether the tutorial runs in it.
    void CheckForTutorial(int levelId);

    bool IsTutorialActive() override { return _isTutorialActive; }
    void PropSelected() override;
    void PropsSpawningComplete() override;
    void PropsMerged() override;
    void CompleteTutorial() override { HideTutorial(); }
    std::vector<PropTemplate> GetTutorialProps() override;
    void OrbRotationStarted() override;
    void OrbRotationEnded(float drag) override;

    int CurrentStep() const { return _currentTutorialStep; }
    bool IsRotationStepActive() const { return _rotationTutorialActive; }

  private:
    void UpdateTutorialStep();
    void UpdateTutorial();
    void UpdateHand(eng::Vector3 position);
    void HideTutorial();
    void ScheduleUpdateTutorial(float delay);
    void SetActive(const eng::Handle<eng::Node>& node, bool active);
    void SetText(const std::string& text);

    eng::Handle<GameplayTutorialRefs> _tutorialRefs;
    ITutorialPropSelectionHandler* _tutorialPropSelectionHandler = nullptr;
    bool _isTutorialActive = false;
    int _currentTutorialStep = -1;
    bool _rotationTutorialActive = false;
    eng::Tween _scaleTween;
    eng::Tween _tutorialStartTween;
    eng::Tween _textBGTween;
    eng::Tween _textTween;
    eng::Tween _stepTween;
    // Delayed steps hold this token rather than the tutorial: once the tutorial is gone they do nothing.
    std::shared_ptr<GameplayTutorial*> _alive;
};

// The facade the match builds: the gameplay tutorial and the booster tutorials.
class TutorialController {
  public:
    TutorialController(TutorialRefs* refs, ITutorialPropSelectionHandler* selection);

    ITutorialPropHandler* TutorialPropHandler() { return &_gameplayTutorial; }
    IOrbTutorialHandler* OrbTutorialHandler() { return &_gameplayTutorial; }
    bool IsGameplayTutorialActive() { return _gameplayTutorial.IsTutorialActive(); }
    void CheckForGameplayTutorial(int levelId) { _gameplayTutorial.CheckForTutorial(levelId); }
    GameplayTutorial& Gameplay() { return _gameplayTutorial; }
    // The booster tutorials as their triggers see them.
    IBoostTutorialTrigger* BoostTutorialTrigger() { return &_boostTutorialController; }
    BoostTutorialController& BoostTutorials() { return _boostTutorialController; }
    // A booster acted: its tutorial is completed.
    void HideBoostTutorial(LevelBoostType type, LevelBoostPlacement placement) {
        _boostTutorialController.HideTutorial(type, placement);
    }
    // The level ended: the in-level booster overlays go without completing.
    void HideAllBoostTutorials() { _boostTutorialController.HideAllTutorials(); }

  private:
    GameplayTutorial _gameplayTutorial;
    BoostTutorialController _boostTutorialController;
};

}  // namespace Pellun::Casual::Quorrel
