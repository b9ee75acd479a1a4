#pragma once
// Ties the saved-state export to the hub's save-progress event and offers the import; one lives for the run.
#include <string>

#include "engine/scene/component.h"

namespace PellunKit::Social {

class SocialAdapter : public eng::Component {
  public:
    void Awake() override;
    void OnDestroy() override;
    void InitializeEvents();
    void UnInitializeEvents();
    // Exports the saved state to its file.
    void SaveGameProgress();
    // Imports a saved state given as JSON; false when the text was refused.
    bool LoadGameProgress(const std::string& json);

  private:
    static inline eng::Handle<SocialAdapter> _socialAdapterInstance;
};

}  // namespace PellunKit::Social
