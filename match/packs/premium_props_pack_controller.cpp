#include "match/packs/premium_props_pack_controller.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

void PremiumPropPackState::UpdateRvPropsUnlockedState(int id) {
    std::string text = _rvPropsUnlocked.GetState();
    if (!text.empty()) text += ",";
    text += std::to_string(id);
    _rvPropsUnlocked.SetState(text);
}

std::vector<int> PremiumPropPackState::GetRvPropsUnlockedState() const {
    std::string text = _rvPropsUnlocked.GetState();
    std::vector<int> ids;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return ids;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string_view piece = std::string_view(text).substr(start, comma - start);
        try {
            ids.push_back(Utility::ToInt(piece));
        } catch (const std::exception&) {
            // A damaged entry is dropped rather than stopping the ball game from starting.
            eng::log::Warning("a saved premium prop '{}' is not a number", piece);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

void PremiumPropsPackController::LoadRvProps() {
    const auto& premium = PellunKit::Configurations::Configs::ZandrillGameConfigs->RvPurchaseProps.SpecialProps;
    std::vector<int> owned = _premiumPropPackState.GetRvPropsUnlockedState();
    PurchasedByRvProps.clear();
    for (size_t i = 0; i < premium.size(); ++i)
        if (std::find(owned.begin(), owned.end(), static_cast<int>(i)) != owned.end())
            PurchasedByRvProps.push_back(premium[i]);
    _rvPropsCollcted = static_cast<int>(owned.size());
    EventManager::DoFirePremiumPropCountDataUpdatedEvent(
        PremiumPropCountData{static_cast<int>(premium.size()), _rvPropsCollcted});
}

void PremiumPropsPackController::ClearLastPurchasedProp() {
    PurchasedByRvProps.insert(PurchasedByRvProps.end(), LastPurchasedProp.begin(), LastPurchasedProp.end());
    LastPurchasedProp.clear();
}

}  // namespace Pellun::Casual::Quorrel
