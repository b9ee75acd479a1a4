#pragma once
// The consent module: whether its privacy dialog applies to this player, the dialog itself, and whether
// analytics may collect.
namespace Pellun::Platform {

class IConsent {
  public:
    // The status at which the privacy dialog applies and the game offers it.
    static constexpr int kDialogApplies = 1;

    virtual ~IConsent() = default;
    // The module's status value.
    virtual int ConsentStatus() const = 0;
    // Opens the privacy dialog.
    virtual void OpenPrivacyDialog() = 0;
    // Whether analytics consent was granted.
    virtual bool IsAnalyticsConsentGranted() const = 0;
};

}  // namespace Pellun::Platform
