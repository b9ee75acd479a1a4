#pragma once
// A short floating notice ("Out Of Coins"): it fades in while rising 200 units, holds, fades out and resets.
// A new notice during a running one restarts from the resting place with the new text.
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "engine/ui/text.h"
#include "kit/game/view_records.h"

class Floater : public eng::Component {
  public:
    eng::Handle<eng::Text> _floater;
    eng::Handle<eng::Node> _floaterTransform;
    ENG_FIELDS(_floater, _floaterTransform)

    void Initialize();
    void Reset();
    void RegisterEvents();
    void UnregisterEvents();
    void ShowFloater(FloaterText floater);
    void TweenFloater();

  private:
    eng::Vector3 _position{0, 0, 0};
    eng::Sequence _floaterSequence;
};

// Drives its Floater: listens while enabled.
class FloaterController : public eng::Component {
  public:
    eng::Handle<::Floater> Floater;
    ENG_FIELDS(Floater)

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
