#include "tools/drive/gallery_shop.h"

#include "engine/core/log.h"
#include "kit/events/event_manager.h"
#include "tools/drive/gallery.h"

namespace quorrel::drive {

using PellunKit::UIView::Views;

int ShootShopStates(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    int failures = 0;
    // The shop panel with its further offers open, as a player finds it after "more offers".
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireLoadHomeViewEvent();
    driver.Wait(0.6);
    EventManager::DoFireShowGameMenuViewEvent(0);
    driver.Wait(1.2);
    std::string error;
    if (!driver.Tap("Market/Body/List/Content/MoreOffers", error)) {
        eng::log::Error("gallery: the shop's more offers did not open: {}", error);
        ++failures;
    } else {
        driver.Wait(0.6);
        if (!ShootAs(driver, folder, "Market-expanded", out, shots)) ++failures;
    }
    // The popup after the timed free coins were claimed: its countdown runs, the coins count up on its counter.
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Shop));
    driver.Wait(0.6);
    if (!driver.Tap("Shop/Container/Body/List/Content/FreeRow/FreeCoins/Buy", error)) {
        eng::log::Error("gallery: the shop's free coins did not answer: {}", error);
        ++failures;
    } else {
        driver.Wait(1.6);
        if (!ShootAs(driver, folder, "Shop-free-coins-claimed", out, shots)) ++failures;
    }
    driver.Wait(2);  // the count-up ends and pays
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    return failures;
}

}  // namespace quorrel::drive
