#pragma once
// The booster hub of the running level: answers for each kind's controller, carries out purchases with coins
// or a rewarded video, decides when the pre-level booster screen is offered (once per level, again after a loss
// or a restart), and shows an in-level kind's one-time info on the level it unlocks at. Built once by the match
// controller and kept for the run.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "kit/data/database_states.h"
#include "kit/events/event_records.h"
#include "kit/game/level_records.h"
#include "level_features/boosters/level_boost.h"

namespace Pellun::Casual::Quorrel {

// Whether a kind's first-unlock info was shown: one saved flag per kind under "BoostInfo_" + its name.
class BoostInfoState {
  public:
    bool IsShown(LevelBoostType type) const { return State(type).GetState(false); }
    void SetShown(LevelBoostType type) const { State(type).SetState(true); }

  private:
    static PellunKit::Database::DatabaseBoolState State(LevelBoostType type) {
        return PellunKit::Database::DatabaseBoolState("BoostInfo_" + eng::EnumName(type));
    }
};

// One way of paying for boosters; reports whether the purchase went through.
class BaseLevelBoosterPurchase {
  public:
    explicit BaseLevelBoosterPurchase(std::function<void(bool)> purchaseComplete)
        : PurchaseComplete(std::move(purchaseComplete)) {}
    virtual ~BaseLevelBoosterPurchase() = default;
    virtual void PurchaseBoost(LevelBoostType type) = 0;

  protected:
    std::function<void(bool)> PurchaseComplete;
};

// Pays the kind's price in coins, or reports false when the wallet is short.
class LevelBoosterCurrencyPurchase : public BaseLevelBoosterPurchase {
  public:
    using BaseLevelBoosterPurchase::BaseLevelBoosterPurchase;
    void PurchaseBoost(LevelBoostType type) override;
};

// Pays with a rewarded video; false at once when none is loaded. A video left before its reward reports nothing.
class LevelBoosterAdPurchase : public BaseLevelBoosterPurchase {
  public:
    using BaseLevelBoosterPurchase::BaseLevelBoosterPurchase;
    void PurchaseBoost(LevelBoostType type) override;
};

class LevelBoostersController {
  public:
    // `levelBooster` is the running level; it outlives this object.
    explicit LevelBoostersController(ILevelBooster* levelBooster);
    ~LevelBoostersController();
    LevelBoostersController(const LevelBoostersController&) = delete;
    LevelBoostersController& operator=(const LevelBoostersController&) = delete;

    // A level of type `key` loads: true when the pre-level screen was opened for it (the level then waits for
    // its play button). Never while the gameplay tutorial runs.
    bool StartGame(bool isTutorialActive, bool isRestart, const std::string& key);
    // The pre-level selection of the current level is finished.
    void BoosterSelected();
    // True when the selection of the current level is finished.
    bool IsLevelBoosterShown();
    // A failed level: the screen is offered at its retry.
    void ResetState();
    // The saved state of level type `key` is cleared.
    void ForceClearState(const std::string& key);

    // The controller of `type`; it lives as long as this object.
    ::LevelBoostEventData GetLevelBoost(LevelBoostType type);
    void BuyLevelBoost(PellunKit::Events::LevelBoostPurchaseEventData data);
    // Opens the info of the first in-level kind that unlocks at this level and was not introduced yet.
    void ShowBoostInfo();

  private:
    void BoostPurchaseComplete(bool isPurchased);

    ILevelBooster* _levelBooster;
    std::array<std::unique_ptr<BaseLevelBoostController>, 5> _kinds;
    std::unique_ptr<LevelBoosterCurrencyPurchase> _currencyPurchase;
    std::unique_ptr<LevelBoosterAdPurchase> _adPurchase;
    PellunKit::Events::LevelBoostPurchaseEventData _purchaseRequest;
    BoostInfoState _boostInfoState;
    // Purchase results that come after this object is gone are dropped.
    std::shared_ptr<LevelBoostersController*> _alive;
};

}  // namespace Pellun::Casual::Quorrel
