#pragma once
// The full-screen card that stands in for an ad: "TEST AD", the placement it was shown for and a countdown. When
// the countdown ends a close button appears; a rewarded card earns its reward then, and can be left early before.
#include <functional>
#include <string>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Pellun::Platform {

class TestAdCard : public eng::Component {
  public:
    eng::Handle<eng::Text> PlacementText;
    eng::Handle<eng::Text> CountdownText;
    eng::Handle<eng::Node> Countdown;
    eng::Handle<eng::Node> RewardNote;
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Button> LeaveButton;
    ENG_FIELDS(PlacementText, CountdownText, Countdown, RewardNote, CloseButton, LeaveButton)

    // Starts a card for `placement` that counts down `seconds` of real time; `onCountdownEnd` runs when it
    // ends, `onClose` once when the player closes the card (or leaves a rewarded one early).
    void Begin(const std::string& placement, float seconds, bool rewarded, std::function<void()> onCountdownEnd,
               std::function<void()> onClose);
    bool IsRewarded() const { return _rewarded; }

    void Awake() override;
    void Update() override;

  private:
    void ShowSecondsLeft();
    void EndCountdown();
    void Close();

    float _secondsLeft = 0;
    bool _rewarded = false;
    bool _counting = false;
    bool _closed = false;
    std::function<void()> _onCountdownEnd;
    std::function<void()> _onClose;
};

}  // namespace Pellun::Platform
