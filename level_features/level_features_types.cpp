#include "level_features/level_features_types.h"

#include "engine/scene/types.h"
#include "level_features/hud/gameplay_hud_view.h"
#include "level_features/level_end/level_complete_view.h"
#include "level_features/props_packs/props_pack_unlock_view.h"
#include "level_features/tutorial/gameplay_tutorial.h"

void RegisterLevelFeaturesTypes() {
    using namespace Pellun::Casual::Quorrel;
    // One line per type; each feature adds its own here.
    eng::Types::Register<GameplayHudViewRefs>("GameplayHudViewRefs");
    eng::Types::Register<GameplayHudView>("GameplayHudView");
    eng::Types::Register<TutorialProp>("TutorialProp");
    eng::Types::Register<GameplayTutorialRefs>("GameplayTutorialRefs");
    eng::Types::Register<TutorialRefs>("TutorialRefs");
    eng::Types::Register<LevelCompleteViewRefs>("LevelCompleteViewRefs");
    eng::Types::Register<LevelCompleteView>("LevelCompleteView");
    eng::Types::Register<LevelCompleteProductionViewRefs>("LevelCompleteProductionViewRefs");
    eng::Types::Register<LevelCompleteProductionView>("LevelCompleteProductionView");
    eng::Types::Register<StarsMultiplierViewRefs>("StarsMultiplierViewRefs");
    eng::Types::Register<StarsMultiplierView>("StarsMultiplierView");
    eng::Types::Register<PropsPackProgressViewRefs>("PropsPackProgressViewRefs");
    eng::Types::Register<PropsPackProgressView>("PropsPackProgressView");
    eng::Types::Register<PropsPackUnlockViewRefs>("PropsPackUnlockViewRefs");
    eng::Types::Register<PropsPackUnlockView>("PropsPackUnlockView");
    eng::Types::Register<UnlockedPropView>("UnlockedPropView");
}
