#pragma once
// The consent module of a build that reaches no consent provider: its privacy dialog applies to every player and
// says what this build does with their data, which is nothing.
#include "engine/scene/object.h"
#include "platform/consent/consent.h"
#include "platform/local_popup.h"

namespace Pellun::Platform {

class LocalConsent final : public IConsent {
  public:
    int ConsentStatus() const override { return kDialogApplies; }
    void OpenPrivacyDialog() override;
    // Nothing is collected that would need it withheld.
    bool IsAnalyticsConsentGranted() const override { return true; }

    // The privacy dialog, when open.
    LocalPopup* Dialog() const { return _dialog.Get(); }
    // Closes the dialog.
    void Reset();

  private:
    eng::Handle<LocalPopup> _dialog;
};

}  // namespace Pellun::Platform
