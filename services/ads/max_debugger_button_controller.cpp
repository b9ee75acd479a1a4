/*
 * Counts clicks on one button while the component is enabled; the click that brings the count to
 * kTaps resets it and opens the debugger.
 */
#include "services/ads/max_debugger_button_controller.h"

#include "platform/platform_services.h"

namespace Pellun::Casual::Ads {

void MaxDebuggerButtonController::OnEnable() {
    if (_debugButton && !_listener) _listener = _debugButton->onClick.AddListener([this] { OnDebugButtonClicked(); });
}

void MaxDebuggerButtonController::OnDisable() {
    if (_debugButton && _listener) _debugButton->onClick.RemoveListener(_listener);
    // Cleared even when the button is gone, so the next OnEnable can subscribe again.
    _listener = 0;
}

void MaxDebuggerButtonController::OnDebugButtonClicked() {
    if (++_counter < kTaps) return;
    _counter = 0;
    Pellun::Platform::AdMediation().ShowMediationDebugger();
}

}  // namespace Pellun::Casual::Ads
