/*
 * Looks up a themed level's prop templates in the configuration; a type without an entry is logged
 * as an error and gives an empty list instead of a read outside the configured packs.
 */
#include "match/packs/special_pack_controller.h"

#include "engine/core/log.h"
#include "kit/config/configs.h"

namespace Pellun::Casual::Quorrel {

std::vector<PropTemplate> SpecialPackController::GetSpecialProps(PropType propType) {
    const auto& packs = PellunKit::Configurations::Configs::ZandrillGameConfigs->SpecialPropsPacksData;
    int index = static_cast<int>(propType) - 1;
    if (index < 0 || index >= static_cast<int>(packs.size())) {
        eng::log::Error("no special props pack for the prop type {}", eng::EnumName(propType));
        return {};
    }
    return packs[static_cast<size_t>(index)].SpecialProps;
}

}  // namespace Pellun::Casual::Quorrel
