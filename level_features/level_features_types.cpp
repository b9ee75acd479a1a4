/*
 * Links the level features' component classes to string names in the engine's type registry. The
 * single function is a flat run of Register calls, one class with one string each. The strings
 * repeat the class names without their namespaces, and a name used in screen or scene data has to
 * match its string here. Views reach their parts through handles, so a view and the refs component
 * it reads have separate entries.
 */
#include "level_features/level_features_types.h"

#include "engine/scene/types.h"
#include "level_features/boosters/boosters_reward_view.h"
#include "level_features/boosters/gameplay/freeze_time_boost_view.h"
#include "level_features/boosters/gameplay/hint_boost_view.h"
#include "level_features/boosters/gameplay/shuffle_boost_view.h"
#include "level_features/boosters/info/booster_info_view.h"
#include "level_features/boosters/menu/extend_time_boost_view.h"
#include "level_features/boosters/menu/level_boosters_view.h"
#include "level_features/boosters/menu/magnet_boost_view.h"
#include "level_features/boosters/purchase/buy_level_booster_view.h"
#include "level_features/hud/gameplay_hud_view.h"
#include "level_features/hud/mini_live_ops_prop_collection_view.h"
#include "level_features/level_end/level_complete_view.h"
#include "level_features/magnet/magnet_controller.h"
#include "level_features/mini_tray/mini_tray_offer_view.h"
#include "level_features/pause/level_pause_view.h"
#include "level_features/power_ups/power_ball_offer_view.h"
#include "level_features/power_ups/power_ball_view.h"
#include "level_features/power_ups/power_up_rv_view.h"
#include "level_features/premium_props/premium_prop_rv_offer_view.h"
#include "level_features/props_packs/props_pack_unlock_view.h"
#include "level_features/revive/hold_to_see_button.h"
#include "level_features/revive/level_fail_flow_view.h"
#include "level_features/revive/level_fail_view.h"
#include "level_features/revive/out_of_time_view.h"
#include "level_features/revive/space_full_view.h"
#include "level_features/tutorial/boost_tutorial_view.h"
#include "level_features/tutorial/gameplay_tutorial.h"

// Has to run before anything looks these types up by name. A new type needs its header included
// above as well as its line here. The using directive lets namespaced classes and global ones,
// such as MiniLiveOpsPropCollectionView, be written alike.
void RegisterLevelFeaturesTypes() {
    using namespace Pellun::Casual::Quorrel;
    // One line per type; each feature adds its own here.
    eng::Types::Register<LevelBoostersViewRefs>("LevelBoostersViewRefs");
    eng::Types::Register<LevelBoostersView>("LevelBoostersView");
    eng::Types::Register<MagnetBoostView>("MagnetBoostView");
    eng::Types::Register<MagnetTutorialView>("MagnetTutorialView");
    eng::Types::Register<ExtendTimeTutorialView>("ExtendTimeTutorialView");
    eng::Types::Register<HintTutorialView>("HintTutorialView");
    eng::Types::Register<FreezeTutorialView>("FreezeTutorialView");
    eng::Types::Register<ExtendTimeBoostView>("ExtendTimeBoostView");
    eng::Types::Register<MagnetRefs>("MagnetRefs");
    // Reads its scene objects through a handle to MagnetRefs; with that handle empty, ShowMagnet
    // returns before it changes anything.
    eng::Types::Register<MagnetController>("MagnetController");
    eng::Types::Register<GameplayHudViewRefs>("GameplayHudViewRefs");
    eng::Types::Register<GameplayHudView>("GameplayHudView");
    // Has no refs entry because its handles to the icon, text and container are fields of the
    // component itself.
    eng::Types::Register<MiniLiveOpsPropCollectionView>("MiniLiveOpsPropCollectionView");
    eng::Types::Register<PowerUpRvView>("PowerUpRvView");
    eng::Types::Register<PowerBallView>("PowerBallView");
    eng::Types::Register<PowerBallOfferViewRefs>("PowerBallOfferViewRefs");
    eng::Types::Register<PowerBallOfferView>("PowerBallOfferView");
    eng::Types::Register<TutorialProp>("TutorialProp");
    eng::Types::Register<GameplayTutorialRefs>("GameplayTutorialRefs");
    eng::Types::Register<TutorialRefs>("TutorialRefs");
    eng::Types::Register<LevelPauseViewRefs>("LevelPauseViewRefs");
    eng::Types::Register<LevelPauseView>("LevelPauseView");
    eng::Types::Register<LevelFailFlowView>("LevelFailFlowView");
    eng::Types::Register<HoldToSeeButton>("HoldToSeeButton");
    eng::Types::Register<OutOfTimeViewRefs>("OutOfTimeViewRefs");
    eng::Types::Register<OutOfTimeView>("OutOfTimeView");
    eng::Types::Register<SpaceFullViewRefs>("SpaceFullViewRefs");
    eng::Types::Register<SpaceFullView>("SpaceFullView");
    eng::Types::Register<LevelFailViewRefs>("LevelFailViewRefs");
    eng::Types::Register<LevelFailView>("LevelFailView");
    // Its field list names LevelEndViewRefs as its base, which holds the header text and both
    // buttons; that base has no entry of its own here.
    eng::Types::Register<LevelCompleteViewRefs>("LevelCompleteViewRefs");
    // LevelEndView is a template, so the concrete screen is what gets registered. It drives the
    // production part and the pack progress view through handles; an empty production handle makes
    // Show go straight to ProductionClosed.
    eng::Types::Register<LevelCompleteView>("LevelCompleteView");
    eng::Types::Register<LevelCompleteProductionViewRefs>("LevelCompleteProductionViewRefs");
    // The stars multiplier and the bank view hang on the refs above; with neither set, Show ends
    // in Hide at once. The bank view is not registered in this function.
    eng::Types::Register<LevelCompleteProductionView>("LevelCompleteProductionView");
    eng::Types::Register<StarsMultiplierViewRefs>("StarsMultiplierViewRefs");
    // Its header arrives through level_complete_view.h, which includes the production view's
    // header and through it this one.
    eng::Types::Register<StarsMultiplierView>("StarsMultiplierView");
    eng::Types::Register<PropsPackProgressViewRefs>("PropsPackProgressViewRefs");
    // Also reached through level_complete_view.h. Without this view the won screen has no unlock
    // screen to wait for and goes straight to its notices and buttons.
    eng::Types::Register<PropsPackProgressView>("PropsPackProgressView");
    eng::Types::Register<PropsPackUnlockViewRefs>("PropsPackUnlockViewRefs");
    eng::Types::Register<PropsPackUnlockView>("PropsPackUnlockView");
    eng::Types::Register<UnlockedPropView>("UnlockedPropView");
    eng::Types::Register<MiniTrayOfferViewRefs>("MiniTrayOfferViewRefs");
    eng::Types::Register<MiniTrayOfferView>("MiniTrayOfferView");
    eng::Types::Register<PremiumPropRvOfferViewRefs>("PremiumPropRvOfferViewRefs");
    eng::Types::Register<PremiumPropRvOfferView>("PremiumPropRvOfferView");
    eng::Types::Register<HintBoostView>("HintBoostView");
    eng::Types::Register<FreezeTimeBoostView>("FreezeTimeBoostView");
    eng::Types::Register<ShuffleBoostView>("ShuffleBoostView");
    eng::Types::Register<BoostersRewardViewRefs>("BoostersRewardViewRefs");
    eng::Types::Register<BoostersRewardView>("BoostersRewardView");
    eng::Types::Register<BoosterInfoViewRefs>("BoosterInfoViewRefs");
    eng::Types::Register<BoosterInfoView>("BoosterInfoView");
    eng::Types::Register<BuyLevelBoosterViewRefs>("BuyLevelBoosterViewRefs");
    eng::Types::Register<BuyLevelBoosterView>("BuyLevelBoosterView");
}
