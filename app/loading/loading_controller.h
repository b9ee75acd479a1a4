#pragma once
// The loading scene: fills the configuration, waits on the very first launch for the remote configuration
// (at most its time-out), loads the main scene in the background and lets it in after a short pause.
#include <memory>

#include "engine/routines/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "kit/data/database_states.h"

namespace PellunKit::Loading {

class LoadingRefs : public eng::Component {
  public:
    eng::Handle<eng::Image> LoadingFillBar;
    eng::Handle<eng::Node> LoadingBar;  // shown only while the remote configuration is awaited
    ENG_FIELDS(LoadingFillBar, LoadingBar)
};

class LoadingController : public eng::Component {
  public:
    eng::Handle<PellunKit::Loading::LoadingRefs> LoadingRefs;
    ENG_FIELDS(LoadingRefs)

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void SetFillBarValue(float value);
    // The remote configuration arrived: later launches do not wait, and the bar goes.
    void OnRemoteConfigsRecieved();
    // Lets the main scene in.
    void LoadingComplete();

  private:
    eng::Routine LoadingRoutine();

    std::shared_ptr<eng::AsyncOperation> _async;
    int _remoteConfigsListener = 0;
    PellunKit::Database::DatabaseBoolState _remoteConfigsState{"WaitForRemoteConfigs"};
};

// Fills the configuration holder one frame after the loading scene starts.
class ConfigsInjector : public eng::Component {
  public:
    void Start() override;

  private:
    eng::Routine Inject();
};

}  // namespace PellunKit::Loading
