/*
 * Holds one privacy popup at a time, closing the one still open before another is opened.
 */
#include "platform/consent/local_consent.h"

#include "platform/local_popup.h"

namespace Pellun::Platform {

void LocalConsent::OpenPrivacyDialog() {
    if (LocalPopup* open = _dialog.Get()) open->Close();
    _dialog = eng::Handle<LocalPopup>(LocalPopup::Open(
        "PrivacyDialog", "PRIVACY",
        "This game shows only test ads. What it would report for analytics stays in a file on this device; "
        "nothing is sent anywhere."));
}

// The analytics consent is left as it was set.
void LocalConsent::Reset() {
    if (LocalPopup* open = _dialog.Get()) open->Close();
    _dialog = {};
}

}  // namespace Pellun::Platform
