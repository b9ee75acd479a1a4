#pragma once
// The premium props the player owns, as the props packs hand them to a level: the ones won earlier, and the one
// won since the last level was dealt (which the next normal level always includes). PremiumPropPackState is
// their saved form: the owned premium indices in the order they were won.
#include <functional>
#include <vector>

#include "kit/config/game_records.h"
#include "kit/data/database_states.h"
#include "match/core/match_interfaces.h"

namespace Pellun::Casual::Quorrel {

class PremiumPropPackState {
  public:
    // Adds the premium index `id` to the owned list.
    void UpdateRvPropsUnlockedState(int id);
    // The owned premium indices, in the order they were won; empty when none.
    std::vector<int> GetRvPropsUnlockedState() const;
    // The counter from which the next offer looks for a prop.
    int GetLastRvPropIndex() const { return _lastRvPropIndex.GetState(0); }
    void SetLastRvPropIndex(int value) { _lastRvPropIndex.SetState(value); }

  private:
    PellunKit::Database::DatabaseStringState _rvPropsUnlocked{"RvPropsUnlocked"};
    PellunKit::Database::DatabaseIntState _lastRvPropIndex{"LastRvPropIndex"};
};

// What the premium-prop offer screen shows: the display model, the grant to run once the video has paid, and
// whether gameplay waits while the screen is open.
struct PremiumPropRvOfferData {
    ResourcesTemplate<::PremiumPropMenuObject> Prop;
    std::function<void()> PropPruchasedCallback;
    bool PauseGame = false;
};

class PremiumPropsPackController {
  public:
    // The owned premium props, in ascending premium index as loaded, props won later appended.
    std::vector<PropTemplate> PurchasedByRvProps;
    // The premium prop won since the last level's props were chosen.
    std::vector<PropTemplate> LastPurchasedProp;

    // Reads the owned list and announces the count.
    void LoadRvProps();
    // A level's props were chosen: the last won prop becomes an ordinary owned one.
    void ClearLastPurchasedProp();
    // Answers the hub's offer query: opens the offer for the next unowned premium prop when this level is due.
    bool ShowRvPropOffer(bool isForced);
    // The video of the open offer paid: the offered prop is owned and joins the next normal level.
    void RvPropPurchased();
    // Answers the hub while the ball game is loaded.
    void RegisterEvents();
    void UnregisterEvents();

  private:
    PremiumPropPackState _premiumPropPackState;
    int _rvPropIndex = -1;
    int _rvPropsCollcted = 0;
    bool _registered = false;
};

}  // namespace Pellun::Casual::Quorrel
