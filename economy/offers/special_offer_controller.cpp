#include "economy/offers/special_offer_controller.h"

#include <algorithm>

#include "economy/cash/cash_gain.h"
#include "economy/offers/special_offer_rewards.h"
#include "engine/core/log.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Market {

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

namespace {
const std::vector<SpecialOfferItemData>& Offers() { return Configs::GameConfigs->SpecialOfferItemDatas; }
}  // namespace

SpecialOfferController::SpecialOfferController(eng::Component& host)
    : _host(&host),
      _sessionTimeController(kLastSpecialOfferTimeKey, Configs::GameConfigs->MinTimeToShowSpecialOfferOnLaunch),
      _alive(std::make_shared<SpecialOfferController*>(this)) {
    Initialize();
    RegisterEvents();
    _grantListener = Platform::Store().OnProductGranted.AddListener(
        [this](const std::string& productId) { ProductGranted(productId); });
}

SpecialOfferController::~SpecialOfferController() {
    Platform::Store().OnProductGranted.RemoveListener(_grantListener);
    UnregisterEvents();
    StopTimerRoutine();
}

void SpecialOfferController::Initialize() {
    // The coins applier is second: a grant in the home screen's form gives its coins on the home counter instead.
    _rewardControllers.push_back(std::make_unique<SpecialOfferBundlesController>());
    _rewardControllers.push_back(std::make_unique<SpecialOfferCoinsController>());
    InitializeOffers();
    LoadOffer();
}

void SpecialOfferController::RegisterEvents() {
    EventManager::CanShowSpecialOfferOnMenu += Bind(this, &SpecialOfferController::CanShowOfferButtonOnMenu);
    EventManager::OnShowSpecialOffer += Bind(this, &SpecialOfferController::ShowSpecialOffer);
    EventManager::OnGetCurrentOfferModel += Bind(this, &SpecialOfferController::GetCurrentOffer);
    EventManager::OnCloseMenuSpecialOffer += Bind(this, &SpecialOfferController::HideSpecialOffer);
    EventManager::CanShowSpecialOfferOnLaunch += Bind(this, &SpecialOfferController::CanShowSpecialOfferOnLaunch);
    EventManager::OnShowSpecialOfferInGame += Bind(this, &SpecialOfferController::ShowSpecialOfferInGame);
    EventManager::AreAllSpecialOffersPurchased += Bind(this, &SpecialOfferController::AreAllSpecialOffersPurchased);
}

void SpecialOfferController::UnregisterEvents() {
    EventManager::CanShowSpecialOfferOnMenu -= Bind(this, &SpecialOfferController::CanShowOfferButtonOnMenu);
    EventManager::OnShowSpecialOffer -= Bind(this, &SpecialOfferController::ShowSpecialOffer);
    EventManager::OnGetCurrentOfferModel -= Bind(this, &SpecialOfferController::GetCurrentOffer);
    EventManager::OnCloseMenuSpecialOffer -= Bind(this, &SpecialOfferController::HideSpecialOffer);
    EventManager::CanShowSpecialOfferOnLaunch -= Bind(this, &SpecialOfferController::CanShowSpecialOfferOnLaunch);
    EventManager::OnShowSpecialOfferInGame -= Bind(this, &SpecialOfferController::ShowSpecialOfferInGame);
    EventManager::AreAllSpecialOffersPurchased -= Bind(this, &SpecialOfferController::AreAllSpecialOffersPurchased);
}

void SpecialOfferController::InitializeOffers() {
    _specialOffers.clear();
    for (const SpecialOfferItemData& offer : Offers()) _specialOffers.emplace_back(offer.SpecialOfferType);
}

void SpecialOfferController::LoadOffer() {
    _currentOfferIndex = SpecialOfferState::GetSpecialOfferIndex(-1);
    // A saved index that the list no longer reaches (a shorter list in a later configuration) is no offer at all:
    // one is chosen anew, as on a first start-up.
    if (_currentOfferIndex >= static_cast<int>(_specialOffers.size())) {
        eng::log::Warning("[SpecialOffer] saved offer {} is beyond the {} offers; choosing anew", _currentOfferIndex,
                          _specialOffers.size());
        _currentOfferIndex = -1;
    }
    if (_currentOfferIndex < 0) {
        LoadNewOffer(false);
        return;
    }
    // A start that was never saved would read as "now" at every check, and the offer would never run out.
    if (!SpecialOfferState::HasStartTime()) SpecialOfferState::SetStartTime(eng::Clock::UtcNow());
    LoadAvailableOffer();  // it may have run out meanwhile; the first check then replaces it at once
}

void SpecialOfferController::LoadAvailableOffer() {
    _currentSpecialOfferData = &Offers()[static_cast<size_t>(_currentOfferIndex)];
    _timer.emplace(*_currentSpecialOfferData);
    StopTimerRoutine();
    if (eng::Component* host = _host.Get()) _timerRoutine = host->StartRoutine(ExpiryCheck());
}

eng::Routine SpecialOfferController::ExpiryCheck() {
    while (_timer) {
        if (!_timer->IsAvailable()) {
            // Loading the next offer stops this routine and starts another for it.
            OfferExpired();
            co_return;
        }
        co_await eng::Seconds(1);
    }
}

void SpecialOfferController::StopTimerRoutine() {
    if (eng::Component* host = _host.Get()) host->StopRoutine(_timerRoutine);
}

void SpecialOfferController::LoadNewOffer(bool bought) {
    _currentOfferIndex = GetNextOfferIndex(bought);
    SpecialOfferState::SetSpecialOfferIndex(_currentOfferIndex);
    StopTimerRoutine();
    if (_allOffersPurchased) {
        _timer.reset();
        _currentSpecialOfferData = nullptr;
        AllOffersPurchased();
        return;
    }
    SpecialOfferState::SetStartTime(eng::Clock::UtcNow());
    LoadAvailableOffer();
    EventManager::DoFireOnUpdateNewOfferEvent();
}

int SpecialOfferController::Clamp(int index) const {
    return std::clamp(index, 0, std::max(0, static_cast<int>(_specialOffers.size()) - 1));
}

int SpecialOfferController::GetNextOfferIndex(bool bought) {
    const int n = static_cast<int>(_specialOffers.size());
    const int i = _currentOfferIndex;
    const auto granted = std::count_if(_specialOffers.begin(), _specialOffers.end(),
                                       [](const SpecialOffer& offer) { return offer.IsSpecialOfferPurchased(); });
    if (granted >= n) {
        _allOffersPurchased = true;
        return -1;
    }
    if (i <= 0) return Clamp(i + 1);
    const bool currentGranted = _specialOffers[static_cast<size_t>(i)].IsSpecialOfferPurchased();
    if (i + 1 >= n && currentGranted) {
        // The last offer was granted: the sequence ends for the run, and the first offer counts as granted too.
        _specialOffers.front().SpecialOfferPurchased();
        _allOffersPurchased = true;
        return 0;
    }
    if (bought) return Clamp(i + 1);
    return currentGranted ? Clamp(i + 1) : Clamp(i - 1);
}

void SpecialOfferController::ProductGranted(const std::string& productId) {
    if (productId.empty()) return;
    if (_currentSpecialOfferData && productId == _currentSpecialOfferData->Product.ProductId()) {
        OnProductGranted();
        return;
    }
    // An offer that stopped being current between the tap and the grant (it ran out while the store's sheet was
    // up, or while its popup still showed it) was paid for all the same: its goods are given and its kind counts as
    // granted, but the current offer stays.
    for (size_t k = 0; k < Offers().size(); ++k) {
        if (Offers()[k].Product.ProductId() != productId) continue;
        const SpecialOfferItemData& offer = Offers()[k];
        eng::log::Info("[SpecialOffer] {} was granted after it stopped being current; its goods are given", productId);
        GiveGoods(offer);
        if (k < _specialOffers.size()) _specialOffers[k].SpecialOfferPurchased();
        EventManager::DoFireUpdateLevelBoostsViewEvent();
        return;
    }
}

void SpecialOfferController::OnProductGranted() {
    const SpecialOfferItemData* offer = _currentSpecialOfferData;
    if (!offer) return;
    GiveGoods(*offer);
    OfferClaimed();
    EventManager::DoFireUpdateLevelBoostsViewEvent();
}

void SpecialOfferController::GiveGoods(const SpecialOfferItemData& offer) {
    // Opened from the home screen, the coins count up on the home screen's counter and the boosters fly in there;
    // otherwise the coins go to whichever counter is on screen. Either way the goods are saved in this frame, with
    // the store's record of the purchase.
    const size_t appliers = _isMainMenuOffer ? 1 : _rewardControllers.size();
    for (size_t k = 0; k < appliers; ++k) _rewardControllers[k]->GiveReward(offer);
    if (_isMainMenuOffer) AnimateReward(offer);
}

void SpecialOfferController::OfferClaimed() {
    _specialOffers[static_cast<size_t>(_currentOfferIndex)].SpecialOfferPurchased();
    LoadNewOffer(true);
}

void SpecialOfferController::AnimateReward(const SpecialOfferItemData& offer) {
    _isMainMenuOffer = false;
    // Away from the home screen's main panel the coins are still paid, through any counter or at once.
    if (offer.Coins >= 1) Cash::GiveCashOnMainMenu(offer.Coins, 0);
    BoostRewardAnimationModel model;
    model.Boosts.assign(5, 0);
    for (const MarketBundleData& bundle : offer.BundleData) {
        const auto kind = static_cast<size_t>(bundle.Type);
        if (kind < model.Boosts.size()) model.Boosts[kind] = 1;
    }
    model.StartPoint = eng::Vector3(0, 100, 0);
    model.CallBack = [] { EventManager::DoFireTweenStartButtonEvent(); };
    Later(kBoostFlyInDelay, [model](SpecialOfferController&) { EventManager::DoFireAnimateGameMenuBoostEvent(model); });
}

void SpecialOfferController::AllOffersPurchased() {
    Later(kAllPurchasedDelay, [](SpecialOfferController&) { EventManager::DoFireAllSpecialOffersPurchasedEvent(); });
}

void SpecialOfferController::Later(float seconds, std::function<void(SpecialOfferController&)> step) {
    std::weak_ptr<SpecialOfferController*> alive = _alive;
    eng::tween::DelayedCall(
        seconds,
        [alive, step = std::move(step)] {
            if (auto self = alive.lock()) step(**self);
        },
        true);
}

const ResourcesSprite* SpecialOfferController::GetOfferIcon() const {
    if (Offers().empty()) return nullptr;
    return &Offers()[static_cast<size_t>(Clamp(_currentOfferIndex))].OfferIcon;
}

std::string SpecialOfferController::GetOfferHeader() const {
    if (Offers().empty()) return {};
    return Offers()[static_cast<size_t>(Clamp(_currentOfferIndex))].OfferHeader;
}

bool SpecialOfferController::CanShowOfferButtonOnMenu() {
    return !_allOffersPurchased &&
           EventManager::DoFireGetCurrentLevelEvent() + 1 >= Configs::GameConfigs->MinLevelToShowOfferButtonOnMain;
}

bool SpecialOfferController::CanShowSpecialOfferOnLaunch() {
    if (_allOffersPurchased) return false;
    if (EventManager::DoFireGetCurrentLevelEvent() + 1 < Configs::GameConfigs->SpecialOfferMinLevelToShow) return false;
    return _sessionTimeController.IsTimeCompleted(true);
}

void SpecialOfferController::ShowSpecialOfferOnLaunch() {
    if (!CanShowSpecialOfferOnLaunch()) return;
    // The popup is made now, with the home screen, rather than in the middle of the screen's opening.
    if (_currentSpecialOfferData) EventManager::DoFirePrepareViewEvent(Views::SpecialOffer);
    Later(kLaunchDelay, [](SpecialOfferController& self) { self.ShowLaunchOffer(); });
}

void SpecialOfferController::ShowLaunchOffer() {
    // A player who tapped play within the second is on the way into a level, where this popup does not belong.
    if (EventManager::DoFireGetGameAlreadyLoadedEvent()) return;
    ShowSpecialOffer(false);
}

void SpecialOfferController::ShowSpecialOffer(bool pause) {
    if (!_currentSpecialOfferData) return;
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::SpecialOffer, SpecialOfferViewData{this, pause}));
    _isMainMenuOffer = true;
}

void SpecialOfferController::ShowSpecialOfferInGame() {
    IOffer* offer = EventManager::DoFireGetCurrentOfferModelEvent().Model;
    if (!offer || !offer->iOfferItemData().OfferItemData()) return;
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::SpecialOffer, SpecialOfferViewData{offer, true}));
}

}  // namespace Pellun::Casual::Market
