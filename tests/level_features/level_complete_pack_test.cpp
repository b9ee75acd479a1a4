// The props pack on the level-complete screen: the gift box fills from the previous level's share to this one's,
// a full pack waits to be opened before the buttons come, and claiming the unlock screen adds the pack's props.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "level_features/props_packs/props_pack_progress_view.h"
#include "level_features/props_packs/props_pack_unlock_view.h"
#include "match/packs/props_pack_controller.h"
#include "match/props/prop.h"
#include "tests/level_features/level_complete_fixture.h"

namespace test {
namespace {

using Pellun::Casual::Quorrel::PropsPackController;
using Pellun::Casual::Quorrel::PropsPackProgressView;
using Pellun::Casual::Quorrel::PropsPackUnlockView;
using Pellun::Casual::Quorrel::PropTemplate;
using Pellun::Casual::Quorrel::UnlockedPropView;
using PellunKit::Configurations::Configs;
using PellunKit::UIView::Views;

// Both paths start at the node of the level-complete view, where the fixture's Active, TextAt and
// Click look them up.
constexpr const char* kPercent = "Final/PackProgress/Anchor/Bubble/Text";
constexpr const char* kOpen = "Final/PackProgress/OpenPackButton";

class PackProgress : public LevelCompleteTest {
  protected:
    // The base set-up has to come first: it loads the configs that are changed here.
    void SetUp() override {
        LevelCompleteTest::SetUp();
        // Straight to the pack: these levels pay nothing here.
        Configs::GameConfigs->StarsMultiplierUnlockLevel = 1000;
        Configs::GameConfigs->BankUnlockLevel = 1000;
    }
    // Gives -1 when the view or its ring is missing, a fill no case expects, so the comparison
    // fails instead of the test crashing.
    float Ring() {
        auto* progress = Find<PropsPackProgressView>();
        eng::Node* ring = progress ? progress->GetNode().Find("Ring") : nullptr;
        return ring ? ring->GetComponent<eng::Image>()->fillAmount : -1;
    }
    // This overload hides the fixture's Open() without arguments, so the tests below must write
    // LevelCompleteTest::Open() to show the screen.
    bool Open(Views id) const {
        const auto& open = screens->ActiveViewIds();
        return std::find(open.begin(), open.end(), id) != open.end();
    }
    // Turns templates into plain numbers that EXPECT_EQ can compare in order and print. The file
    // names must begin with a number, or std::stoi throws.
    static std::vector<int> Ids(const std::vector<PropTemplate>& list) {
        std::vector<int> ids;
        for (const PropTemplate& t : list) ids.push_back(std::stoi(t.FileName()));
        return ids;
    }
};

TEST_F(PackProgress, TheBoxFillsFromThePreviousLevelsShareToThisOnes) {
    // The box starts at (level - 1 - start) / levels and ends one level further. With start 10,
    // levels 10 and level 15 that is 4/10, then 5/10: "40%" to "50%".
    struct Case {
        int start, levels, level;
        const char* from;
        float fromFill;
        const char* to;
        float toFill;
        bool full;
    };
    for (Case c :
         {Case{0, 12, 1, "00%", 0, "08%", 1 / 12.0f, false}, Case{0, 12, 5, "33%", 4 / 12.0f, "42%", 5 / 12.0f, false},
          Case{10, 10, 15, "40%", 0.4f, "50%", 0.5f, false}, Case{20, 10, 30, "90%", 0.9f, "100%", 1, true},
          Case{0, 12, 12, "92%", 11 / 12.0f, "100%", 1, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + " of " + std::to_string(c.levels) + " from " + std::to_string(c.start));
        game.pack.start = c.start;
        game.pack.levels = c.levels;
        game.level = c.level;
        LevelCompleteTest::Open();
        // A single frame shows the screen while the box still stands at the previous level's
        // share.
        Frames(1);
        EXPECT_EQ(TextAt(kPercent), c.from);
        EXPECT_NEAR(Ring(), c.fromFill, 1e-4);
        // The fill has to be finished by now; the longer run after the checks leaves time for the
        // buttons or the open button to appear.
        Run(0.7f);
        EXPECT_EQ(TextAt(kPercent), c.to);
        EXPECT_NEAR(Ring(), c.toFill, 1e-4);
        Run(1.5f);
        // A full pack turns the box into a button and keeps the way on hidden until it has been opened.
        EXPECT_EQ(Active(kOpen), c.full);
        EXPECT_EQ(Active("Final/NextButton"), !c.full);
        EXPECT_EQ(Active("Final/HomeButton"), !c.full);
        // Closing the screen lets the next case open it afresh and fill from its own starting
        // share.
        EventManager::DoFireHideAllViewsEvent();
        Frames(2);
    }
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(PackProgress, APercentageIsWholeWithAtLeastTwoDigits) {
    // Shares are rounded, not cut: 0.4167 gives "42%", and 0.995 already reads "100%" though the
    // pack is not full. A single digit gets a leading zero, as 0.053 does in "05%".
    struct Case {
        float share;
        const char* shown;
    };
    for (Case c : {Case{0, "00%"}, Case{0.053f, "05%"}, Case{0.4167f, "42%"}, Case{0.995f, "100%"}, Case{1, "100%"}})
        EXPECT_EQ(PropsPackProgressView::FormatPercentage(c.share), c.shown) << c.share;
}

TEST_F(PackProgress, WithEveryPackUnlockedTheBoxStaysAwayAndTheButtonsCome) {
    game.pack.unlocked = true;
    // Far past the fake pack's 12 levels, so a box that ignored the unlocked flag would have a
    // share to show.
    game.level = 40;
    LevelCompleteTest::Open();
    Run(1.5f);
    EXPECT_FALSE(Active("Final/PackProgress"));
    EXPECT_TRUE(Active("Final/NextButton"));
    EXPECT_TRUE(Active("Final/HomeButton"));
    Click("Final/NextButton");
    EXPECT_EQ(game.nextLevels, 1);
    ASSERT_FALSE(game.ads.empty());
    // The way on asks for an interstitial under its own placement, and the home button is checked
    // for a different one further down.
    EXPECT_EQ(game.ads.back().Placement, "inter_level_complete_continue");
    EXPECT_EQ(game.ads.back().AdType, Pellun::Casual::Ads::AdType::Interstitial);
    EXPECT_FALSE(Open(Views::LevelComplete));
}

int NoLives() { return 0; }
int g_outOfLives = 0;
// Counts the call and answers true, since the count is at least 1 after the increment.
bool OutOfLives(bool) { return ++g_outOfLives > 0; }

TEST_F(PackProgress, ContinueWithoutALifeOpensTheLivesPopupInsteadOfTheNextLevel) {
    game.pack.unlocked = true;
    EventManager::GetCurrentGameLives += PellunKit::Events::Bind(&NoLives);
    EventManager::HandleOutOfLives += PellunKit::Events::Bind(&OutOfLives);
    // The counter is a global that outlives a test, so a repeated run in the same process must
    // start from 0 again.
    g_outOfLives = 0;
    LevelCompleteTest::Open();
    Run(1.5f);
    Click("Final/NextButton");
    EXPECT_EQ(g_outOfLives, 1);
    EXPECT_EQ(game.nextLevels, 0);
    EXPECT_TRUE(Open(Views::LevelComplete)) << "the screen waits under the popup";
    // With no life left the click stops before the ad as well as before the next level.
    EXPECT_TRUE(game.ads.empty());
}

TEST_F(PackProgress, OpeningAFullPackAndClaimingItAddsItsPropsToTheGame) {
    // The pack pool itself answers for the pack in progress here.
    EventManager::OnGetCurrentPropPack -= PellunKit::Events::Bind(&game, &Game::CurrentPack);
    // Index 1 is the second pack, the one in progress once the counter nears its LevelsToUnlock.
    const auto& pack = Configs::ZandrillGameConfigs->PropsPacksData.at(1);
    // The counter stands one short while the pool initializes and takes in the win, and moves to
    // LevelsToUnlock before the screen opens. Raising it earlier would give the pool a different
    // starting level.
    game.level = pack.LevelsToUnlock - 1;
    auto* packs = eng::Node::Create("Packs")->AddComponent<PropsPackController>();
    packs->Initialize();
    // The win that fills the second pack.
    packs->UpdatePackUnlockProgress();
    game.level = pack.LevelsToUnlock;
    LevelCompleteTest::Open();
    Run(2);
    ASSERT_TRUE(Active(kOpen));
    EXPECT_EQ(TextAt(kPercent), "100%");
    Click(kOpen);
    // The unlock screen is not expected at once; this leaves time for the box to open.
    Run(1.2f);
    ASSERT_TRUE(Open(Views::PropsPackUnlocked));
    auto* unlock = Find<PropsPackUnlockView>();
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->ShownProps(), static_cast<int>(pack.PropsPrefabs.size()));
    Run(2);
    // Each cell turns the model of its prop.
    std::vector<UnlockedPropView*> cells = unlock->GetNode().GetComponentsInChildren<UnlockedPropView>();
    // An ASSERT, because the loop below indexes the pack's prefabs by cell number.
    ASSERT_EQ(cells.size(), pack.PropsPrefabs.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(pack.PropsPrefabs[i].FileName());
        // A fresh copy of the prefab at the same index supplies the expected model, so the order
        // of the cells is checked too. It is destroyed at the end of each pass to keep it out of
        // the scene.
        eng::Node* toy = eng::Instantiate(pack.PropsPrefabs[i].ResourceFilePath());
        ASSERT_TRUE(cells[i]->Renderer->model);
        EXPECT_EQ(cells[i]->Renderer->model, toy->GetComponent<eng::MeshRenderer>()->model);
        EXPECT_TRUE(cells[i]->GetNode().ActiveInHierarchy());
        eng::Node::Destroy(toy);
    }
    EXPECT_FALSE(Active("Final/NextButton"));

    // Taken before the claim, so that the final list can be checked as the old pool followed by
    // the new props.
    const std::vector<int> before = Ids(packs->AllProps());
    unlock->GetNode().Find("Container/ContinueButton")->GetComponent<eng::Button>()->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(Open(Views::PropsPackUnlocked));
    // A claim puts the props in the unlocked list first; NewPropsSpawned below is what has them
    // joined to the pool.
    EXPECT_EQ(Ids(packs->UnlockedProps()), Ids(pack.PropsPrefabs));
    // The next level deals them first and then keeps them in the pool.
    packs->NewPropsSpawned();
    std::vector<int> after = before;
    for (int id : Ids(pack.PropsPrefabs)) after.push_back(id);
    EXPECT_EQ(Ids(packs->AllProps()), after);
    // The way on comes back once the unlock screen has closed.
    Run(1.5f);
    EXPECT_TRUE(Active("Final/NextButton"));
    EXPECT_TRUE(Active("Final/HomeButton"));
    Click("Final/HomeButton");
    EXPECT_EQ(game.homes, 1);
    EXPECT_EQ(game.ads.back().Placement, "inter_level_complete_home");
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(PackProgress, TheSecondPackHoldsSixNewToysOfTheirOwnKinds) {
    // Collects the first pack's model paths, to check that the second pack reuses none and to
    // count the kinds taken.
    std::set<std::string> firstModels;
    for (const auto& ref : Configs::ZandrillGameConfigs->PropsPacksData.at(0).PropsPrefabs) {
        eng::Node* toy = eng::Instantiate(ref.ResourceFilePath());
        firstModels.insert(toy->GetComponent<eng::MeshRenderer>()->model->Path());
        eng::Node::Destroy(toy);
    }
    const auto& pack = Configs::ZandrillGameConfigs->PropsPacksData.at(1).PropsPrefabs;
    ASSERT_EQ(pack.size(), 6u);
    std::set<std::string> models;
    // Assumes kinds are numbered from 0 with one model each. If the first pack had 4 models, the
    // second pack's ids would have to run from 4 to 9, in pack order.
    int next = static_cast<int>(firstModels.size());
    for (const auto& ref : pack) {
        SCOPED_TRACE(ref.ResourceFilePath());
        eng::Node* toy = eng::Instantiate(ref.ResourceFilePath());
        auto* prop = toy->GetComponent<Pellun::Casual::Quorrel::SimpleProp>();
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->PropID(), next++);  // kinds go on from the first pack's
        auto* hull = toy->GetComponent<eng::HullCollider>();
        ASSERT_TRUE(hull && hull->model);
        EXPECT_GE(hull->model->HullPoints().size(), 8u);
        const std::string model = toy->GetComponent<eng::MeshRenderer>()->model->Path();
        EXPECT_FALSE(firstModels.count(model));
        models.insert(model);
        eng::Node::Destroy(toy);
    }
    // A set drops duplicates, so equal sizes mean that no two toys of the pack share a model.
    EXPECT_EQ(models.size(), pack.size());
}

}  // namespace
}  // namespace test
