#pragma once
// The timed special offers of the configuration, one current at a time. An offer lasts its own time from the
// moment it became current; when it runs out, or when its product is granted, the next one is chosen: a granted
// offer is followed by the one above it, one that ran out unbought by the one below it, and granting the last
// one ends the offers. Granted kinds are remembered. The controller answers the screens' questions about the
// current offer, opens the offer popup (at launch at most once per interval, and on request), and gives an offer's
// boosters and coins when its product is granted. Every grant of an offer's product pays that offer's goods once,
// also when the offer stopped being current between the tap and the grant. Built once at start-up and kept for the
// run; its expiry check runs on the component it is given.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/market/in_app_reward.h"
#include "economy/market/product_grant_handler.h"
#include "economy/offers/offer_interfaces.h"
#include "economy/offers/special_offer_state.h"
#include "economy/offers/special_offer_time_controller.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "kit/data/session_time_controller.h"
#include "kit/game/meta_records.h"

namespace Pellun::Casual::Market {

class SpecialOfferController final : public IOffer, public ITimer, public IOfferData, public IProductGrantHandler {
  public:
    static constexpr const char* kLastSpecialOfferTimeKey = "LastSpecialOfferTime";
    // Real-time delays: the launch popup after the home screen opens, the all-granted notice, and the home
    // screen's booster fly-in after a grant (once the coins have started counting up).
    static constexpr float kLaunchDelay = 1;
    static constexpr float kAllPurchasedDelay = 0.1f;
    static constexpr float kBoostFlyInDelay = 1.75f;

    explicit SpecialOfferController(eng::Component& host);
    ~SpecialOfferController() override;
    SpecialOfferController(const SpecialOfferController&) = delete;
    SpecialOfferController& operator=(const SpecialOfferController&) = delete;

    // When the launch test passes, opens the popup a second later; the game controller calls it as the home
    // screen opens at start-up.
    void ShowSpecialOfferOnLaunch();

    ITimer& iTimer() override { return *this; }
    IOfferData& iOfferItemData() override { return *this; }
    const SpecialOfferTimeController* Timer() const override { return _timer ? &*_timer : nullptr; }
    const SpecialOfferItemData* OfferItemData() const override { return _currentSpecialOfferData; }
    const ResourcesSprite* GetOfferIcon() const override;
    std::string GetOfferHeader() const override;

    // The current offer's product was granted: gives its goods once and moves on to the next offer.
    void OnProductGranted() override;

    bool AreAllSpecialOffersPurchased() const { return _allOffersPurchased; }

  private:
    void Initialize();
    void RegisterEvents();
    void UnregisterEvents();
    void InitializeOffers();
    void LoadOffer();
    void LoadAvailableOffer();
    void LoadNewOffer(bool bought);
    int GetNextOfferIndex(bool bought);
    int Clamp(int index) const;
    eng::Routine ExpiryCheck();
    void OfferExpired() { LoadNewOffer(false); }
    void OfferClaimed();
    void AllOffersPurchased();
    void ProductGranted(const std::string& productId);
    void GiveGoods(const SpecialOfferItemData& offer);
    void AnimateReward(const SpecialOfferItemData& offer);
    void StopTimerRoutine();
    // Runs `step` `seconds` of real time from now, unless the controller is gone by then.
    void Later(float seconds, std::function<void(SpecialOfferController&)> step);
    void ShowLaunchOffer();

    bool CanShowOfferButtonOnMenu();
    bool CanShowSpecialOfferOnLaunch();
    void ShowSpecialOffer(bool pause);
    void ShowSpecialOfferInGame();
    void HideSpecialOffer() { _isMainMenuOffer = false; }
    OfferModel GetCurrentOffer() { return OfferModel{this}; }
    bool AllSpecialOffersPurchased() { return _allOffersPurchased; }

    std::optional<SpecialOfferTimeController> _timer;
    const SpecialOfferItemData* _currentSpecialOfferData = nullptr;
    std::vector<std::unique_ptr<IInAppReward<SpecialOfferItemData>>> _rewardControllers;
    eng::RoutineHandle _timerRoutine;
    eng::Handle<eng::Component> _host;
    bool _isMainMenuOffer = false;
    bool _allOffersPurchased = false;
    int _currentOfferIndex = -1;
    Login::SessionTimeController _sessionTimeController;
    std::vector<SpecialOffer> _specialOffers;
    int _grantListener = 0;
    // The delayed calls hold it weakly and do nothing once the controller is gone.
    std::shared_ptr<SpecialOfferController*> _alive;
};

}  // namespace Pellun::Casual::Market
