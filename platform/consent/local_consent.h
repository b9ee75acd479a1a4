#pragma once
// The consent module of a build that reaches no consent provider: its privacy dialog applies to every player and
// says what this build does with their data: it keeps what analytics would report in a file on the device and
// sends nothing anywhere.
#include "engine/scene/object.h"
#include "platform/consent/consent.h"
#include "platform/local_popup.h"

namespace Pellun::Platform {

class LocalConsent final : public IConsent {
  public:
    int ConsentStatus() const override { return kDialogApplies; }
    void OpenPrivacyDialog() override;
    // Granted unless the player refused it; the answer outlives a launch, as the player's answer does.
    bool IsAnalyticsConsentGranted() const override { return _analyticsConsent; }
    void SetAnalyticsConsentGranted(bool granted) { _analyticsConsent = granted; }

    // The privacy dialog, when open.
    LocalPopup* Dialog() const { return _dialog.Get(); }
    // Closes the dialog.
    void Reset();

  private:
    eng::Handle<LocalPopup> _dialog;
    bool _analyticsConsent = true;
};

}  // namespace Pellun::Platform
