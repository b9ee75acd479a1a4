/*
 * Begin arms the countdown and both callbacks, Update drains it, and EndCountdown swaps the
 * early-leave button for the close button. Both buttons lead to Close, which stops the count, so
 * leaving a rewarded card early means its countdown callback never runs. Close does not hide the
 * card itself; it only runs the close callback.
 */
#include "platform/ads/test_ad_card.h"

#include <cmath>
#include <utility>

#include "engine/time/time.h"

namespace Pellun::Platform {

void TestAdCard::Awake() {
    if (CloseButton) CloseButton->onClick.AddListener([this] { Close(); });
    if (LeaveButton) LeaveButton->onClick.AddListener([this] { Close(); });
}

void TestAdCard::Begin(const std::string& placement, float seconds, bool rewarded, std::function<void()> onCountdownEnd,
                       std::function<void()> onClose) {
    _secondsLeft = seconds > 0 ? seconds : 0;
    _rewarded = rewarded;
    _counting = true;
    _closed = false;
    _onCountdownEnd = std::move(onCountdownEnd);
    _onClose = std::move(onClose);
    if (PlacementText) PlacementText->SetText(placement);
    if (RewardNote) RewardNote->SetActive(rewarded);
    if (CloseButton) CloseButton->GetNode().SetActive(false);
    if (LeaveButton) LeaveButton->GetNode().SetActive(rewarded);
    if (Countdown) Countdown->SetActive(true);
    ShowSecondsLeft();
    // A length of zero or less ends here, so the end callback can run before Begin returns.
    if (_secondsLeft <= 0) EndCountdown();
}

void TestAdCard::Update() {
    if (!_counting) return;
    // Real time: an ad runs on while the game's clock is stopped under it.
    _secondsLeft -= eng::Time::UnscaledDeltaTime();
    if (_secondsLeft <= 0) {
        _secondsLeft = 0;
        EndCountdown();
    } else {
        ShowSecondsLeft();
    }
}

void TestAdCard::ShowSecondsLeft() {
    // Rounded up: 4.2 seconds left reads 5, and 0 never shows while time remains.
    if (CountdownText) CountdownText->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
}

void TestAdCard::EndCountdown() {
    _counting = false;
    if (Countdown) Countdown->SetActive(false);
    if (RewardNote) RewardNote->SetActive(false);
    if (LeaveButton) LeaveButton->GetNode().SetActive(false);
    if (CloseButton) CloseButton->GetNode().SetActive(true);
    // Emptied before the call, so it runs at most once per Begin.
    if (auto end = std::exchange(_onCountdownEnd, nullptr)) end();
}

void TestAdCard::Close() {
    if (_closed) return;
    _closed = true;
    _counting = false;
    if (auto close = std::exchange(_onClose, nullptr)) close();
}

}  // namespace Pellun::Platform
