// Lives in the real game: the refill on the wall clock, the lives popup, the give-up confirmation and the lives
// screen with its widget, tapped as a player taps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/flow/game_controller.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "meta/lives/game_lives_controller.h"
#include "meta/lives/lives_reward_view.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::Events::ActionEventData;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;
using quorrel::drive::Driver;

// Asks the running game, not the popup. The two can differ: in the pause-screen test below this
// gives 1 while the popup shows 0.
int Lives() { return EventManager::DoFireGetCurrentGameLivesEvent(); }
using play_test::IsOpen;
using play_test::Shows;
// A name that is not found counts as not visible, so a renamed node satisfies EXPECT_FALSE; change
// these names together with the prefabs.
bool Visible(const char* name) { return Driver::FindActive(name) != nullptr; }
// The count the lives popup shows.
std::string PopupCount() {
    // Each lookup passes a null on, so a closed popup or a moved Count node gives an empty string.
    // That fails a comparison with "0" instead of crashing.
    eng::Node* popup = Driver::FindActive("GameLivesBuyView");
    eng::Node* count = popup ? popup->Find("Container/Heart/Count") : nullptr;
    eng::Text* text = count ? count->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "";
}

// Hears the lives-added announcement with what the popup answered during it.
struct Screens {
    // One entry per announcement, in order: five lives announced while the game answers that they
    // were purchased is stored as "5 bought".
    std::vector<std::string> animations;
    void Animate(int count) {
        animations.push_back(std::to_string(count) + (EventManager::DoFireIsLifePurchasedEvent() ? " bought" : ""));
    }
};

class LivesPlay : public ::testing::Test {
  protected:
    // A game past its first launch with `lives` lives and `freeRefills` free refills left.
    void Launch(int lives, int freeRefills) {
        // Starts twice: the first start brings the game past its first launch, then the two saved
        // values are overwritten and the relaunch makes the game begin from them. A failed ASSERT
        // leaves only this helper, not the test that called it.
        std::string error;
        ASSERT_TRUE(d.Launch(error)) << error;
        d.Wait(9);
        ASSERT_TRUE(Driver::SetSavedValue("GameLives", std::to_string(lives)));
        ASSERT_TRUE(Driver::SetSavedValue("FreeRefills", std::to_string(freeRefills)));
        ASSERT_TRUE(d.Relaunch(error)) << error;
        d.Wait(3);
        // Bound last, so announcements made during the two starts are not recorded.
        EventManager::OnLivesAnimate += Bind(&screens, &Screens::Animate);
    }
    // The pause after the tap lets a popup finish opening or closing, so callers can check IsOpen
    // straight away.
    void Tap(const char* name) {
        std::string error;
        ASSERT_TRUE(d.Tap(name, error)) << error;
        d.Wait(0.6);
    }
    Driver d{{}};
    Screens screens;
};

// Skips the Launch helper because the untouched starting values, five lives and two free refills,
// are themselves checked.
TEST_F(LivesPlay, LivesComeBackOnTheWallClockAtStartAndOnReturn) {
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(9);
    EXPECT_EQ(Driver::SavedValue("GameLives"), "5");
    EXPECT_EQ(Driver::SavedValue("FreeRefills"), "2");
    EventManager::DoFireConsumeGameLifeEvent();
    EventManager::DoFireConsumeGameLifeEvent();
    EventManager::DoFireConsumeGameLifeEvent();
    EXPECT_EQ(Lives(), 2);

    // Closed for two and a half periods: two lives, and the next a full period away.
    ASSERT_TRUE(d.Relaunch(error)) << error;
    // 4500 seconds hold two whole periods of 1800, so 2 lives become 4. The 900 left over are not
    // credited: the countdown reads about 1800, and the tolerance of 4 covers the 3 seconds waited
    // next.
    d.Skip(2.5 * 1800);
    d.Wait(3);
    EXPECT_EQ(Lives(), 4);
    EXPECT_NEAR(EventManager::DoFireGetLivesTimeLeftEvent().TotalSeconds(), 1800, 4);

    // Away in the background for a period: the life is there on return.
    d.Background();
    // About 1797 seconds were left on the countdown, so a skip of 1800 completes it and 4 becomes
    // 5.
    d.Skip(1800);
    d.Foreground();
    d.Wait(0.5);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(LivesPlay, UnlimitedLivesSpendNoLifeWhenALevelIsLost) {
    // With one life and no free refill, a life wrongly spent would show at once as 0.
    Launch(1, 0);
    auto* flow = eng::SceneManager::FindObjectOfType<PellunKit::Game::GameController>();
    ASSERT_NE(flow, nullptr);
    flow->GameLives()->SetUnlimitedLivesState(true);
    EventManager::DoFireConsumeGameLifeEvent();  // as the flow's fail and restart steps do
    EXPECT_EQ(Lives(), 1);
    EXPECT_TRUE(EventManager::DoFireHandleCanUseLifeEvent());
    // The same call with one life and no unlimited state returns true and opens the popup, as the
    // pause-screen test shows.
    EXPECT_FALSE(EventManager::DoFireHandleOutOfLivesEvent(true));
    d.Wait(0.5);
    EXPECT_FALSE(IsOpen("GameLivesBuyView"));
}

TEST_F(LivesPlay, AFreeRefillWithNoLivesFillsThemAndFliesThemIn) {
    Launch(0, 1);
    EXPECT_TRUE(EventManager::DoFireHandleOutOfLivesEvent(false));
    d.Wait(0.6);
    ASSERT_TRUE(IsOpen("GameLivesBuyView"));
    EXPECT_EQ(PopupCount(), "0");
    EXPECT_TRUE(Shows("Get More Lives"));
    EXPECT_TRUE(Visible("BuyButton"));
    EXPECT_TRUE(Visible("Gift"));
    EXPECT_FALSE(Visible("RvButton")) << "with a free refill left only the refill is offered";
    EXPECT_FALSE(Visible("Coin"));
    Tap("BuyButton");
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Driver::SavedValue("FreeRefills"), "0");
    EXPECT_FALSE(IsOpen("GameLivesBuyView"));
    // A single entry: the whole fill from 0 to 5 is announced once, not life by life.
    EXPECT_EQ(screens.animations, std::vector<std::string>{"5 bought"});
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(LivesPlay, FromThePauseScreenOneLifeShowsAsNoneAndAPaidRefillNeedsTheCoins) {
    Launch(1, 0);
    using PellunKit::Currency::Currency;
    using PellunKit::Currency::CurrencyManager;
    // Takes the whole balance, so the coins are exactly 0 and the later check on the price is
    // exact.
    CurrencyManager::DeductCurrency(Currency::Cash, CurrencyManager::GetCurrency(Currency::Cash));
    // The argument true is the pause-screen case: the one remaining life is shown as 0, though
    // Lives() still gives 1.
    EXPECT_TRUE(EventManager::DoFireHandleOutOfLivesEvent(true));
    d.Wait(0.6);
    EXPECT_TRUE(Shows("Out Of Lives")) << "the notice floats over the popup";
    EXPECT_EQ(PopupCount(), "0");
    EXPECT_TRUE(Visible("BuyButton"));
    EXPECT_TRUE(Visible("RvButton"));
    EXPECT_TRUE(Visible("Coin"));
    EXPECT_FALSE(Visible("Gift"));

    // No coins: nothing is bought, and the shop opens over the popup, which is there again once it closes.
    Tap("BuyButton");
    EXPECT_EQ(Lives(), 1);
    EXPECT_TRUE(IsOpen("GameLivesBuyView"));
    EXPECT_TRUE(IsOpen("Shop"));
    d.Wait(0.4);
    EXPECT_TRUE(Shows("Out Of Coins"));
    // The full path is needed because the popup underneath has an ExitButton too.
    Tap("Shop/Container/ExitButton");
    EXPECT_FALSE(IsOpen("Shop"));
    // Adds exactly the price, so a balance of 0 after the purchase proves that this amount was
    // charged.
    CurrencyManager::AddCurrency(Currency::Cash, PellunKit::Configurations::Configs::GameConfigs->RefillLivesCost);
    Tap("BuyButton");
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), 0);
    // Announces 5, matching the 0 the popup showed, although the saved count rose by four, from 1
    // to 5.
    EXPECT_EQ(screens.animations, std::vector<std::string>{"5 bought"});
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(LivesPlay, AVideoGivesOneLifeAndOneThatFailsKeepsThePopup) {
    Launch(2, 0);
    EventManager::DoFireHandleCanRefillEvent();
    d.Wait(0.6);
    ASSERT_TRUE(IsOpen("GameLivesBuyView"));
    EXPECT_EQ(PopupCount(), "2");
    EXPECT_FALSE(Visible("BuyButton")) << "with lives left only the video is offered";
    // The video left early: the popup stays, and closing it announces no lives though one was asked for.
    Tap("RvButton");
    ASSERT_NE(Pellun::Platform::Local().Card(), nullptr);
    Tap("LeaveButton");
    EXPECT_TRUE(IsOpen("GameLivesBuyView"));
    Tap("ExitButton");
    EXPECT_FALSE(IsOpen("GameLivesBuyView"));
    // The announcement comes on closing, with a count of 0, while the purchase query still answers
    // yes.
    EXPECT_EQ(screens.animations, std::vector<std::string>{"0 bought"});

    // Watched to the end: the life comes with the reward.
    EventManager::DoFireHandleCanRefillEvent();
    d.Wait(0.6);
    Tap("RvButton");
    // Gives the video time to run to its end before its CloseButton is tapped.
    d.Wait(5);
    Tap("CloseButton");
    EXPECT_EQ(Lives(), 3);
    EXPECT_FALSE(IsOpen("GameLivesBuyView"));
    // Looks at the last entry because the "0 bought" of the abandoned video is still in the list.
    // The 1 is the gain, from 2 to 3, not the total.
    EXPECT_EQ(screens.animations.back(), "1 bought");
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(LivesPlay, GivingUpCostsALifeOnlyOnceConfirmed) {
    Launch(3, 0);
    int gaveUp = 0;
    // The action runs on confirmation; leaving by ExitButton drops it, so the counter stays 0 and
    // the three lives remain.
    EventManager::DoFireHandleGiveUpLifeEvent(ActionEventData([&gaveUp] { ++gaveUp; }));
    d.Wait(0.6);
    ASSERT_TRUE(IsOpen("GameLivesConfirmView"));
    Tap("ExitButton");
    EXPECT_FALSE(IsOpen("GameLivesConfirmView"));
    EXPECT_EQ(gaveUp, 0);
    EXPECT_EQ(Lives(), 3);

    // A count of exactly 1 afterwards also shows that the action dropped the first time was not
    // kept and run along with this one.
    EventManager::DoFireHandleGiveUpLifeEvent(ActionEventData([&gaveUp] { ++gaveUp; }));
    d.Wait(0.6);
    Tap("ConfirmButton");
    EXPECT_FALSE(IsOpen("GameLivesConfirmView"));
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(LivesPlay, TheLivesScreenCountsDownBelowTheMaximumAndReadsFullAtIt) {
    Launch(5, 0);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Lives));
    d.Wait(1.5);
    ASSERT_TRUE(IsOpen("Lives"));
    EXPECT_TRUE(Shows("FULL"));
    EXPECT_TRUE(Shows("5"));
    eng::Node* widget = Driver::FindActive("Widget");
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->Find("Plus")->ActiveSelf());
    // Full: the widget's tap offers nothing.
    Tap("Widget");
    EXPECT_FALSE(IsOpen("GameLivesBuyView"));

    EventManager::DoFireConsumeGameLifeEvent();
    d.Wait(1.2);
    EXPECT_TRUE(Shows("4"));
    EXPECT_FALSE(Shows("FULL"));
    EXPECT_TRUE(widget->Find("Plus")->ActiveSelf());
    const auto texts = Driver::Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        // Matches a mm:ss text. Comparing two digits as strings orders them like numbers, so "29"
        // passes and "30" fails; a 1800-second period just begun reads a little under 30:00.
        return t.size() == 5 && t[2] == ':' && t.substr(0, 2) <= "29";
    }));
    Tap("Widget");
    EXPECT_TRUE(IsOpen("GameLivesBuyView"));
    // Closes the popup first, so that the ExitButton tapped next is the one of the lives screen.
    EventManager::DoFireHideViewEvent(Views::GameLivesBuyView);
    d.Wait(0.3);
    Tap("ExitButton");
    EXPECT_FALSE(IsOpen("Lives"));
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace

namespace {

// The hearts bought fly in one after another and are all put away once they have landed.
TEST(LivesReward, BoughtLivesFlyToTheWidgetAndArePutAway) {
    Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(9);
    eng::Node* hud = Driver::FindActive("GameplayHud");
    ASSERT_NE(hud, nullptr);
    eng::Node* piece = eng::Instantiate("prefabs/meta/LivesReward.json", hud);
    ASSERT_NE(piece, nullptr);
    auto* view = piece->GetComponent<Pellun::Casual::GameLives::LivesRewardView>();
    ASSERT_NE(view, nullptr);
    // Counts active children, so flights that are put away but still attached count as 0. It holds
    // the raw node pointer and must not be called after the Destroy below.
    auto flying = [piece] {
        int n = 0;
        for (const auto& child : piece->Find("Flights")->Children())
            if (child->ActiveSelf()) ++n;
        return n;
    };
    view->Show(3);
    EXPECT_EQ(flying(), 0) << "the template itself stays hidden";
    d.Wait(0.3);
    // Checked as more than 0, not as 3, because the hearts set off one after another.
    EXPECT_GT(flying(), 0);
    d.Wait(2);
    EXPECT_EQ(flying(), 0);
    // The short wait after this lets errors from the removal show up in the final count.
    eng::Node::Destroy(piece);
    d.Wait(0.1);
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
