#include "level_features/level_features_types.h"

#include "engine/scene/types.h"
#include "level_features/tutorial/gameplay_tutorial.h"

namespace Pellun::Casual::Quorrel {

void RegisterLevelFeaturesTypes() {
    // One line per type; each feature adds its own here.
    eng::Types::Register<TutorialProp>("TutorialProp");
    eng::Types::Register<GameplayTutorialRefs>("GameplayTutorialRefs");
    eng::Types::Register<TutorialRefs>("TutorialRefs");
}

}  // namespace Pellun::Casual::Quorrel
