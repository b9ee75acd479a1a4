#pragma once
// The power ball's block on the pre-level screen: a Get button (with a video icon while a video grants it), or
// the equipped mark once the player has the power ball for the coming level.
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Pellun::Casual::Quorrel {

class PowerBallView : public eng::Component {
  public:
    eng::Handle<eng::Button> _getButton;
    eng::Handle<eng::Node> _adIcon;
    eng::Handle<eng::Node> _equippedObject;
    ENG_FIELDS(_getButton, _adIcon, _equippedObject)

    // Called once by the screen that holds it.
    void Initialize();
    // The screen shows: the block shows when the power ball can be offered, in the state the player has.
    void Show();
    // The screen hides.
    void Hide();
    // The Get button.
    void GetPressed();

    void OnDestroy() override;

    void SetObjectState(bool state) { GetNode().SetActive(state); }
    void SetButtonState(bool state);
    void SetEquippedObjectState(bool state);
    void SetAdIconState(bool state);

  private:
    void PowerBallPurchased();
    void Unsubscribe();

    bool _initialized = false;
    bool _subscribed = false;
};

}  // namespace Pellun::Casual::Quorrel
