#pragma once
// The remote-variables service of the ad-mediation service as the game sees it: named texts that can differ from
// player to player (the A/B tests), loaded on request and read with a default. Its notification arrives on the
// main thread, in a later frame than the load that caused it.
#include <string>

#include "engine/ui/signal.h"

namespace Pellun::Platform {

class IRemoteVariables {
  public:
    virtual ~IRemoteVariables() = default;
    // Asks for the variables; OnVariablesUpdated follows once they are in, also when none came.
    virtual void LoadVariables() = 0;
    // The variable `key` as text, or `defaultValue` when the service has none of that name.
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;

    eng::Signal<> OnVariablesUpdated;
};

}  // namespace Pellun::Platform
