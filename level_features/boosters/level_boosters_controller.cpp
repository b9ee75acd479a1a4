/*
 * Connects booster requests sent through the event manager with the saved stock, the wallet and
 * the ads. A purchase is stored as the current request, handed to the coin or video payer, and
 * finished in BoostPurchaseComplete, which adds the stock, refreshes the buttons and answers the
 * requester. The offer of the pre-level screen rests on one saved level index: equal to the
 * current index means the selection is finished, another value means it is still open.
 */
#include "level_features/boosters/level_boosters_controller.h"

#include <stdexcept>

#include "economy/boosters/level_boosters_state.h"
#include "kit/config/configs.h"
#include "kit/config/text_constants.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

void LevelBoosterCurrencyPurchase::PurchaseBoost(LevelBoostType type) {
    const LevelBoostModel* model = Configs::Zandrill().GetLevelBoostModel(type);
    // A kind without a description fails here before its price is read, and takes the same path as
    // a short wallet.
    if (!model || !CurrencyManager::HasSufficientCurrency(Currency::Cash, model->Price)) {
        PurchaseComplete(false);
        return;
    }
    // The price is taken before success is reported, because the report adds the boosters and may
    // use one at once.
    CurrencyManager::DeductCurrency(Currency::Cash, model->Price, true, eng::EnumName(type) + "_Purchased",
                                    model->RewardAmountOnPurchase);
    PurchaseComplete(true);
}

void LevelBoosterAdPurchase::PurchaseBoost(LevelBoostType type) {
    if (!EventManager::DoFireIsRvLoadedEvent()) {
        PurchaseComplete(false);
        return;
    }
    // The result is left to the ad's callback, so nothing is reported here once a video has been
    // requested.
    EventManager::DoFireShowAdEvent(PellunKit::Events::AdEventData(Ads::AdType::RewardedVideo,
                                                                   eng::EnumName(type) + "_purchase", PurchaseComplete,
                                                                   Ads::InterstitialType::Menu, true, false, false));
}

LevelBoostersController::LevelBoostersController(ILevelBooster* levelBooster)
    : _levelBooster(levelBooster), _alive(std::make_shared<LevelBoostersController*>(this)) {
    // Each controller sits at the index of its enum value, because GetLevelBoost looks it up by
    // that value. A new kind needs its own slot here and a larger array.
    _kinds[static_cast<size_t>(LevelBoostType::Magnet)] = std::make_unique<MagnetBoostController>(levelBooster);
    _kinds[static_cast<size_t>(LevelBoostType::ExtendTime)] = std::make_unique<ExtendTimeBoostController>(levelBooster);
    _kinds[static_cast<size_t>(LevelBoostType::Hint)] = std::make_unique<HintBoostController>(levelBooster);
    _kinds[static_cast<size_t>(LevelBoostType::Freeze)] = std::make_unique<FreezeTimeBoostController>(levelBooster);
    _kinds[static_cast<size_t>(LevelBoostType::Shuffle)] = std::make_unique<ShuffleBoostController>(levelBooster);
    // The payers' callback holds a weak pointer: a shared one would keep the token alive after
    // this object and defeat the check. The token goes with the controller, lock then gives null,
    // and a late video result does nothing.
    std::weak_ptr<LevelBoostersController*> alive = _alive;
    auto complete = [alive](bool isPurchased) {
        if (auto self = alive.lock()) (*self)->BoostPurchaseComplete(isPurchased);
    };
    _currencyPurchase = std::make_unique<LevelBoosterCurrencyPurchase>(complete);
    _adPurchase = std::make_unique<LevelBoosterAdPurchase>(complete);
    EventManager::GetLevelBoost += Bind(this, &LevelBoostersController::GetLevelBoost);
    EventManager::BuyLevelBoost += Bind(this, &LevelBoostersController::BuyLevelBoost);
    EventManager::OnShowBoostInfoView += Bind(this, &LevelBoostersController::ShowBoostInfo);
}

LevelBoostersController::~LevelBoostersController() {
    // Each removal repeats the Bind of the constructor; a listener left behind would be called on
    // a destroyed object.
    EventManager::GetLevelBoost -= Bind(this, &LevelBoostersController::GetLevelBoost);
    EventManager::BuyLevelBoost -= Bind(this, &LevelBoostersController::BuyLevelBoost);
    EventManager::OnShowBoostInfoView -= Bind(this, &LevelBoostersController::ShowBoostInfo);
}

::LevelBoostEventData LevelBoostersController::GetLevelBoost(LevelBoostType type) {
    const auto i = static_cast<size_t>(type);
    // The conversion to an unsigned type turns a negative value into a huge one, so this single
    // comparison catches both ends of the range.
    if (i >= _kinds.size()) throw std::out_of_range("type");
    return ::LevelBoostEventData{_kinds[i].get()};
}

bool LevelBoostersController::StartGame(bool isTutorialActive, bool isRestart, const std::string& key) {
    // The key is switched before the offered index is read or written, so both touch the state of
    // this level type.
    LevelBoostersState::UpdateKey(key);
    const int index = EventManager::DoFireGetCurrentLevelEvent();
    // With index 7 saved and level 7 loading again, the selection is already finished and the
    // level starts directly; a restart passes this check and offers the screen again.
    if (LevelBoostersState::OfferedLevelBooster() == index && !isRestart) return false;
    if (isTutorialActive) return false;
    // One less than the current index marks the selection as open: for level 7 it saves 6, and
    // IsLevelBoosterShown stays false until BoosterSelected saves 7.
    LevelBoostersState::SetOfferedLevelBooster(index - 1);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::LevelBoosters));
    return true;
}

void LevelBoostersController::BoosterSelected() {
    LevelBoostersState::SetOfferedLevelBooster(EventManager::DoFireGetCurrentLevelEvent());
}

bool LevelBoostersController::IsLevelBoosterShown() {
    return LevelBoostersState::OfferedLevelBooster() == EventManager::DoFireGetCurrentLevelEvent();
}

// No level has index -1, so the next StartGame finds no match and offers the screen, unless the
// tutorial runs.
void LevelBoostersController::ResetState() { LevelBoostersState::SetOfferedLevelBooster(-1); }

void LevelBoostersController::ForceClearState(const std::string& key) {
    LevelBoostersState::UpdateKey(key);
    LevelBoostersState::SetOfferedLevelBooster(-1);
}

void LevelBoostersController::BuyLevelBoost(PellunKit::Events::LevelBoostPurchaseEventData data) {
    // Stored before the payer is called, since a coin purchase completes inside PurchaseBoost and
    // reads the request back.
    _purchaseRequest = std::move(data);
    switch (_purchaseRequest.BoostPurchaseType) {
        case BoostPurchaseType::Currency:
            _currencyPurchase->PurchaseBoost(_purchaseRequest.LevelBoostType);
            break;
        case BoostPurchaseType::RewardedAd:
            _adPurchase->PurchaseBoost(_purchaseRequest.LevelBoostType);
            break;
    }
}

void LevelBoostersController::BoostPurchaseComplete(bool isPurchased) {
    // The callback may start another purchase, which replaces the stored request.
    const PellunKit::Events::LevelBoostPurchaseEventData request = _purchaseRequest;
    const bool byVideo = request.BoostPurchaseType == BoostPurchaseType::RewardedAd;
    if (isPurchased) {
        if (byVideo) EventManager::DoFireLevelBoostPurchasedOnRVEvent();
        // The payment decides the amount: with 3 per purchase and 1 per video, coins add 3 and a
        // video adds 1.
        if (const LevelBoostModel* model = Configs::Zandrill().GetLevelBoostModel(request.LevelBoostType))
            LevelBoostersState::AddLevelBoosters(request.LevelBoostType,
                                                 byVideo ? model->RewardAmountOnAd : model->RewardAmountOnPurchase);
        // Sent after the stock has changed, because the listening buttons read their count again
        // at this event.
        EventManager::DoFireUpdateLevelBoostsViewEvent();
    } else if (!byVideo) {
        // Short of coins: the shop, over a level paused while it is open when the booster was wanted in play.
        EventManager::DoFireShowViewEvent(
            UIViewDataModel(Views::Shop, request.Placement == LevelBoostPlacement::InGame));
        EventManager::DoFireShowFloaterEvent(FloaterText(TextConstants::GetCoins));
    }
    // Comes last: the button's callback may consume a booster right away and needs the new stock
    // in place. A failed purchase is answered too.
    if (request.CallBack) request.CallBack(isPurchased);
}

void LevelBoostersController::ShowBoostInfo() {
    const int level = EventManager::DoFireGetCurrentLevelEvent() + 1;
    for (const LevelBoostModel& model : Configs::Zandrill().LevelBoosters) {
        if (model.Placement == LevelBoostPlacement::Menu) continue;
        // The level must match exactly, so a kind is introduced on its unlock level and not on
        // later ones.
        if (model.UnlockLevel != level || _boostInfoState.IsShown(model.Type)) continue;
        _boostInfoState.SetShown(model.Type);
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::BoostInfo, &model));
        // One info per call: if two kinds unlock on the same level, the second waits for the next
        // call, when the first is already marked as shown.
        return;
    }
}

}  // namespace Pellun::Casual::Quorrel
