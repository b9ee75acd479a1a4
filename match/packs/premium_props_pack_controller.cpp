/*
 * Keeps the premium props won through offers, from the saved list to the lists a level draws on.
 * Loading turns the saved indices into templates; an offer then picks an unowned index and
 * remembers it until its callback grants the prop. A grant goes to the saved list and to
 * LastPurchasedProp, and moves into PurchasedByRvProps only when ClearLastPurchasedProp is called.
 */
#include "match/packs/premium_props_pack_controller.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/ui_view_controller.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

// The list is saved as comma-separated text: adding 7 to "3" gives "3,7". Nothing here looks for a
// repeat.
void PremiumPropPackState::UpdateRvPropsUnlockedState(int id) {
    std::string text = _rvPropsUnlocked.GetState();
    if (!text.empty()) text += ",";
    text += std::to_string(id);
    _rvPropsUnlocked.SetState(text);
}

std::vector<int> PremiumPropPackState::GetRvPropsUnlockedState() const {
    std::string text = _rvPropsUnlocked.GetState();
    std::vector<int> ids;
    // Blank text means nothing is owned; without this exit the loop would hand a blank piece to
    // ToInt.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return ids;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // For the last piece `comma` is npos, so the length is far too large and substr cuts it at
        // the end of the text.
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

// Walks the configured props rather than the saved ones, so "7,3" loads prop 3 before prop 7, and
// an index outside the configuration matches nothing.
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

bool PremiumPropsPackController::ShowRvPropOffer(bool isForced) {
    const auto& config = *PellunKit::Configurations::Configs::ZandrillGameConfigs;
    const auto& premium = config.RvPurchaseProps.SpecialProps;
    const int count = static_cast<int>(premium.size());
    // The event answers a level index; the offer rules count levels from 1.
    const int level = EventManager::DoFireGetCurrentLevelEvent() + 1;
    if (count == 0 || level < config.MinLevelToShowPremiumPropsRvOffer) return false;
    const int gap = config.MinLevelGapToShowPremiumPropsRvOffer;
    // With a gap of 5 the offer is due at levels 5, 10, 15 and so on. A forced offer skips this
    // test but not the minimum level above.
    if ((gap <= 0 || level % gap != 0) && !isForced) return false;
    std::vector<int> owned = _premiumPropPackState.GetRvPropsUnlockedState();
    _rvPropsCollcted = static_cast<int>(owned.size());
    auto isOwned = [&owned](int i) { return std::find(owned.begin(), owned.end(), i) != owned.end(); };
    // Counted by distinct valid indices, so that a repeated or stray saved entry cannot hide an unowned prop.
    int ownedKinds = 0;
    for (int i = 0; i < count; ++i) ownedKinds += isOwned(i) ? 1 : 0;
    // This exit also guarantees that the search below ends, since at least one index is unowned.
    if (ownedKinds >= count) return false;
    const int last = _premiumPropPackState.GetLastRvPropIndex();
    // The counter keeps growing, so it is wrapped into the list: with 4 props, 6 starts at 2.
    // Adding `count` before the second remainder keeps a negative counter in range, so -1 starts
    // at 3.
    int i = ((last % count) + count) % count;
    while (isOwned(i)) i = (i + 1) % count;
    // A missing display model would open an empty screen; the offer waits until the model exists.
    if (i >= static_cast<int>(config.PremiumPropsMenuObjects.size())) {
        eng::log::Warning("premium prop {} has no display model", i);
        return false;
    }
    _rvPropIndex = i;
    // The counter moves by one for each opened offer, however many owned props the search passed.
    // It is left alone when no offer opens.
    _premiumPropPackState.SetLastRvPropIndex(last + 1);
    EventManager::DoFireShowViewEvent(
        UIViewDataModel(PellunKit::UIView::Views::PremiumPropRvOffer,
                        PremiumPropRvOfferData{config.PremiumPropsMenuObjects[static_cast<size_t>(i)],
                                               [this] { RvPropPurchased(); }, isForced}));
    return true;
}

void PremiumPropsPackController::RvPropPurchased() {
    const auto& premium = PellunKit::Configurations::Configs::ZandrillGameConfigs->RvPurchaseProps.SpecialProps;
    // An index of -1 means no offer is waiting for its grant; the upper bound guards the element
    // access below.
    if (_rvPropIndex < 0 || _rvPropIndex >= static_cast<int>(premium.size())) return;
    const int index = _rvPropIndex;
    // One grant per offer: a second callback of the same video must not add the prop twice.
    _rvPropIndex = -1;
    _premiumPropPackState.UpdateRvPropsUnlockedState(index);
    LastPurchasedProp.push_back(premium[static_cast<size_t>(index)]);
    _rvPropsCollcted += 1;
    EventManager::DoFirePremiumPropCountDataUpdatedEvent(
        PremiumPropCountData{static_cast<int>(premium.size()), _rvPropsCollcted});
}

void PremiumPropsPackController::RegisterEvents() {
    // The flag keeps a repeated call from subscribing the handler twice.
    if (_registered) return;
    _registered = true;
    EventManager::OnShowRvPropOffer += PellunKit::Events::Bind(this, &PremiumPropsPackController::ShowRvPropOffer);
}

void PremiumPropsPackController::UnregisterEvents() {
    if (!_registered) return;
    _registered = false;
    EventManager::OnShowRvPropOffer -= PellunKit::Events::Bind(this, &PremiumPropsPackController::ShowRvPropOffer);
}

}  // namespace Pellun::Casual::Quorrel
