// The mini tray's ownership: a slot won by video lasts one normal level, a granted one lasts for good, and the
// offer comes at most once in its interval and never to a level that already has the slot.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/time/date.h"
#include "kit/config/app_config.h"
#include "kit/config/configs.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "level_features/mini_tray/mini_tray_store_controller.h"
#include "tests/kit/kit_fixture.h"

namespace {

using Pellun::Casual::Quorrel::MiniTrayStoreController;
using PellunKit::Configurations::Configs;
using PellunKit::Database::DatabaseManager;
using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;
using Strings = std::vector<std::string>;

// The long-lived component the game flow hands its controllers.
class Runner : public eng::Component {};

// What the controller tells the game, in order, and the one video it asked for.
struct Hub {
    Strings heard;
    AdEventData ad;
    bool adShown = true;
    void Added() { heard.push_back("added"); }
    void Removed() { heard.push_back("removed"); }
    void Shown(UIViewDataModel data) {
        if (data.ViewId == Views::MiniTrayOfferView) heard.push_back("offer");
    }
    void Hidden(Views id) {
        if (id == Views::MiniTrayOfferView) heard.push_back("offer closed");
    }
    bool ShowAd(AdEventData data) {
        ad = data;
        return adShown;
    }
    Strings Take() { return std::exchange(heard, {}); }
};

class MiniTrayStore : public test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        auto app = std::make_shared<AppConfig>();
        app->MinTimeToShowMiniTrayRvOffer = 300;
        Configs::AppConfigs = app;
        runner = eng::Node::Create("Runner")->AddComponent<Runner>();
        EventManager::MiniTrayPurchased += Bind(&hub, &Hub::Added);
        EventManager::MiniTrayRemoved += Bind(&hub, &Hub::Removed);
        EventManager::OnShowView += Bind(&hub, &Hub::Shown);
        EventManager::OnHideViewWithId += Bind(&hub, &Hub::Hidden);
        EventManager::OnShowAd += Bind(&hub, &Hub::ShowAd);
    }
    bool Has() { return EventManager::DoFireIsMiniTrayPurchasedEvent(); }
    // A watched (or left) video of the offer.
    void Video(bool watched) {
        ASSERT_TRUE(EventManager::DoFirePurchaseMiniTrayThroughRVEvent());
        ASSERT_TRUE(hub.ad.CallBack);
        hub.ad.CallBack(watched);
    }
    eng::Component* runner = nullptr;
    Hub hub;
};

TEST_F(MiniTrayStore, AVideoGivesTheSlotForOneNormalLevel) {
    auto store = std::make_unique<MiniTrayStoreController>(*runner);
    store->UpdateLevelType(LevelType::Normal);
    EXPECT_EQ(hub.Take(), Strings{"removed"});
    EXPECT_FALSE(Has());

    // The offer's video: the placement and kind the ads pace it by; a video left early gives nothing.
    Video(false);
    EXPECT_EQ(hub.ad.Placement, "mini_tray");
    EXPECT_EQ(hub.ad.AdType, Pellun::Casual::Ads::AdType::RewardedVideo);
    EXPECT_TRUE(hub.ad.InvokeCallbackOnClose);
    EXPECT_EQ(hub.Take(), Strings{});
    EXPECT_FALSE(Has());
    Video(true);
    EXPECT_EQ(hub.Take(), (Strings{"offer closed", "added"})) << "the slot comes at once, in the running level";
    EXPECT_TRUE(Has());
    EXPECT_FALSE(EventManager::DoFireIsPermanentMiniTrayPurchasedEvent());

    // Kept across a restart of the game, for a normal level only.
    Frames(1);
    store.reset();
    store = std::make_unique<MiniTrayStoreController>(*runner);
    EXPECT_TRUE(Has());
    store->UpdateLevelType(LevelType::DailyChallenge);
    EXPECT_EQ(hub.Take(), Strings{"removed"});
    EXPECT_FALSE(Has()) << "a daily challenge neither uses the slot";
    store->UpdateLevelType(LevelType::Normal);
    EXPECT_EQ(hub.Take(), Strings{"added"}) << "nor ends it";
    EXPECT_TRUE(Has());

    // The level ends (won, lost or restarted): the slot is spent.
    store->ResetMiniTrayPurchase();
    EXPECT_EQ(hub.Take(), Strings{"removed"});
    EXPECT_FALSE(Has());
    store->UpdateLevelType(LevelType::Normal);
    EXPECT_EQ(hub.Take(), Strings{"removed"});
    Frames(1);
    EXPECT_FALSE(DatabaseManager::GetBool(MiniTrayStoreController::kPurchasedFromRvKey, true));
}

TEST_F(MiniTrayStore, TheGrantedSlotIsOwnedForGood) {
    auto store = std::make_unique<MiniTrayStoreController>(*runner);
    EventManager::DoFirePermanentMiniTrayPurchasedEvent();
    EXPECT_EQ(hub.Take(), Strings{"added"});
    EXPECT_TRUE(EventManager::DoFireIsPermanentMiniTrayPurchasedEvent());
    Frames(1);
    store.reset();
    EXPECT_FALSE(Has()) << "nobody answers once the controller is gone";

    store = std::make_unique<MiniTrayStoreController>(*runner);
    EXPECT_TRUE(EventManager::DoFireIsPermanentMiniTrayPurchasedEvent());
    for (LevelType type : {LevelType::Normal, LevelType::DailyChallenge}) {
        store->UpdateLevelType(type);
        store->ResetMiniTrayPurchase();
        EXPECT_TRUE(Has());
    }
    EXPECT_EQ(hub.Take(), Strings{}) << "the tray keeps its slot through every level";
    EventManager::DoFireShowMiniTrayOfferEvent();
    EXPECT_EQ(hub.Take(), Strings{}) << "nothing is offered to an owner";
}

TEST_F(MiniTrayStore, TheOfferComesOnceInItsIntervalAndNotWhileTheSlotIsThere) {
    MiniTrayStoreController store(*runner);
    EventManager::DoFireShowMiniTrayOfferEvent();
    EXPECT_EQ(hub.Take(), Strings{"offer"}) << "the first retry ever is offered the slot";
    eng::Clock::Advance(60);
    EventManager::DoFireShowMiniTrayOfferEvent();
    EXPECT_EQ(hub.Take(), Strings{}) << "too soon after the last offer";
    eng::Clock::Advance(241);
    EventManager::DoFireShowMiniTrayOfferEvent();
    EXPECT_EQ(hub.Take(), Strings{"offer"});

    // A slot already won for this level is not offered again, and the interval is left as it was.
    eng::Clock::Advance(301);
    Video(true);
    hub.Take();
    EventManager::DoFireShowMiniTrayOfferEvent();
    EXPECT_EQ(hub.Take(), Strings{});
    store.ResetMiniTrayPurchase();
    hub.Take();
    EventManager::DoFireShowMiniTrayOfferEvent();
    EXPECT_EQ(hub.Take(), Strings{"offer"});
}

}  // namespace
