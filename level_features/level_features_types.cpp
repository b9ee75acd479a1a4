#include "level_features/level_features_types.h"

#include "engine/scene/types.h"
#include "level_features/hud/gameplay_hud_view.h"
#include "level_features/pause/level_pause_view.h"
#include "level_features/tutorial/gameplay_tutorial.h"

void RegisterLevelFeaturesTypes() {
    using namespace Pellun::Casual::Quorrel;
    // One line per type; each feature adds its own here.
    eng::Types::Register<GameplayHudViewRefs>("GameplayHudViewRefs");
    eng::Types::Register<GameplayHudView>("GameplayHudView");
    eng::Types::Register<TutorialProp>("TutorialProp");
    eng::Types::Register<GameplayTutorialRefs>("GameplayTutorialRefs");
    eng::Types::Register<TutorialRefs>("TutorialRefs");
    eng::Types::Register<LevelPauseViewRefs>("LevelPauseViewRefs");
    eng::Types::Register<LevelPauseView>("LevelPauseView");
}
