#include "level_features/level_features_types.h"

#include "engine/scene/types.h"
#include "level_features/hud/gameplay_hud_view.h"

void RegisterLevelFeaturesTypes() {
    // One line per type; each feature adds its own here.
    eng::Types::Register<GameplayHudViewRefs>("GameplayHudViewRefs");
    eng::Types::Register<GameplayHudView>("GameplayHudView");
}
