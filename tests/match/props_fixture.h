#pragma once
// A ball game's props on a headless engine: the shipped configuration, a saved-state store, small toy templates
// written into the test's content folder, and small stand-ins for the tray, the level-end flow and the pool.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/data/meta_level_records.h"
#include "kit/events/event_manager.h"
#include "match/match_types.h"
#include "match/packs/special_pack_controller.h"
#include "match/props/prop.h"
#include "match/props/props_controller.h"
#include "tests/engine/fixture.h"

namespace test {

using Pellun::Casual::Quorrel::Prop;
using Pellun::Casual::Quorrel::PropsController;
using Pellun::Casual::Quorrel::PropTemplate;

// The tray: a row of at most `slots` props where three alike merge at once; its saved row is what a restore
// gets back.
struct FakeTray : Pellun::Casual::Quorrel::IPropInTrayHandler, Pellun::Casual::Quorrel::ISmartPropTray {
    std::vector<Prop*> row;
    std::vector<int> saved;
    size_t slots = 7;
    bool merges = true;

    bool MovePropToTray(Prop* prop) override {
        if (row.size() >= slots) return false;
        row.push_back(prop);
        prop->PropMovedToTray();
        // Three alike merge at once.
        int kind = prop->PropID();
        if (merges && GetPropCountInTray(kind) == 3) {
            std::erase_if(row, [kind](Prop* p) {
                if (p->PropID() != kind) return false;
                p->HideProp();
                return true;
            });
        }
        return true;
    }
    bool IsTrayEmpty() override { return row.empty(); }
    bool CanGiveHint() override { return true; }
    bool TrayHasSpaceToAutoAdd() override { return row.size() < slots; }
    int FreeSlots() override { return static_cast<int>(slots) - static_cast<int>(row.size()); }
    int GetItemIDForHint() override { return row.empty() ? -1 : row.front()->PropID(); }
    std::vector<int> LoadPropsFromTray() override { return saved; }
    std::vector<int> GetPropsFromTray() override {
        std::vector<int> ids;
        for (Prop* p : row) ids.push_back(p->PropID());
        return ids;
    }
    int GetPropCountInTray(int kind) override {
        return static_cast<int>(std::count_if(row.begin(), row.end(), [kind](Prop* p) { return p->PropID() == kind; }));
    }
    // Takes `prop` out of the row (as a revive that clears the tray does).
    void Remove(Prop* prop) { std::erase(row, prop); }
};

struct FakeFlow : Pellun::Casual::Quorrel::IAllPropsMatchedHandler {
    int matched = 0;
    void AllPropsMatched() override { ++matched; }
};

// The pool as the props controller sees it, with lists a test sets.
struct FakePool : Pellun::Casual::Quorrel::IUnlockedPack {
    std::vector<PropTemplate> all, unlocked, purchased, last;
    int spawned = 0;
    IPropsPack* CurrentPack() override { return nullptr; }
    const std::vector<PropTemplate>& AllProps() override { return all; }
    const std::vector<PropTemplate>& UnlockedProps() override { return unlocked; }
    std::vector<PropTemplate> GetPurchasedByRvProps() override { return purchased; }
    std::vector<PropTemplate> GetLastPurchasedProps() override { return last; }
    void NewPackUnlocked() override {}
    void NewPropsSpawned() override {
        ++spawned;
        all.insert(all.end(), unlocked.begin(), unlocked.end());
        unlocked.clear();
        last.clear();
    }
};

// The booster suggestions: the times of the last hint or merge they were told.
struct FakeHints : Pellun::Casual::Quorrel::ISmartBoostTimedHint {
    int told = 0;
    void SetTimeOfLastTimedHint(float) override { ++told; }
};

// The gameplay tutorial, inactive unless a test turns it on.
struct FakeTutorial : Pellun::Casual::Quorrel::ITutorialPropHandler {
    bool active = false;
    std::vector<PropTemplate> props;
    int selected = 0, spawned = 0, merged = 0, completed = 0;
    bool IsTutorialActive() override { return active; }
    void PropSelected() override { ++selected; }
    void PropsSpawningComplete() override { ++spawned; }
    void PropsMerged() override { ++merged; }
    void CompleteTutorial() override { ++completed; }
    std::vector<PropTemplate> GetTutorialProps() override { return props; }
};

class PropsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Pellun::Casual::Quorrel::RegisterMatchTypes();
        auto shipped = std::filesystem::canonical("/proc/self/exe").parent_path() / "content" / "Assets";
        std::filesystem::copy(shipped, _content / "Assets", std::filesystem::copy_options::recursive);
        std::string error;
        ASSERT_TRUE(PellunKit::Configurations::Configs::Load(error)) << error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        // Only the toys a test writes exist here: the configuration names no others.
        auto& config = *PellunKit::Configurations::Configs::ZandrillGameConfigs;
        for (auto& pack : config.PropsPacksData) pack.PropsPrefabs.clear();
        config.HiddenPropsPackData.clear();
        for (auto& pack : config.SpecialPropsPacksData) pack.SpecialProps.clear();
        config.RvPurchaseProps.SpecialProps.clear();
        config.TutorialProps.clear();
        config.GiftPropsTemplates.clear();
    }
    void TearDown() override {
        EventManager::ClearAllListeners();
        PellunKit::Configurations::Configs::Clear();
        EngineTest::TearDown();
    }

    // A toy template "props/<id>-toy" whose copies carry PropId `id`.
    PropTemplate Toy(int id) {
        std::string path = "props/" + std::to_string(id) + "-toy";
        WriteContent(path + ".json", "{\"name\": \"Toy" + std::to_string(id) +
                                         "\", \"components\": [{\"type\": \"SimpleProp\", "
                                         "\"_PropId\": " +
                                         std::to_string(id) + "}]}");
        PropTemplate t;
        t.resourceFilePath = path;
        t.fileName = std::to_string(id) + "-toy";
        return t;
    }
    std::vector<PropTemplate> Toys(std::vector<int> ids) {
        std::vector<PropTemplate> out;
        for (int id : ids) out.push_back(Toy(id));
        return out;
    }

    // A props controller in its own node, its container beside it.
    PropsController* MakeController() {
        eng::Node* root = eng::Node::Create("Props");
        eng::Node* container = eng::Node::Create("Container", root);
        auto* refs = root->AddComponent<Pellun::Casual::Quorrel::PropsRefs>();
        refs->PropsContainer = eng::Handle<eng::Node>(container);
        auto* props = root->AddComponent<PropsController>();
        props->_propsRefs = eng::Handle<Pellun::Casual::Quorrel::PropsRefs>(refs);
        props->Initialize(&tray, &flow, &pool, &special, &tutorial, &hints);
        return props;
    }
    // The game closes and starts again: the controller goes, the saved state stays, the tray is as saved.
    PropsController* Relaunch(PropsController* props) {
        tray.saved = tray.GetPropsFromTray();
        tray.row.clear();
        eng::Node::Destroy(props->GetNode().Root());
        Frames(1);
        return MakeController();
    }
    void Load(PropsController* props, int kinds, ::LevelType type = ::LevelType::Normal,
              ::PropType theme = ::PropType::Simple, float proximity = 1) {
        ZandrillRecord level(3, false, ::GameType{"Zandrill"}, type);
        level.SetObjectsCount(kinds);
        level.SetPropType(theme);
        props->LoadNewProps(level, proximity, false);
        Run(1.5f);
    }
    // Props of kind `id` in the tray now.
    int InTray(int id) { return tray.GetPropCountInTray(id); }
    // The first prop of kind `id` still in the ball.
    Prop* InBall(PropsController* props, int id) {
        for (Prop* p : props->AllProps())
            if (p->PropID() == id && p->GetNode().ActiveInHierarchy() &&
                std::find(tray.row.begin(), tray.row.end(), p) == tray.row.end())
                return p;
        return nullptr;
    }
    // Picks every prop of kind `id` left in the ball (a bounded loop, so a refused pick cannot hang the test).
    void PickAll(PropsController* props, int id) {
        for (int i = 0; i < 12; ++i)
            if (Prop* p = InBall(props, id)) p->ItemSelected();
    }
    // The saved kinds of a normal level.
    std::vector<int> Saved(const std::string& key) { return state.GetPropsData(key + "Normal"); }
    bool HasSaved(const std::string& key) { return state.HasPropsData(key + "Normal"); }

    // Checks the bookkeeping invariant: a kind is listed exactly while it has props in the ball, the saved
    // list is the listed kinds, and every kind adds up to a full set or nothing over ball and tray.
    void ExpectBookkeeping(PropsController* props, const std::vector<int>& kinds) {
        EXPECT_EQ(props->RemainingPropsIds(), Saved("RemainingPropsKey"));
        for (int id : kinds) {
            SCOPED_TRACE("kind " + std::to_string(id));
            bool listed = std::find(props->RemainingPropsIds().begin(), props->RemainingPropsIds().end(), id) !=
                          props->RemainingPropsIds().end();
            EXPECT_EQ(listed, props->PropsInBall(id) > 0);
            int total = props->PropsInBall(id) + InTray(id);
            EXPECT_TRUE(total == 3 || total == 0) << total;
        }
    }

    FakeTray tray;
    FakeFlow flow;
    FakePool pool;
    Pellun::Casual::Quorrel::SpecialPackController special;
    FakeTutorial tutorial;
    FakeHints hints;
    Pellun::Casual::Quorrel::PropsState state;
};

}  // namespace test
