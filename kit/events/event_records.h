#pragma once
// The booster purchase request and the records through which one feature hands another a reference. References
// never own: views are held by handle, interfaces of plain controllers by pointer.
#include <functional>
#include <utility>

#include "engine/scene/object.h"
#include "kit/game/interfaces.h"
#include "kit/game/level_types.h"

namespace Pellun::Casual::Quorrel {
class AppreciationBannerView;
class StarsView;
}  // namespace Pellun::Casual::Quorrel

namespace PellunKit::Events {

// One request to buy a booster; CallBack, when set, receives whether it was bought once the purchase settles.
struct LevelBoostPurchaseEventData {
    LevelBoostPlacement Placement = LevelBoostPlacement::InGame;
    ::LevelBoostType LevelBoostType = ::LevelBoostType::Magnet;
    ::BoostPurchaseType BoostPurchaseType = ::BoostPurchaseType::Currency;
    std::function<void(bool)> CallBack;

    LevelBoostPurchaseEventData() = default;
    // The parameters come in another order than the fields.
    LevelBoostPurchaseEventData(::LevelBoostType levelBoostType, ::BoostPurchaseType boostPurchaseType,
                                LevelBoostPlacement levelBoostPlacement, std::function<void(bool)> callback = {})
        : Placement(levelBoostPlacement),
          LevelBoostType(levelBoostType),
          BoostPurchaseType(boostPurchaseType),
          CallBack(std::move(callback)) {}
};

// A completion callback.
struct ActionEventData {
    std::function<void()> callback;

    ActionEventData() = default;
    // Carries `callback`.
    explicit ActionEventData(std::function<void()> callback) : callback(std::move(callback)) {}
};

// The props pack now being progressed.
struct CurrentPropPackEventData {
    IPropsPack* CurrentPropsPack = nullptr;

    CurrentPropPackEventData() = default;
    // Wraps `currentPropsPack`.
    explicit CurrentPropPackEventData(IPropsPack* currentPropsPack) : CurrentPropsPack(currentPropsPack) {}
};

// The limited item asked about or consumed.
struct DailyLimitEventData {
    IDailyLimit* DailyLimit = nullptr;

    DailyLimitEventData() = default;
    // Wraps `dailyLimit`.
    explicit DailyLimitEventData(IDailyLimit* dailyLimit) : DailyLimit(dailyLimit) {}
};

// The praise banner view.
struct GetAppreciationBannerEventData {
    eng::Handle<::Pellun::Casual::Quorrel::AppreciationBannerView> AppreciationBannerView;

    GetAppreciationBannerEventData() = default;
    // Wraps `view`.
    explicit GetAppreciationBannerEventData(eng::Handle<::Pellun::Casual::Quorrel::AppreciationBannerView> view)
        : AppreciationBannerView(view) {}
};

// The in-level booster button that the booster suggestion highlights.
struct GetBoostHelperEventData {
    IBoostHelper* BoostHelper = nullptr;

    GetBoostHelperEventData() = default;
    // Wraps `boostHelper`.
    explicit GetBoostHelperEventData(IBoostHelper* boostHelper) : BoostHelper(boostHelper) {}
};

// The stars bar view.
struct GetStarViewEventData {
    eng::Handle<::Pellun::Casual::Quorrel::StarsView> StarsView;

    GetStarViewEventData() = default;
    // Wraps `view`.
    explicit GetStarViewEventData(eng::Handle<::Pellun::Casual::Quorrel::StarsView> view) : StarsView(view) {}
};

}  // namespace PellunKit::Events
