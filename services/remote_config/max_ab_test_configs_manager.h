#pragma once
// The A/B tests of the ad pacing: once the ad-mediation service is up, its remote variables decide the player's
// experiment group and whether interstitials may show on resume and inside levels. The first non-empty group a
// player receives is saved with the two switches that came with it, and those saved values hold for the life of
// the install; each update writes them into the ad-pacing configuration and then announces OnRemoteConfigsUpdate.
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/signal.h"

namespace Pellun::Casual::Ads {

class MaxAbTestConfigsManager : public eng::Component {
  public:
    // The saved texts, under the remote variables' own names.
    static constexpr const char* kExperimentGroup = "experiment_group";
    static constexpr const char* kResumeInter = "resume_inter";
    static constexpr const char* kInLevelInter = "in_level_inter";

    // The ad-pacing configuration holds this update's values (one frame after they were written).
    static inline eng::Signal<> OnRemoteConfigsUpdate;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void SdkInitialized();
    void VariablesUpdated();
    // No group saved yet: the remote values are taken and saved.
    eng::Routine RemoteConfigs();
    // A group saved: the saved values win over the remote ones and the asset's.
    eng::Routine LocalConfigs();

    int _initializedListener = 0;
    int _updatedListener = 0;
};

// A switch's text reads as on exactly when its whole number is 1 ("1.7" is on; "", "-" and "0" are off); a text
// that is no number leaves `current` as it is.
bool ReadSwitch(const std::string& text, bool current);

}  // namespace Pellun::Casual::Ads
