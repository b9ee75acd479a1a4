#pragma once
// The HUD's power-up video button: it slides in from the right when the power-ups controller offers a power-up
// for a rewarded video, runs the controller's callback when tapped, and slides out when told.
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "kit/game/interfaces.h"
#include "kit/game/level_records.h"

namespace Pellun::Casual::Quorrel {

class PowerUpRvView : public eng::Component, public IPowerUpRvView {
  public:
    eng::Handle<eng::Button> _rvButton;
    eng::Handle<eng::Node> _container;  // what slides
    ENG_FIELDS(_rvButton, _container)

    // Called by the HUD as it initialises: hides the button and answers the hub's question for it.
    void Initialize();
    void Show(std::function<void()> rvCallback) override;
    void Hide() override;
    // True while the button is out (shown or sliding in).
    bool IsShown() const;

    void OnDestroy() override;

  private:
    PowerUpsRvViewData GetData();
    void Clicked();

    eng::Vector2 _initialPosition{0, 0};
    std::function<void()> _rvCallBack;
    bool _initialized = false;
};

}  // namespace Pellun::Casual::Quorrel
