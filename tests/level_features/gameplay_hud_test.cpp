// The gameplay HUD in the real game: the header a level sets, the pause button, the input blocker, the freeze,
// and a hide followed at once by a show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "kit/events/event_manager.h"
#include "match/stars/stars_controller.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::UIView::Views;
using quorrel::drive::Driver;

// The counter is global because the listener is a plain function without state. It outlives a
// test, so the test that uses it sets it to 0 first.
int g_pauses = 0;
void Paused() { ++g_pauses; }

// Matches a whole text, not a part of one: "LEVEL 0" isn't found in "LEVEL 07".
bool Showing(const std::string& text) {
    std::vector<std::string> texts = Driver::Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void SetHeader(const std::string& header, bool challenge, bool normal) {
    GameplayHeaderEventData data;
    data.Header = header;
    data.ShowChallengeHeader = challenge;
    data.ShowNormalHeader = normal;
    EventManager::DoFireSetGameplayHeaderEvent(data);
}

// Each test launches the game afresh and starts with the HUD open. The ASSERTs in SetUp keep a
// test body from running against a game that didn't start.
class GameplayHud : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(d.Launch(error)) << error;
        d.Wait(8);  // the first launch's loading, into the tutorial
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameplayHud));
        // Gives the HUD time to finish sliding in, so positions read at the start of a test are
        // resting ones.
        d.Wait(0.6);
        ASSERT_NE(Driver::FindActive("GameplayHud"), nullptr);
    }
    // Errors the game reports along the way fail the test even if its own checks pass.
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    Driver d{{}};
};

// The two flags alone decide what is visible. "LEVEL 01" comes with both off and must not show,
// although its text was sent.
TEST_F(GameplayHud, TheHeaderShowsTheLevelWithItsClockOrTheChallengeOrNothing) {
    struct Case {
        const char* header;
        bool challenge, normal;
    };
    for (Case c : {Case{"LEVEL 07", false, true}, Case{"DEC 29", true, false}, Case{"LEVEL 01", false, false},
                   Case{"LEVEL 123", false, true}}) {
        SetHeader(c.header, c.challenge, c.normal);
        d.Wait(0.1);
        SCOPED_TRACE(c.header);
        EXPECT_EQ(Driver::FindActive("Level") != nullptr, c.normal);
        EXPECT_EQ(Driver::FindActive("ClockView") != nullptr, c.normal);
        EXPECT_EQ(Driver::FindActive("Challenge") != nullptr, c.challenge);
        EXPECT_EQ(Showing(c.header), c.normal || c.challenge);
    }
}

TEST_F(GameplayHud, PauseAsksTheGameToPauseUnlessGameplayBlocksInput) {
    g_pauses = 0;
    // The event is static, so the listener is removed again at the end. That works only because
    // binding the same function twice gives equal handlers.
    EventManager::OnPauseGame += PellunKit::Events::Bind(&Paused);
    std::string error;
    ASSERT_TRUE(d.Tap("PauseButton", error)) << error;
    d.Wait(0.2);
    EXPECT_EQ(g_pauses, 1);
    EventManager::DoFireResumeGameEvent();  // the pause screen that opened closes again
    d.Wait(0.2);

    EventManager::DoFireSetGameplayInputBlockerEvent(true);
    // The result is ignored on purpose, as the tap isn't meant to reach the button. The unchanged
    // count below is the check.
    d.Tap("PauseButton", error);  // the blocker lies on top and takes the tap
    d.Wait(0.2);
    EXPECT_EQ(g_pauses, 1);
    EventManager::DoFireSetGameplayInputBlockerEvent(false);
    ASSERT_TRUE(d.Tap("PauseButton", error)) << error;
    d.Wait(0.2);
    EXPECT_EQ(g_pauses, 2);
    EventManager::OnPauseGame -= PellunKit::Events::Bind(&Paused);
}

TEST_F(GameplayHud, TheFreezeHidesTheLevelTextAtOnceAndBringsItBackAtOnce) {
    SetHeader("LEVEL 07", false, true);
    d.Wait(0.1);
    eng::Node* level = Driver::FindActive("Level");
    ASSERT_NE(level, nullptr);
    // No time passes between the event and the check, so a scale that was animated towards 0 or
    // back would fail here. The text is hidden by scale alone, and the same node pointer serves
    // for both checks.
    EventManager::DoFireFreezeStateChangedEvent(true);
    EXPECT_EQ(level->LocalScale().x, 0);
    EventManager::DoFireFreezeStateChangedEvent(false);
    EXPECT_EQ(level->LocalScale().x, 1);
}

TEST_F(GameplayHud, AShowRightAfterAHideKeepsTheHudOpenAndListening) {
    eng::Node* hud = Driver::FindActive("GameplayHud");
    eng::Node* stars = hud->Find("Stars/Container");
    const float rest = stars->LocalPosition().x;
    EventManager::DoFireHideViewEvent(Views::GameplayHud);
    // Short enough to catch the HUD in mid-slide; further down it is still active 0.2 s after a
    // hide.
    d.Wait(0.1);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameplayHud));
    // Longer than a whole hide takes. If the interrupted one were still pending, it would have
    // switched the HUD off by now.
    d.Wait(1.0);
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_NEAR(stars->LocalPosition().x, rest, 0.5f);
    SetHeader("LEVEL 42", false, true);
    EXPECT_TRUE(Showing("LEVEL 42"));

    // A hide that runs its course: the counter slides out and the HUD stops listening.
    EventManager::DoFireHideViewEvent(Views::GameplayHud);
    d.Wait(0.2);
    EXPECT_TRUE(hud->ActiveSelf());  // still sliding out
    d.Wait(0.5);
    EXPECT_FALSE(hud->ActiveSelf());
    // The counter leaves to the left, 300 units from its resting place.
    EXPECT_NEAR(stars->LocalPosition().x, rest - 300, 0.5f);
    SetHeader("LEVEL 43", false, true);
    // Read through the HUD's own nodes, since it is inactive now. The text is still the one set
    // while it was open, so the later event wasn't heard.
    EXPECT_EQ(hud->Find("Header/Level/Text")->GetComponent<eng::Text>()->GetText(), "LEVEL 42");
}

// The stars' scene piece in the real game, counting into the HUD's counter.
TEST_F(GameplayHud, StarsFromTheScenePieceLandOnTheHudsCounter) {
    using Pellun::Casual::Quorrel::StarsController;
    eng::Node* piece = eng::Instantiate("prefabs/match/Stars.json");
    ASSERT_NE(piece, nullptr);
    auto* stars = piece->GetComponent<StarsController>();
    ASSERT_NE(stars, nullptr);
    // The order matters: the controller is initialised and the level's stars are loaded before any
    // are given, and the counter then starts from "0".
    stars->Initialize();
    stars->LoadLevelStars("Normal");
    EXPECT_TRUE(Showing("0"));
    EXPECT_EQ(stars->GiveStarsOnMerge({270, 480, 10}, true, false), 1);
    EXPECT_EQ(stars->GiveStarsOnPowerUpsBurst({200, 300, 10}, 4), 4);
    // The calls return their counts at once, but the counter is read only after the stars have had
    // time to land: 1 from the merge and 4 from the burst make 5.
    d.Wait(1.5);
    EXPECT_TRUE(Showing("5"));
    eng::Node* hud = Driver::FindActive("GameplayHud");
    EXPECT_EQ(hud->Find("Flights")->ChildCount(), 0u);  // every star is back in its pool
}

}  // namespace
