#pragma once
// The records that the game's tuning asset lists for the power-ups, the daily challenge's showcase and the
// collection events. Templates are asset references; the component types they carry belong to the features.
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "kit/game/level_types.h"
#include "kit/util/resources_asset.h"

namespace Pellun::Casual::Quorrel {
class PowerUp;
class MiniLiveOpsProp;
}  // namespace Pellun::Casual::Quorrel
class PremiumPropMenuObject;

// The power-up kinds; their names form saved keys.
enum class PowerUpType : int32_t { DiscoBall = 0, Propeller = 1, Bomb = 2, Rocket = 3, StarMultiplier = 4 };
ENG_ENUM_NAMES(PowerUpType, DiscoBall, Propeller, Bomb, Rocket, StarMultiplier)

// The object template of one power-up kind.
struct PowerUpContainer {
    ::PowerUpType PowerUpType = ::PowerUpType::DiscoBall;
    ResourcesTemplate<Pellun::Casual::Quorrel::PowerUp> PowerUp;
    ENG_FIELDS(PowerUpType, PowerUp)
};

// Power-up kinds in the order they are dropped.
struct PowerUpsGroup {
    std::vector<::PowerUpType> PowerUps;
    ENG_FIELDS(PowerUps)
};

// One showcase of the daily challenge's teaser: the object shown and its header.
struct DailyChallengesMenuObjectData {
    ResourcesTemplate<::PremiumPropMenuObject> MenuObject;
    std::string ChallengeHeader;
    ENG_FIELDS(MenuObject, ChallengeHeader)
};

// The look of one collection event: title, collectable, icon and the info popup's banner.
struct MiniLiveOpsDataModel {
    ::MiniLiveOpsEvent MiniLiveOpsEvent = ::MiniLiveOpsEvent::None;
    std::string EventName;
    ResourcesTemplate<Pellun::Casual::Quorrel::MiniLiveOpsProp> Prop;
    ResourcesSprite Icon;
    ResourcesAsset<eng::Template> BannerTemplate;
    ENG_FIELDS(MiniLiveOpsEvent, EventName, Prop, Icon, BannerTemplate)
};
