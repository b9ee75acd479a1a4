#pragma once
// The pool of prop kinds that normal levels draw from. It starts with the free pack; each further pack is
// claimed after a number of won levels, hidden packs join by themselves at fixed levels, and the premium props
// the player owns are handed over beside it. The pool is rebuilt from the saved unlock progress at every start.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "kit/data/database_states.h"
#include "kit/events/event_records.h"
#include "match/core/match_interfaces.h"
#include "match/packs/current_props_pack_controller.h"
#include "match/packs/hidden_props_pack_controller.h"
#include "match/packs/premium_props_pack_controller.h"

namespace Pellun::Casual::Quorrel {

class PropsPackController : public eng::Component, public IUnlockedPack {
  public:
    // Places the player's unlock progress, builds the pool and subscribes the hub; once per scene.
    void Initialize();
    // A normal level was won (before the level index moves on): the pack in progress is unlocked when full.
    void UpdatePackUnlockProgress();

    IPropsPack* CurrentPack() override { return _currentPack.get(); }
    const std::vector<PropTemplate>& AllProps() override { return _allProps; }
    const std::vector<PropTemplate>& UnlockedProps() override { return _unlockedProps; }
    std::vector<PropTemplate> GetPurchasedByRvProps() override;
    std::vector<PropTemplate> GetLastPurchasedProps() override;
    // The player claimed the unlocked pack: its props wait for the next level, and the next pack starts.
    void NewPackUnlocked() override;
    void NewPropsSpawned() override;

    // The gift box was tapped: releases due hidden props and opens the unlock screen when the pack is full.
    void CheckForPackUnlock();
    // Answers the hub with the pack in progress.
    PellunKit::Events::CurrentPropPackEventData GetCurrentPropPack();
    // The hidden pack that joins next, or nullptr.
    IPropsPack* CurrentHiddenPack() { return _hiddenPropsPackController.CurrentHiddenPack(); }

    void OnDestroy() override;

  private:
    void InitializePropsUnlocking();
    void LoadPropsPacks();
    void UpdateCurrentPack();
    void SortProps();

    std::unique_ptr<CurrentPropsPackController> _currentPack;
    std::vector<PropTemplate> _allProps;
    std::vector<PropTemplate> _unlockedProps;
    int _level = -1;
    PremiumPropsPackController _premiumPropsPackController;
    HiddenPropsPackController _hiddenPropsPackController;
    PellunKit::Database::DatabaseIntState _lastUnlockedPackIndex{"LastUnlockedPackIndex"};
    PellunKit::Database::DatabaseIntState _lastPackUnlockStartLevel{"LastPackUnlockStartLevel"};
    PellunKit::Database::DatabaseBoolState _allPropsPackUnlocked{"AllPropsPackUnlocked"};
    bool _subscribed = false;
};

}  // namespace Pellun::Casual::Quorrel
