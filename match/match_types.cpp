/*
 * Fills the engine's type registry with the components of the match, pairing each C++ class with a
 * string name. The registrations are independent of one another and keep no state here. The names
 * are literals, so renaming a class does not change the name it is registered under.
 */
#include "match/match_types.h"

#include "engine/scene/types.h"
#include "match/clock/clock_controller.h"
#include "match/clock/clock_view.h"
#include "match/feedback/appreciation_banner_view.h"
#include "match/feedback/camera_controller.h"
#include "match/live_ops/gem_mini_live_ops_prop.h"
#include "match/live_ops/mini_live_ops_props_controller.h"
#include "match/orb/orb_controller.h"
#include "match/packs/props_pack_controller.h"
#include "match/power_ball/power_ball.h"
#include "match/power_ups/power_up_kinds.h"
#include "match/power_ups/power_ups_controller.h"
#include "match/props/menu_object_renderer.h"
#include "match/props/premium_prop.h"
#include "match/props/premium_prop_menu_object.h"
#include "match/props/prop.h"
#include "match/props/prop_trail.h"
#include "match/props/props_controller.h"
#include "match/props/smart_prop_selection.h"
#include "match/stars/stars_controller.h"
#include "match/tray/tray_controller.h"
#include "match/tray/tray_last_slot.h"
#include "match/tray/tray_refs.h"
#include "match/tray/tray_slot.h"

namespace Pellun::Casual::Quorrel {

// Call this before loading a scene or template that refers to these names. Plain classes built in
// code, such as MiniLiveOpsPropsController and OrbEffectController, have no entry because their
// owners construct them directly with arguments.
void RegisterMatchTypes() {
    // One line per type; each feature adds its own here.
    eng::Types::Register<SimpleProp>("SimpleProp");
    eng::Types::Register<PremiumProp>("PremiumProp");
    // The leading :: picks a class from the global namespace instead of this one. The registered
    // string leaves the qualifier out, so it must stay unique among all the names here, whichever
    // namespace the class is in.
    eng::Types::Register<::PremiumPropMenuAnimationObject>("PremiumPropMenuAnimationObject");
    eng::Types::Register<::PremiumPropMenuRotationObject>("PremiumPropMenuRotationObject");
    eng::Types::Register<::MenuObjectRenderer>("MenuObjectRenderer");
    eng::Types::Register<AnimalProp>("AnimalProp");
    eng::Types::Register<BirdProp>("BirdProp");
    eng::Types::Register<DinoProp>("DinoProp");
    eng::Types::Register<DragonProp>("DragonProp");
    eng::Types::Register<EggProp>("EggProp");
    eng::Types::Register<EmojiProp>("EmojiProp");
    eng::Types::Register<FishProp>("FishProp");
    eng::Types::Register<FoodProp>("FoodProp");
    eng::Types::Register<FruitNVegProp>("FruitNVegProp");
    eng::Types::Register<HatProp>("HatProp");
    eng::Types::Register<BombPowerUp>("BombPowerUp");
    eng::Types::Register<RocketPowerUp>("RocketPowerUp");
    eng::Types::Register<PropellerPowerUp>("PropellerPowerUp");
    eng::Types::Register<DiscoBallPowerUp>("DiscoBallPowerUp");
    eng::Types::Register<StarsMultiplierPowerUp>("StarsMultiplierPowerUp");
    eng::Types::Register<PowerUpsRef>("PowerUpsRef");
    eng::Types::Register<PowerBallRefs>("PowerBallRefs");
    // The concrete collectable is registered, while MiniLiveOpsPropsController handles it through
    // the MiniLiveOpsProp type when it copies a loaded template.
    eng::Types::Register<GemMiniLiveOpsProp>("GemMiniLiveOpsProp");
    // Carries the two places a collectable passes on its way in. The controller also works without
    // this component and then uses the ball's position for both.
    eng::Types::Register<MiniLiveOpsPropRefs>("MiniLiveOpsPropRefs");
    eng::Types::Register<TraySlot>("TraySlot");
    eng::Types::Register<TrayLastSlot>("TrayLastSlot");
    eng::Types::Register<PropMergeEffect>("PropMergeEffect");
    eng::Types::Register<TrayRefs>("TrayRefs");
    eng::Types::Register<TrayController>("TrayController");
    eng::Types::Register<ClockController>("ClockController");
    eng::Types::Register<::ClockView>("ClockView");
    // OrbController reaches the ball's nodes and effects through its `_orbRefs` field, so a
    // template with a working ball needs both this type and the next.
    eng::Types::Register<OrbRefs>("OrbRefs");
    eng::Types::Register<OrbController>("OrbController");
    eng::Types::Register<StarsRefs>("StarsRefs");
    eng::Types::Register<StarsController>("StarsController");
    eng::Types::Register<StarsView>("StarsView");
    eng::Types::Register<StarsComboView>("StarsComboView");
    eng::Types::Register<AppreciationBannerView>("AppreciationBannerView");
    eng::Types::Register<CameraRefs>("CameraRefs");
    eng::Types::Register<CameraController>("CameraController");
    eng::Types::Register<PropTrailEffect>("PropTrailEffect");
    eng::Types::Register<PropTrailEffectModel>("PropTrailEffectModel");
    eng::Types::Register<PropsRefs>("PropsRefs");
    eng::Types::Register<PropsController>("PropsController");
    eng::Types::Register<SmartPropSelection>("SmartPropSelection");
    eng::Types::Register<PropsPackController>("PropsPackController");
}

}  // namespace Pellun::Casual::Quorrel
