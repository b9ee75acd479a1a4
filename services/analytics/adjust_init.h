#pragma once
// Starts the attribution service once the analytics start-up releases it, with the app token of the
// configuration and the settings below. A release that comes before this component has begun to wait is kept,
// and the service then starts as soon as the wait begins; it never starts before the release.
#include <string>

#include "engine/core/reflect.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Pellun::Casual::Analytics {

enum class AdjustLogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };
ENG_ENUM_NAMES(AdjustLogLevel, Verbose, Debug, Info, Warn, Error, Assert, Suppress)
enum class AdjustEnvironment { Sandbox = 0, Production = 1 };
ENG_ENUM_NAMES(AdjustEnvironment, Sandbox, Production)

// The attribution service's settings, set in the scene; the app token is taken from the configuration.
struct AdjustSettings {
    std::string appToken;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    ENG_FIELDS(appToken, logLevel, environment, sendInBackground, eventBuffering, launchDeferredDeeplink)
};

class AdjustInit : public eng::Component {
  public:
    AdjustSettings AdjustObject;
    ENG_FIELDS(AdjustObject)

    // Releases the attribution start of the scene's component.
    static void InitializeAdjust();

    void Start() override;

  private:
    eng::Routine WaitForInitCR();
    void StartAdjust();

    bool _waitForInit = false;
    // The release came; kept so that an early one is not lost.
    bool _released = false;
};

}  // namespace Pellun::Casual::Analytics
