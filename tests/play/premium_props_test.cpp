// Premium toys in the real game, tapped as a player taps them: the offer after a won level that is due one, the
// local test video granting the toy, which then comes up in the next level; a declined offer grants nothing; the
// levels that are due one, forced or not; the search for the next unowned toy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/zandrill/zandrill_controller.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "level_features/premium_props/premium_prop_rv_offer_view.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::PremiumPropRvOfferView;
using PellunKit::Configurations::Configs;
using play_test::Game;
using play_test::IsOpen;
using quorrel::drive::Driver;

constexpr const char* kOffer = "PremiumPropRvOffer";
constexpr int kFirstPremiumId = 200;  // the toy id of premium index 0

Pellun::Platform::LocalAds& Ads() { return Pellun::Platform::Local(); }

PremiumPropRvOfferView* Offer() { return eng::SceneManager::FindObjectOfType<PremiumPropRvOfferView>(); }

// The name of the display model the open offer shows, empty while none.
std::string ShownModel() {
    auto* view = Offer();
    auto* prop = view ? view->ShownProp() : nullptr;
    return prop ? prop->GetNode().Name() : "";
}

// The level index on which the first offer is due: its level number is the shipped first level of the offers.
int FirstDue() { return play_test::BallGameSetting("MinLevelToShowPremiumPropsRvOffer") - 1; }

class PremiumPropsPlay : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    ::testing::AssertionResult Tap(const std::string& name, double wait = 0.3) { return play_test::Tap(d, name, wait); }
    void CloseAnyCard() { play_test::CloseAnyCard(d, 0.3); }
    // Wins the level under way and claims its stars, which is where a due offer opens.
    void WinAndClaimStars() { play_test::WinAndClaimStars(d); }
    bool PremiumKindInPlay(int id) {
        const auto& ids = Game()->GetProps()->RemainingPropsIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    Driver d{{}};
};

TEST_F(PremiumPropsPlay, AWonDueLevelOffersAToyTheVideoGrantsItAndTheNextLevelHasIt) {
    // The level before the first due won: the counter moves on to the first due level's index, and the level
    // number asked about is the first due.
    play_test::StartAtLevel(d, FirstDue() - 1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(WinAndClaimStars());
    ASSERT_TRUE(play_test::WaitForScreen(d, kOffer, 5));
    EXPECT_TRUE(play_test::Shows("PREMIUM TOY"));
    d.Wait(1);
    EXPECT_EQ(ShownModel(), "diamond") << "the search starts at the counter, 0";
    EXPECT_EQ(Driver::SavedValue("LastRvPropIndex"), "1");
    EXPECT_FALSE(Driver::FindActive("LevelComplete/NextButton")) << "the level-complete screen waits for the offer";

    // The test video watched to its end: the toy is owned and the claim button replaces the video button.
    d.Wait(Ads().Settings.LoadSeconds + 0.2f);
    ASSERT_TRUE(Tap("PremiumPropRvOffer/Container/RvGroup/BuyButton"));
    ASSERT_NE(Ads().Card(), nullptr);
    EXPECT_TRUE(play_test::Shows("premium_prop"));
    d.Wait(Ads().Settings.RewardedSeconds + 0.2f);
    ASSERT_TRUE(Tap("CloseButton", 1));
    EXPECT_EQ(Driver::SavedValue("RvPropsUnlocked"), "0");
    EXPECT_TRUE(Driver::FindActive("PremiumPropRvOffer/Container/ClaimGroup/ClaimButton"));
    EXPECT_FALSE(Driver::FindActive("PremiumPropRvOffer/Container/RvGroup"));

    // Claimed: the screen celebrates and closes; the level-complete screen goes on.
    ASSERT_TRUE(Tap("PremiumPropRvOffer/Container/ClaimGroup/ClaimButton", 0.5));
    EXPECT_TRUE(play_test::Shows("IT'S YOURS!"));
    d.Wait(1.2);
    EXPECT_FALSE(IsOpen(kOffer));
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
    ASSERT_TRUE(play_test::WaitForContinueButton(d));
    ASSERT_TRUE(play_test::PlayOn(d));
    ASSERT_NO_FATAL_FAILURE(CloseAnyCard());
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_TRUE(PremiumKindInPlay(kFirstPremiumId)) << "the won toy comes up in the next normal level";
    EXPECT_EQ(Game()->GetProps()->PropsOf(kFirstPremiumId).size(),
              static_cast<size_t>(Configs::ZandrillGameConfigs->PropsToMatch));

    // After a relaunch the toy is still owned, and the same level comes back with it.
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_EQ(Driver::SavedValue("RvPropsUnlocked"), "0");
    EXPECT_TRUE(PremiumKindInPlay(kFirstPremiumId));
}

TEST_F(PremiumPropsPlay, ADeclinedOfferGrantsNothingAndTheNextOfferMovesOn) {
    play_test::StartAtLevel(d, FirstDue() - 1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(WinAndClaimStars());
    ASSERT_TRUE(play_test::WaitForScreen(d, kOffer, 5));
    ASSERT_TRUE(Tap("PremiumPropRvOffer/Container/RvGroup/NoThanksButton", 0.5));
    EXPECT_FALSE(IsOpen(kOffer));
    EXPECT_EQ(Driver::SavedValue("RvPropsUnlocked"), "");
    EXPECT_EQ(Driver::SavedValue("LastRvPropIndex"), "1");
    ASSERT_TRUE(play_test::WaitForContinueButton(d));
    ASSERT_TRUE(play_test::PlayOn(d));
    ASSERT_NO_FATAL_FAILURE(CloseAnyCard());
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_FALSE(PremiumKindInPlay(kFirstPremiumId));
    EXPECT_TRUE(Game()->GetProps()->PropsOf(kFirstPremiumId).empty());
    // A forced offer (as the resume offer asks) on this undue level moves on to the next toy.
    ASSERT_TRUE(EventManager::DoFireShowRvPropOfferEvent(true));
    d.Wait(1.2);
    EXPECT_EQ(ShownModel(), "ruby_heart");
    ASSERT_TRUE(Tap("PremiumPropRvOffer/Container/RvGroup/NoThanksButton", 0.5));
    EXPECT_EQ(Driver::SavedValue("RvPropsUnlocked"), "");
}

// Which levels are due an offer (from the first due level on, every fifth), and the search for the next unowned
// toy, asked through the hub with the level under way; the counter read is the level index, so the level number
// asked about is one more.
TEST_F(PremiumPropsPlay, TheLevelsDueAnOfferAndTheToyItOffers) {
    const int first = FirstDue();
    ASSERT_EQ(play_test::BallGameSetting("MinLevelGapToShowPremiumPropsRvOffer"), 5);
    ASSERT_EQ((first + 1) % 5, 0) << "the first due level is a multiple of the gap";
    struct Row {
        int level;  // the level index under way
        bool forced;
        std::string owned;  // saved "RvPropsUnlocked"
        std::string counter;
        bool opens;
        std::string model;  // the toy offered
        std::string nextCounter;
    };
    const Row rows[] = {
        {8, false, "", "0", false, "", "0"},  // level number 9: before the first, forced or not
        {8, true, "", "0", false, "", "0"},
        {first + 1, false, "", "0", false, "", "0"},              // not a multiple of 5
        {first + 1, true, "", "3", true, "gold_star", "4"},       // ... unless forced
        {first + 5, false, "", "0", true, "diamond", "1"},        // the next due
        {first, false, "0,1", "10", true, "gold_crown", "11"},    // 10 mod 8 = 2
        {first, false, "7,0,1", "15", true, "gold_crown", "16"},  // 7 owned, wraps past 0 and 1
        {first, true, "0,1,2,3,4,5,6,7", "2", false, "", "2"},    // everything owned: never
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level) + (row.forced ? " forced" : "") + " owned " + row.owned);
        play_test::StartAtLevel(d, row.level, {{"RvPropsUnlocked", row.owned}, {"LastRvPropIndex", row.counter}});
        ASSERT_FALSE(HasFatalFailure());
        const float remaining = Game()->GetClock()->RemainingTime();
        EXPECT_EQ(EventManager::DoFireShowRvPropOfferEvent(row.forced), row.opens);
        d.Wait(1.2);
        EXPECT_EQ(IsOpen(kOffer), row.opens);
        EXPECT_EQ(Driver::SavedValue("LastRvPropIndex"), row.nextCounter);
        if (!row.opens) continue;
        EXPECT_EQ(ShownModel(), row.model);
        if (row.forced) {
            EXPECT_FLOAT_EQ(Game()->GetClock()->RemainingTime(), remaining) << "a forced offer pauses";
        }
        ASSERT_TRUE(Tap("PremiumPropRvOffer/Container/RvGroup/NoThanksButton", 1));
        EXPECT_FALSE(IsOpen(kOffer));
        EXPECT_EQ(Driver::SavedValue("RvPropsUnlocked"), row.owned);
        if (row.forced) {
            EXPECT_LT(Game()->GetClock()->RemainingTime(), remaining) << "and the level goes on after";
        }
    }
}

}  // namespace
