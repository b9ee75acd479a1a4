// The collection events' owner on damaged tables: empty tables, rows without steps and dates that do not exist this
// year are passed over with a warning, and what is left runs as usual; with nothing left, nothing shows or pays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "meta/live_ops/mini_live_ops_controller.h"
#include "tests/engine/scoped_zone.h"
#include "tests/kit/kit_fixture.h"

namespace {

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;

// Hands event rows to a MiniLiveOpsController through EventManager, then checks which it rejects
// with a warning, which event it settles on and what it asks of the screens. Rows are added before
// Initialize(), which chooses the current event from them. The clock and the time zone are fixed,
// so weekly and dated rows fall on the same days on every machine.
struct Runner : eng::Component {};

// What the owner asks of the screens.
struct Heard {
    std::vector<std::string> screens;
    std::vector<bool> playButton;
    void Show(UIViewDataModel m) { screens.push_back(eng::EnumName(m.ViewId)); }
    void Play(bool on) { playButton.push_back(on); }
};

// Every row lasts a week here, so whether it runs depends on its start day and its steps.
MiniLiveOpsEventModel Row(std::string startDay, MiniLiveOpsEvent theme, std::vector<MiniLiveOpsSubEventModel> steps) {
    return MiniLiveOpsEventModel{std::move(startDay), 7 * 86400, theme, std::move(steps)};
}

class LiveOpsControllerTest : public test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        // 2027 is not a leap year, so a "2-29" row has no date, and this week's Sunday is 28
        // February.
        eng::Clock::UseVirtual(eng::DateTime::FromParts(2027, 3, 1, 10, 0, 0, eng::DateKind::Utc));  // a Monday
        Configs::GameConfigs = std::make_shared<GameConfig>();
        Configs::GameConfigs->LiveOpsUnlockLevel = 1;
        Configs::GameConfigs->MiniLiveOpsData = {{MiniLiveOpsEvent::Crown, "CROWN QUEST", {}, {}, {}}};
        EventManager::OnShowView += Bind(&heard, &Heard::Show);
        EventManager::OnSetPlayButtonStatus += Bind(&heard, &Heard::Play);
        // Counts warnings instead of comparing their text. The sink captures this, so TearDown has
        // to remove it before the fixture is destroyed.
        eng::log::SetSink([this](eng::LogLevel level, const std::string&) {
            if (level == eng::LogLevel::Warning) ++warnings;
        });
        runner = eng::Node::Create("Runner")->AddComponent<Runner>();
        // Built but not initialized, which leaves a test free to add its rows first.
        liveOps = std::make_unique<MiniLiveOpsController>(*runner);
    }
    void TearDown() override {
        liveOps.reset();
        eng::log::SetSink(nullptr);
        KitTest::TearDown();
    }
    // Declared first and so destroyed last: the zone holds for the controller's whole life.
    test::ScopedZone zone{"UTC0"};
    Heard heard;
    int warnings = 0;
    Runner* runner = nullptr;
    std::unique_ptr<MiniLiveOpsController> liveOps;
};

TEST_F(LiveOpsControllerTest, WithNoRowsNothingShowsCountsDownOrPays) {
    liveOps->Initialize();
    liveOps->LoadMiniLiveOps();
    Run(2);
    EXPECT_GT(warnings, 0);
    EXPECT_FALSE(liveOps->CurrentEvent().has_value());
    EXPECT_FALSE(EventManager::DoFireCanShowLiveOpsViewEvent());
    // Collecting with no event running must be harmless: it completes nothing and logs no error.
    EventManager::DoFireMiniLiveOpsItemCollectedEvent();
    EXPECT_FALSE(EventManager::DoFireIsMiniLiveOpsEventCompleteEvent());
    const MiniLiveOpsPropCollectionModel data = EventManager::DoFireGetMiniLiveOpsPropsDataEvent();
    ASSERT_NE(data.EventData, nullptr) << "an empty record, not none";
    EXPECT_EQ(data.ToCollect, 0);
    EventManager::DoFireLiveOpsEventClaimEvent(2);
    EXPECT_TRUE(heard.screens.empty());
    EXPECT_EQ(heard.playButton, std::vector<bool>{true}) << "a claim with nothing to pay leaves the play button on";
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(LiveOpsControllerTest, ARowWithoutStepsAndADateMissingThisYearAreLeftOutAndTheRestRuns) {
    EventManager::DoFireAddMiniLiveOpsData(Row("0", MiniLiveOpsEvent::Candy, {}));
    EventManager::DoFireAddMiniLiveOpsData(Row("0", MiniLiveOpsEvent::Crown, {{4, 5, 30}}));
    // A week from 28 February would cover today, so this row is a real candidate and is out just
    // for its missing steps.
    EventManager::DoFireAddSpecialMiniLiveOpsData(Row("2-28", MiniLiveOpsEvent::Gem, {}));
    EventManager::DoFireAddSpecialMiniLiveOpsData(Row("2-29", MiniLiveOpsEvent::Valentine, {{4, 5, 30}}));
    // The two rows without steps are the ones warned about so far. The 29 February row has a step
    // and is passed over when dates are worked out.
    EXPECT_EQ(warnings, 2);
    liveOps->Initialize();
    ASSERT_TRUE(liveOps->CurrentEvent().has_value());
    EXPECT_EQ(liveOps->CurrentEvent()->EventId, MiniLiveOpsEvent::Crown) << "no 29 February in 2027";
    EXPECT_EQ(EventManager::DoFireGetMiniLiveOpsEventPropIdEvent(), 0);
    EXPECT_TRUE(EventManager::DoFireCanShowLiveOpsViewEvent());
    // Sunday 28 February plus seven days is midnight at the start of 7 March.
    EXPECT_EQ(liveOps->GetEventEndTime(), eng::DateTime::FromParts(2027, 3, 7, 0, 0, 0, eng::DateKind::Local));
    EXPECT_EQ(EventManager::DoFireGetMiniLiveOpsPropsDataEvent().EventData->EventName, "CROWN QUEST");
    // A step index saved beyond the row's steps starts the event over.
    EventManager::DoFireMiniLiveOpsItemCollectedEvent();
    // The row has one step, so 0 is the sole valid index and 3 lies beyond it.
    PellunKit::Database::DatabaseManager::SetInt("MiniLiveOpsSubEventId", 3);
    // The old controller goes before its successor is built, so two never listen at the same time.
    liveOps.reset();
    liveOps = std::make_unique<MiniLiveOpsController>(*runner);
    EventManager::DoFireAddMiniLiveOpsData(Row("0", MiniLiveOpsEvent::Crown, {{4, 5, 30}}));
    liveOps->Initialize();
    EXPECT_EQ(liveOps->CurrentStep(), 0);
    // The item collected above is forgotten with the bad index. The default of -1 shows that a 0
    // is really in the save.
    EXPECT_EQ(PellunKit::Database::DatabaseManager::GetInt("MiniLiveOpsProgress", -1), 0);
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
