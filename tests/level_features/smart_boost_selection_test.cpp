// The booster suggestions on the virtual clock: the freeze pulse near the end of a normal level's clock, the
// hint pulse after a long stretch without a merge, the timed hint at its period, the tutorial offers, and the
// checks stopping with every pause.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/boosters/level_boosters_state.h"
#include "engine/assets/assets.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/settings_database.h"
#include "level_features/boosters/gameplay/boost_helper.h"
#include "level_features/boosters/level_boost.h"
#include "level_features/boosters/smart_boost_selection.h"
#include "tests/engine/fixture.h"

namespace {

using Pellun::Casual::Quorrel::SmartBoostSelection;
using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;
using PellunKit::Events::GetBoostHelperEventData;

struct Runner : eng::Component {};

// The level as the suggestions see it: the clock's whole seconds, the tray's room for a hint, the timed hints.
struct Level : Pellun::Casual::Quorrel::IFreezeBoostHelper,
               Pellun::Casual::Quorrel::ICanGiveHintHandler,
               Pellun::Casual::Quorrel::ITimedHint {
    int remaining = 100;
    bool canHint = true;
    int timedHints = 0;
    int GetRemainingTime() override { return remaining; }
    bool CanGiveHint() override { return canHint; }
    void GiveTimedHint() override { ++timedHints; }
};

// Something that still holds the level when the clock is asked to run again.
struct Hold : Pellun::Casual::Quorrel::IClockHold {
    bool held = false;
    bool IsClockHeld() override { return held; }
};

struct Button : IBoostHelper {
    int pulses = 0;
    void AnimateIconForHint() override { ++pulses; }
};

struct Tutorials : IBoostTutorialTrigger {
    std::vector<LevelBoostType> shown;
    void ShowTutorial(LevelBoostType type, LevelBoostPlacement) override { shown.push_back(type); }
    void HideTutorial(LevelBoostType, LevelBoostPlacement) override {}
    bool IsTutorialCompleded(LevelBoostType) override { return false; }
};

// A kind as the hub answers it: unlocked or not; the count comes from the saved store.
struct Kind : ILevelBoost {
    bool unlocked = true;
    bool InUnlocked() override { return unlocked; }
    int UnlockLevel() override { return 7; }
    int Count() override { return 0; }
    LevelBoostPlacement Placement() override { return LevelBoostPlacement::InGame; }
    void ConsumeBoost() override {}
};

class SmartBoosts : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
        ASSERT_TRUE(Configs::Load(error)) << error;
        auto view = std::make_shared<ZandrillViewConfig>(*Configs::ZandrillViewConfigs);
        view->FreezeBoostTime = 10;
        view->HintBoostTimeSinceMerge = 20;
        view->TimedHintPeriod = 30;
        Configs::ZandrillViewConfigs = view;
        EventManager::ClearAllListeners();
        EventManager::OnGetHintBoostView += Bind(this, &SmartBoosts::HintView);
        EventManager::OnGetFreezeBoostView += Bind(this, &SmartBoosts::FreezeView);
        EventManager::GetLevelBoost += Bind(this, &SmartBoosts::GetKind);
        runner = eng::Node::Create("Match")->AddComponent<Runner>();
        suggestions = std::make_unique<SmartBoostSelection>(runner, &level, &tutorials, &level, &level);
        SettingsDatabase::SetHint(true);
    }
    void TearDown() override {
        suggestions.reset();
        EventManager::ClearAllListeners();
        EngineTest::TearDown();
    }
    GetBoostHelperEventData HintView() { return GetBoostHelperEventData(&hint); }
    GetBoostHelperEventData FreezeView() { return GetBoostHelperEventData(&freeze); }
    LevelBoostEventData GetKind(LevelBoostType type) {
        return LevelBoostEventData{type == LevelBoostType::Freeze ? &freezeKind : &hintKind};
    }
    static float Now() { return static_cast<float>(eng::Time::Elapsed()); }
    // Counts the clock down with the game's time, one second per second.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            Run(0.1f);
            if (i % 10 == 9 && level.remaining > 0) --level.remaining;
        }
    }

    Level level;
    Button hint, freeze;
    Tutorials tutorials;
    Kind hintKind, freezeKind;
    Runner* runner = nullptr;
    std::unique_ptr<SmartBoostSelection> suggestions;
};

TEST_F(SmartBoosts, EachSuggestionComesWhenItsConditionHoldsAndOnlyThen) {
    struct Case {
        const char* name;
        LevelType type;
        int remaining;     // clock seconds left at the start
        bool canHint;      // the tray can take a hint
        bool hintSetting;  // the player's timed-hint switch
        float seconds;     // played without a merge
        int freezePulses, hintPulses, timedHints;
    };
    const Case cases[] = {
        // 10 s left is not yet under 10; 9 s left is, and the freeze pulses every second from then on.
        {"clock reaching the freeze time", LevelType::Normal, 11, false, false, 4.5f, 2, 0, 0},
        {"freeze near the end beats the hint", LevelType::Normal, 9, true, false, 25.5f, 25, 0, 0},
        {"no freeze pulse on a daily challenge", LevelType::DailyChallenge, 5, false, true, 40.5f, 0, 0, 0},
        {"the hint from 20 s without a merge on", LevelType::Normal, 100, true, false, 23.5f, 0, 4, 0},
        {"no hint pulse when the tray cannot take one", LevelType::Normal, 100, false, false, 25.5f, 0, 0, 0},
        {"hint pulse also on a daily challenge", LevelType::DailyChallenge, 100, true, false, 21.5f, 0, 2, 0},
        {"timed hint after its period", LevelType::Normal, 100, false, true, 30.5f, 0, 0, 1},
        {"no timed hint with the switch off", LevelType::Normal, 100, false, false, 30.5f, 0, 0, 0},
        {"no timed hint on a daily challenge", LevelType::DailyChallenge, 100, false, true, 30.5f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsDatabase::SetHint(c.hintSetting);
        level = Level{};
        level.remaining = c.remaining;
        level.canHint = c.canHint;
        hint.pulses = freeze.pulses = 0;
        suggestions->OnLevelTypeChange(c.type);
        // The checks come at whole seconds from the start; the times they measure are set half a second
        // earlier, so that no check falls on a limit.
        suggestions->SetTimeOfLastTimedHint(Now() - 0.5f);
        suggestions->StartBoostHelper();
        suggestions->timeOfLastMerge -= 0.5f;
        Play(c.seconds);
        suggestions->StopBoostHelper();
        EXPECT_EQ(freeze.pulses, c.freezePulses);
        EXPECT_EQ(hint.pulses, c.hintPulses);
        EXPECT_EQ(level.timedHints, c.timedHints);
    }
}

TEST_F(SmartBoosts, AMergeOrARestartCountsTheStretchWithoutAMergeAgain) {
    suggestions->StartBoostHelper();
    Play(15.5f);
    suggestions->PropsMerged();
    Play(15);
    EXPECT_EQ(hint.pulses, 0) << "at most 14.5 s since the merge";
    suggestions->StartBoostHelper();
    suggestions->timeOfLastMerge -= 0.5f;
    Play(19);
    EXPECT_EQ(hint.pulses, 0) << "at most 19.5 s since the restart";
    Play(1);
    EXPECT_EQ(hint.pulses, 1);
}

TEST_F(SmartBoosts, EveryPauseStopsTheChecksAndTheClockResumingStartsThemAgain) {
    level.remaining = 5;
    suggestions->StartBoostHelper();
    Play(2.5f);
    ASSERT_EQ(freeze.pulses, 2);
    EventManager::DoFirePauseClockEvent();
    EXPECT_FALSE(suggestions->IsRunning());
    Run(5);
    EXPECT_EQ(freeze.pulses, 2);
    EventManager::DoFireResumeClockEvent();
    Run(1.5f);
    EXPECT_EQ(freeze.pulses, 3);
    suggestions->StopBoostHelper();
    Run(3);
    EXPECT_EQ(freeze.pulses, 3);

    // A resume while the level is still held (an offer open under a closed screen) starts nothing yet.
    Hold hold;
    suggestions->SetClockHold(&hold);
    hold.held = true;
    EventManager::DoFireResumeClockEvent();
    EXPECT_FALSE(suggestions->IsRunning());
    Run(3);
    EXPECT_EQ(freeze.pulses, 3);
    hold.held = false;
    EventManager::DoFireResumeClockEvent();
    Run(1.5f);
    EXPECT_EQ(freeze.pulses, 4);
    suggestions->SetClockHold(nullptr);
}

TEST_F(SmartBoosts, ATutorialIsOfferedOnlyForAnUnlockedKindWithStock) {
    level.remaining = 5;
    freezeKind.unlocked = false;
    suggestions->StartBoostHelper();
    Play(1.5f);
    EXPECT_EQ(freeze.pulses, 1) << "a locked kind still pulses";
    EXPECT_TRUE(tutorials.shown.empty());
    freezeKind.unlocked = true;
    Play(1);
    ASSERT_EQ(tutorials.shown.size(), 1u) << "the default stock counts";
    EXPECT_EQ(tutorials.shown[0], LevelBoostType::Freeze);
    Pellun::Casual::Quorrel::LevelBoostersState::SetLevelBoosterCount(LevelBoostType::Freeze, 0);
    Play(1);
    EXPECT_EQ(tutorials.shown.size(), 1u) << "none in stock";
}

TEST_F(SmartBoosts, WithoutTutorialsOrButtonsTheChecksGoOn) {
    suggestions = std::make_unique<SmartBoostSelection>(runner, &level, nullptr, &level, &level);
    EventManager::ClearAllListeners();
    level.remaining = 5;
    suggestions->StartBoostHelper();
    Play(3.5f);
    EXPECT_TRUE(suggestions->IsRunning());
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
