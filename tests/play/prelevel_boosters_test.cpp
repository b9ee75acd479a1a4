// The pre-level booster screen in the real game, by taps: a selected booster is taken from the stock once, when
// play is pressed, and acts as the level starts; a look at the streak's info keeps the selection; the home button
// takes nothing; an empty stock is bought with coins and selected; and the screen is offered once per level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "economy/boosters/level_boosters_state.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::LevelBoostersState;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using quorrel::drive::Driver;

using play_test::Game;
using play_test::IsOpen;

constexpr const char* kMagnet = "LevelBoosters/Container/Boosters/MagnetBoost/Unlocked";
constexpr const char* kExtend = "LevelBoosters/Container/Boosters/ExtendTimeBoost/Unlocked";
constexpr const char* kMagnetMark = "LevelBoosters/Container/Boosters/MagnetBoost/Unlocked/Selected";
constexpr const char* kExtendMark = "LevelBoosters/Container/Boosters/ExtendTimeBoost/Unlocked/Selected";
constexpr const char* kHome = "LevelBoosters/Container/ExitButton";
constexpr const char* kStreakInfo = "LevelBoosters/Container/Streak/Unlocked/InfoButton";
// A level index past both pre-level boosters' unlocks, the streak's and the power ball's.
int Level() {
    return std::max({play_test::BoosterUnlockLevel("Magnet"), play_test::BoosterUnlockLevel("ExtendTime"),
                     play_test::GameSetting("StreakStartLevel"), play_test::GameSetting("PowerBallUnlockLevel")});
}

int Count(LevelBoostType type) {
    return LevelBoostersState::GetLevelBoosterCount(type, Configs::Zandrill().GetLevelBoostModel(type)->DefaultCount);
}
bool Marked(const char* mark) { return Driver::FindActive(mark) != nullptr; }
int Marker() { return std::stoi(Driver::SavedValue("OfferedLevelBoosterKeyNormal")); }

// The bottom and top edges of a laid-out interface node, in world units.
struct Edges {
    float bottom = 0, top = 0;
};
Edges EdgesOf(const std::string& name) {
    eng::Node* node = Driver::FindActive(name);
    if (!node || !node->TryRect()) return {};
    const eng::Vector4 r = node->TryRect()->rect;
    const float scale = node->LossyScale().y;
    const float bottom = node->Position().y + r.y * scale;
    return {bottom, bottom + r.w * scale};
}

struct Daily {
    bool IsChallenge() { return true; }
};

// The in-level booster buttons' slides as the magnet asks for them, with the moment of each.
struct Slides {
    Driver* d = nullptr;
    std::vector<std::pair<bool, double>> moves;
    void Move(bool moveIn) { moves.emplace_back(moveIn, d->Seconds()); }
};

class PreLevelBoosters : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    void Tap(const char* name) {
        std::string error;
        ASSERT_TRUE(d.Tap(name, error)) << error;
        d.Wait(0.6);
    }
    // The game on level `level` with its pre-level screen open (the level never offered before).
    void OpenAt(int level, const play_test::SavedValues& extra = {}) {
        play_test::SavedValues values{{"OfferedLevelBoosterKeyNormal", "-1"}};
        for (const auto& [key, value] : extra) values[key] = value;
        play_test::LaunchPlayer(d, level, values);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
        d.Wait(1);  // the play button shows after a moment
    }
    void CloseAnyCard() { play_test::CloseAnyCard(d); }
    // Taps play and waits until the level is being played.
    void Play() {
        ASSERT_TRUE(play_test::PassLevelBoosters(d));
        ASSERT_TRUE(play_test::WaitForLevel(d));
    }

    Driver d{{}};
};

TEST_F(PreLevelBoosters, PlayUsesEachSelectedBoosterOnceAndBothActAtTheStart) {
    OpenAt(Level());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Game()->IsWaitingForBoosters());
    EXPECT_TRUE(play_test::Shows("LEVEL"));
    EXPECT_TRUE(play_test::Shows(std::to_string(Level() + 1)));
    Tap(kMagnet);
    Tap(kExtend);
    EXPECT_TRUE(Marked(kMagnetMark));
    EXPECT_TRUE(Marked(kExtendMark));
    // A toggle only selects: nothing is taken before play.
    EXPECT_EQ(Count(LevelBoostType::Magnet), 2);
    EXPECT_EQ(Count(LevelBoostType::ExtendTime), 2);

    Slides slides{&d};
    EventManager::OnMoveGameplayBoosts += PellunKit::Events::Bind(&slides, &Slides::Move);
    ASSERT_TRUE(play_test::PassLevelBoosters(d));
    EXPECT_EQ(Count(LevelBoostType::Magnet), 1);
    EXPECT_EQ(Count(LevelBoostType::ExtendTime), 1);
    auto* g = Game();
    const int levelTime = g->LevelData()->LevelTime();
    d.Wait(1);  // the toys are dealt; the magnet pulls from 1.2 s after the start step
    const size_t kinds = g->GetProps()->RemainingPropsIds().size();
    EXPECT_GT(kinds, 2u);
    d.Wait(0.5);
    EXPECT_TRUE(g->GameRefs()->MagnetController->IsShown());
    d.Wait(4.5);
    // The magnet pulled whole kinds out of the ball and left again; the clock counts from the longer time.
    EXPECT_FALSE(g->GameRefs()->MagnetController->IsShown());
    EXPECT_GT(g->GetClock()->RemainingTime(), levelTime);
    EXPECT_LT(g->GetProps()->RemainingPropsIds().size(), kinds);
    EXPECT_EQ(Count(LevelBoostType::Magnet), 1);
    EXPECT_EQ(Count(LevelBoostType::ExtendTime), 1);
    EXPECT_EQ(Marker(), Level());
}

TEST_F(PreLevelBoosters, ALookAtTheStreakKeepsTheSelectionAndPlayTakesOneOnce) {
    OpenAt(Level());
    ASSERT_FALSE(HasFatalFailure());
    Tap(kMagnet);
    Tap(kStreakInfo);
    EXPECT_TRUE(IsOpen("StreakInfo"));
    EXPECT_FALSE(IsOpen("LevelBoosters"));
    EXPECT_EQ(Count(LevelBoostType::Magnet), 2);
    Tap("StreakInfo/Container/ContinueButton");
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
    d.Wait(1);
    EXPECT_TRUE(Marked(kMagnetMark));
    EXPECT_FALSE(Marked(kExtendMark));
    ASSERT_TRUE(play_test::PassLevelBoosters(d));
    EXPECT_EQ(Count(LevelBoostType::Magnet), 1);
    EXPECT_EQ(Count(LevelBoostType::ExtendTime), 2);
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_EQ(Count(LevelBoostType::Magnet), 1);
}

TEST_F(PreLevelBoosters, HomeTakesNothingAndTheNextOfferStartsClean) {
    OpenAt(Level());
    ASSERT_FALSE(HasFatalFailure());
    const size_t refreshListeners = EventManager::UpdateLevelBoostsView.ListenerCount();
    Tap(kMagnet);
    Tap(kExtend);
    Tap(kHome);
    for (double end = d.Seconds() + 10; d.Seconds() < end && !Driver::FindActive("StartButton");) d.Wait(0.2);
    ASSERT_TRUE(Driver::FindActive("StartButton"));
    EXPECT_FALSE(IsOpen("LevelBoosters"));
    EXPECT_EQ(Count(LevelBoostType::Magnet), 2);
    EXPECT_EQ(Count(LevelBoostType::ExtendTime), 2);
    // Both toggles stopped listening with the screen.
    EXPECT_LE(EventManager::UpdateLevelBoostsView.ListenerCount() + 2, refreshListeners);

    // The level was never started, so it is offered again, with nothing selected.
    Tap("StartButton");
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
    d.Wait(1);
    EXPECT_FALSE(Marked(kMagnetMark));
    EXPECT_FALSE(Marked(kExtendMark));
    Play();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Count(LevelBoostType::Magnet), 2);
    EXPECT_EQ(Count(LevelBoostType::ExtendTime), 2);
    EXPECT_FALSE(Game()->GameRefs()->MagnetController->IsShown());
}

TEST_F(PreLevelBoosters, AnEmptyStockIsBoughtWithCoinsSelectedAndKeepsItsMarkThroughARefresh) {
    OpenAt(Level(), {{"LevelBoosterCountKeyMagnet", "0"}});
    ASSERT_FALSE(HasFatalFailure());
    const LevelBoostModel* magnet = Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Magnet);
    CurrencyManager::AddCurrency(Currency::Cash, magnet->Price + 50 - CurrencyManager::GetCurrency(Currency::Cash));
    EXPECT_TRUE(Driver::FindActive("LevelBoosters/Container/Boosters/MagnetBoost/Unlocked/Price"));
    Tap(kMagnet);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), 50);
    EXPECT_EQ(Count(LevelBoostType::Magnet), magnet->RewardAmountOnPurchase);
    EXPECT_TRUE(Marked(kMagnetMark));
    Tap(kExtend);
    EventManager::DoFireUpdateLevelBoostsViewEvent();
    EXPECT_TRUE(Marked(kMagnetMark));
    EXPECT_TRUE(Marked(kExtendMark));
    // Too few coins for the second kind's empty stock: nothing bought, nothing selected.
    Tap(kExtend);
    EXPECT_FALSE(Marked(kExtendMark));
    LevelBoostersState::SetLevelBoosterCount(LevelBoostType::ExtendTime, 0);
    EventManager::DoFireUpdateLevelBoostsViewEvent();
    Tap(kExtend);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), 50);
    EXPECT_EQ(Count(LevelBoostType::ExtendTime), 0);
    EXPECT_FALSE(Marked(kExtendMark));
    EXPECT_TRUE(play_test::Shows("Out Of Coins"));
    // The shop opened over the screen; the level waits for its play button all the same.
    EXPECT_TRUE(play_test::IsOpen("Shop"));
    Tap("Shop/Container/ExitButton");
    Play();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Count(LevelBoostType::Magnet), magnet->RewardAmountOnPurchase - 1);
    EXPECT_EQ(Count(LevelBoostType::ExtendTime), 0);
}

// Whether a level that loads at launch is offered the screen, by what was saved about it.
TEST_F(PreLevelBoosters, TheScreenIsOfferedOncePerLevelByItsOwnTypesMarker) {
    struct Case {
        const char* what;
        play_test::SavedValues saved;
        bool offered;
    };
    const std::string level = std::to_string(Level());
    const std::string before = std::to_string(Level() - 1);
    const Case cases[] = {
        {"first start", {{"OfferedLevelBoosterKeyNormal", "-1"}}, true},
        {"chosen before, not a restart", {{"OfferedLevelBoosterKeyNormal", level}}, false},
        {"closed while the screen was open", {{"OfferedLevelBoosterKeyNormal", before}}, true},
        {"the daily key is apart",
         {{"OfferedLevelBoosterKeyNormal", "-1"}, {"OfferedLevelBoosterKeyDailyChallenge", level}},
         true},
        {"the daily key is apart, the other way",
         {{"OfferedLevelBoosterKeyNormal", level}, {"OfferedLevelBoosterKeyDailyChallenge", "-1"}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play_test::LaunchPlayer(d, Level(), c.saved);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(play_test::WaitForScreen(d, "LevelBoosters", 4), c.offered);
        if (c.offered) {
            EXPECT_EQ(Marker(), Level() - 1);  // open, not finished
            Play();
            ASSERT_FALSE(HasFatalFailure());
        } else {
            ASSERT_TRUE(play_test::WaitForLevel(d));
        }
        EXPECT_EQ(Marker(), Level());
    }
}

// A lost level offers the screen again at its retry, where a selection is used as on a first start.
TEST_F(PreLevelBoosters, ALossOffersTheScreenAgainAtTheRetry) {
    play_test::StartAtLevel(d, Level());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Marker(), Level());
    d.Wait(Game()->GetClock()->RemainingTime() + 2);
    ASSERT_TRUE(IsOpen("OutOfTime"));
    d.Wait(Configs::ViewConfigs->AdButtonDuration + 0.5);
    Tap("OutOfTime/GiveUp/RetryButton");
    CloseAnyCard();
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
    EXPECT_EQ(Marker(), Level() - 1);
    d.Wait(1);
    Tap(kMagnet);
    ASSERT_TRUE(play_test::PassLevelBoosters(d));
    EXPECT_EQ(Count(LevelBoostType::Magnet), 1);
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_EQ(Marker(), Level());
    EXPECT_EQ(Count(LevelBoostType::Magnet), 1);
}

// The popup keeps no empty band: when the power ball has nothing to show, play follows the last band shown at the
// same distance, the popup shrinks around it and stays centred; a daily level's puzzle takes the streak's band.
TEST_F(PreLevelBoosters, APanelLeftOutClosesUpAndThePopupShrinksAroundTheRest) {
    const std::string c = "LevelBoosters/Container/";
    struct Shape {
        float gapAbovePlay, marginBelowPlay, middle, height;
    };
    const auto measure = [&](const std::string& above) {
        const Edges container = EdgesOf("LevelBoosters/Container"), play = EdgesOf(c + "OkButton");
        return Shape{EdgesOf(c + above).bottom - play.top, play.bottom - container.bottom,
                     (container.bottom + container.top) / 2, container.top - container.bottom};
    };

    // The level offers the power ball under the streak.
    OpenAt(Level());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Driver::FindActive(c + "PowerBallAnchor/PowerBallView"));
    const Shape full = measure("PowerBallAnchor");
    const float toggleGap = EdgesOf(c + "Boosters").bottom - EdgesOf(c + "Streak").top;
    EXPECT_GT(full.gapAbovePlay, 0);
    EXPECT_GT(toggleGap, 0);

    // Level 10 comes before the power ball: play moves up under the streak.
    OpenAt(9);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(Driver::FindActive(c + "PowerBallAnchor/PowerBallView"));
    const Shape noPowerBall = measure("Streak");
    EXPECT_NEAR(noPowerBall.gapAbovePlay, full.gapAbovePlay, 0.01f);
    EXPECT_NEAR(noPowerBall.marginBelowPlay, full.marginBelowPlay, 0.01f);
    EXPECT_NEAR(noPowerBall.middle, full.middle, 0.01f);
    EXPECT_LT(noPowerBall.height, full.height);

    // A daily level shows its puzzle in the streak's place, so the popup keeps its shape.
    OpenAt(Level());
    ASSERT_FALSE(HasFatalFailure());
    Daily daily;
    EventManager::OnIsChallengeLevel.ClearAllListeners();
    EventManager::OnIsChallengeLevel += PellunKit::Events::Bind(&daily, &Daily::IsChallenge);
    EventManager::DoFireHideViewEvent(PellunKit::UIView::Views::LevelBoosters);
    EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::LevelBoosters));
    d.Wait(1);
    ASSERT_FALSE(Driver::FindActive(c + "Streak"));
    ASSERT_TRUE(Driver::FindActive(c + "DailyChallenge/Teaser"));
    ASSERT_TRUE(Driver::FindActive(c + "PowerBallAnchor/PowerBallView"));
    const Shape withDaily = measure("PowerBallAnchor");
    EXPECT_NEAR(EdgesOf(c + "Boosters").bottom - EdgesOf(c + "DailyChallenge").top, toggleGap, 0.01f);
    EXPECT_NEAR(withDaily.gapAbovePlay, full.gapAbovePlay, 0.01f);
    EXPECT_NEAR(withDaily.height, full.height, 0.01f);
    EventManager::OnIsChallengeLevel -= PellunKit::Events::Bind(&daily, &Daily::IsChallenge);
}

}  // namespace
