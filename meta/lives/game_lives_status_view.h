#pragma once
// The lives widget placed on other screens: the count (or "∞" while lives are unlimited), the time to the next
// life (or "FULL"), and a button that offers the refill popup. It works only while enabled and hides itself when
// lives are switched off.
#include "engine/scene/component.h"
#include "engine/time/date.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Pellun::Casual::GameLives {

class GameLivesStatusView : public eng::Component {
  public:
    eng::Handle<eng::Button> _buyButton;
    eng::Handle<eng::Text> _remainingTime;
    eng::Handle<eng::Text> _lives;
    eng::Handle<eng::Node> _plus;  // may be absent
    ENG_FIELDS(_buyButton, _remainingTime, _lives, _plus)

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnLivesChange(int lives);
    void OnTimeLeft(eng::TimeSpan remaining);
    void OnUnlimitedStateChange(bool on);
    void OnBuyClicked();

    bool _subscribed = false;
    int _buttonListener = -1;
};

}  // namespace Pellun::Casual::GameLives
