#pragma once
// The mini tray: one more tray slot. It is owned for good once the shop grants it, or for one normal level after
// a rewarded video on the offer screen, which is offered when a failed level is retried. This controller keeps
// the ownership, answers who asks about it, tells the tray when the slot comes and goes, and runs the offer.
#include <memory>

#include "kit/data/database_states.h"
#include "kit/data/session_time_controller.h"
#include "kit/game/level_types.h"

namespace eng {
class Component;
}

namespace Pellun::Casual::Quorrel {

class MiniTrayStoreController {
  public:
    // The saved flag that marks the slot owned for good.
    static constexpr const char* kPurchasedKey = "MiniTrayPurchased";
    // The saved flag of a slot won by video for the level being played.
    static constexpr const char* kPurchasedFromRvKey = "MiniTrayPurchasedFromRV";
    // The saved moment the offer was last shown.
    static constexpr const char* kOfferShownTimeKey = "LastMiniTrayRvOfferShown";
    // The video's placement.
    static constexpr const char* kPlacement = "mini_tray";

    // Reads the ownership and subscribes the hub; `runner` is the long-lived component of the game flow.
    explicit MiniTrayStoreController(eng::Component& runner);
    ~MiniTrayStoreController();
    MiniTrayStoreController(const MiniTrayStoreController&) = delete;
    MiniTrayStoreController& operator=(const MiniTrayStoreController&) = delete;

    // Before every level load: a normal level keeps a slot won by video, any other level loses it.
    void UpdateLevelType(LevelType levelType);
    // When a normal level ends (won, lost or restarted): a slot won by video is spent.
    void ResetMiniTrayPurchase();

    // True while the level being loaded has the slot.
    bool IsMiniTrayPurchased();
    // True once the slot is owned for good.
    bool IsPermanentMiniTrayPurchased() { return _isPermanentlyPurchased; }
    // Asks for the offer's video; the answer is whether the video was shown.
    bool PurchaseMiniTrayThroughRV();
    // The shop's grant: the slot is owned for good from now on.
    void PermanentMiniTrayPurchased();
    // Opens the offer screen unless the slot is already there or the last offer was too recent.
    void ShowMiniTrayRvOffer();

  private:
    void OnRvResult(bool watched);

    PellunKit::Database::DatabaseBoolState _purchasedState{kPurchasedKey};
    PellunKit::Database::DatabaseBoolState _purchasedFromRvState{kPurchasedFromRvKey};
    // The least time between two offers, from the moment the last one was shown.
    Login::SessionTimeController _offerTimer;
    bool _isPermanentlyPurchased = false;
    LevelType _levelType = LevelType::Normal;
    // A video's answer may come after this controller is gone; it then does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Pellun::Casual::Quorrel
