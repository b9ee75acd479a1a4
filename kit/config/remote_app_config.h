#pragma once
// The ad-pacing asset. Start-up overwrites the experiment group and the two interstitial switches with the
// values of the remote configuration; the rest keep the asset's values.
#include <string>
#include <vector>

#include "engine/core/reflect.h"

class RemoteAppConfig {
  public:
    int MinLevelToShowAd = 1;
    int InterstitialAdDelay = 30;                // seconds between interstitials
    float InGameInterstitialLoadingTime = 1.5f;  // seconds of the loading screen before an in-level one
    bool CanShowInLevelInterstitial = false;
    std::vector<int> InGameInterstitialDelay;  // seconds per in-level interstitial, the last repeating
    bool CanShowInterOnResume = false;
    std::string AbTestExperimentGroup;
    int MetaFileVersion = 0;  // index into GameConfig::MetaFileVersions, used at the first launch
    ENG_FIELDS(MinLevelToShowAd, InterstitialAdDelay, InGameInterstitialLoadingTime, CanShowInLevelInterstitial,
               InGameInterstitialDelay, CanShowInterOnResume, AbTestExperimentGroup, MetaFileVersion)
};
