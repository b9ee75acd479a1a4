#include "tools/drive/gallery_offers.h"

#include "economy/offers/offer_interfaces.h"
#include "economy/offers/special_offer_button_view.h"
#include "economy/offers/special_offer_time_controller.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "tools/drive/gallery.h"

namespace quorrel::drive {

using PellunKit::UIView::Views;

namespace {
// One offer of the list as if it were current, so that the gallery can show an offer further up the ladder than the
// player has come.
struct PicturedOffer final : IOffer, ITimer, IOfferData {
    explicit PicturedOffer(const SpecialOfferItemData& offer) : data(offer), timer(data) {}
    ITimer& iTimer() override { return *this; }
    IOfferData& iOfferItemData() override { return *this; }
    const Pellun::Casual::Market::SpecialOfferTimeController* Timer() const override { return &timer; }
    const SpecialOfferItemData* OfferItemData() const override { return &data; }
    const ResourcesSprite* GetOfferIcon() const override { return &data.OfferIcon; }
    std::string GetOfferHeader() const override { return data.OfferHeader; }
    SpecialOfferItemData data;
    Pellun::Casual::Market::SpecialOfferTimeController timer;
};
}  // namespace

std::any OfferScreenModel(Views id) {
    if (id == Views::SpecialOffer)
        return SpecialOfferViewData{EventManager::DoFireGetCurrentOfferModelEvent().Model, false};
    if (id == Views::BuyLevelBooster) {
        if (const LevelBoostModel* hint =
                PellunKit::Configurations::Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Hint))
            return hint;
    }
    return {};
}

int ShootOffers(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    int failures = 0;
    // The home button as a player from the tenth level on meets it; the gallery's player is on an earlier level, so
    // the button is put up by hand.
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireLoadHomeViewEvent();
    driver.Wait(1.2);
    auto* button = eng::SceneManager::FindObjectOfType<Pellun::Casual::Market::SpecialOfferButtonView>(true);
    if (button) {
        button->GetNode().SetActive(true);
        button->UpdateNewOffer();
        driver.Wait(1.2);
        if (!ShootAs(driver, folder, "MainMenu-special-offer", out, shots)) ++failures;
        button->GetNode().SetActive(false);
    } else {
        eng::log::Error("gallery: the home screen has no special offer button");
        ++failures;
    }
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    // An offer with four boosters, as the player meets it further on, once its close control has come up.
    const auto& offers = PellunKit::Configurations::Configs::GameConfigs->SpecialOfferItemDatas;
    if (offers.size() > 3) {
        PicturedOffer offer(offers[3]);
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::SpecialOffer, SpecialOfferViewData{&offer, false}));
        driver.Wait(1.6);
        if (!ShootAs(driver, folder, "SpecialOffer-" + eng::EnumName(offers[3].SpecialOfferType), out, shots))
            ++failures;
        EventManager::DoFireHideAllViewsEvent();
        driver.Wait(0.3);
    }
    // The booster purchase screen once its coin page was closed: the same kind for a video, then with the day's
    // videos used up, greyed with the time to the refill.
    const LevelBoostModel* hint =
        PellunKit::Configurations::Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Hint);
    for (bool usedUp : {false, true}) {
        if (usedUp && hint) {
            LevelBoostModel limit = *hint;
            for (int i = 0; i < limit.GetDailyLimit(); ++i)
                EventManager::DoFireConsumeLimitedItemEvent(PellunKit::Events::DailyLimitEventData(&limit));
        }
        EventManager::DoFireShowViewEvent(
            UIViewDataModel(Views::BuyLevelBooster, OfferScreenModel(Views::BuyLevelBooster)));
        driver.Wait(0.6);
        std::string error;
        if (driver.Tap("BuyLevelBooster/Container/ExitButton", error)) {
            driver.Wait(0.8);
            if (!ShootAs(driver, folder, usedUp ? "BuyLevelBooster-video-used-up" : "BuyLevelBooster-video", out,
                         shots))
                ++failures;
        } else {
            eng::log::Error("gallery: {}", error);
            ++failures;
        }
        EventManager::DoFireHideAllViewsEvent();
        driver.Wait(0.3);
    }
    if (hint) {
        PellunKit::Database::DatabaseManager::RemoveKey(hint->GetConsumptionKey());
        PellunKit::Database::DatabaseManager::RemoveKey(hint->GetTimeKey());
    }
    return failures;
}

}  // namespace quorrel::drive
