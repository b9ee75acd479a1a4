/*
 * Runs the pack controller against a small made-up configuration and checks which toys it puts
 * into the pool and what progress it saves. Start plays the part of a game launch: it sets the
 * level, replaces the controller and initializes it on the same saved keys, so a test can seed
 * progress before it and read the outcome after it. From there the tests drive a pack by winning,
 * claiming and dealing, or fire the hub's unlock check by hand. Pools are compared as lists of
 * kinds, and order counts.
 */
#include <any>

#include "kit/data/database_manager.h"
#include "match/packs/props_pack_controller.h"
#include "tests/match/props_fixture.h"

namespace test {
namespace {

using Pellun::Casual::Quorrel::PropsPackController;
using PellunKit::Database::DatabaseManager;

// The hub reads the level through this global, so a test can move on to another level without a
// new controller. It keeps its value from test to test; Start sets it.
int gLevel = 0;
int CurrentLevel() { return gLevel; }

class PropsPackTest : public PropsTest {
  protected:
    void SetUp() override {
        PropsTest::SetUp();
        auto& config = *PellunKit::Configurations::Configs::ZandrillGameConfigs;
        // Six packs; pack k holds kinds 10k and 10k + 1, listed in reverse so that the pool's order is visible.
        const int levels[] = {5, 12, 20, 30, 45, 60};
        // The shipped number of packs is replaced by six, so the expected pools do not depend on
        // it. The levels are counts per pack, not absolute levels: their running sums are 5, 17,
        // 37, 67, 112 and 172.
        config.PropsPacksData.resize(6);
        for (size_t k = 0; k < config.PropsPacksData.size(); ++k) {
            config.PropsPacksData[k].LevelsToUnlock = levels[k];
            config.PropsPacksData[k].PropsPrefabs = Toys({static_cast<int>(10 * k + 1), static_cast<int>(10 * k)});
        }
        config.HiddenPropsPackData.resize(2);
        config.HiddenPropsPackData[0].StartLevel = 0;
        // The unlock level is inclusive: kind 100 is absent at level index 0 and in the pool at 1.
        config.HiddenPropsPackData[0].UnlockLevel = 1;
        config.HiddenPropsPackData[0].PropsPrefabs = Toys({100});
        config.HiddenPropsPackData[1].StartLevel = 1;
        config.HiddenPropsPackData[1].UnlockLevel = 50;
        config.HiddenPropsPackData[1].PropsPrefabs = Toys({101});
        EventManager::OnGetCurrentLevel += PellunKit::Events::Bind(&CurrentLevel);
        // The listener holds a pointer to this fixture; TearDown clears all listeners before the
        // fixture is gone.
        EventManager::OnShowView += PellunKit::Events::Bind(this, &PropsPackTest::Shown);
    }
    void Shown(UIViewDataModel data) { shown.push_back(data.ViewId); }
    PropsPackController* Start(int level) {
        // The level must be set before Initialize, which places the player by it.
        gLevel = level;
        if (packs) eng::Node::Destroy(&packs->GetNode());
        packs = eng::Node::Create("Packs")->AddComponent<PropsPackController>();
        packs->Initialize();
        return packs;
    }
    static std::vector<int> Ids(const std::vector<PropTemplate>& list) {
        std::vector<int> ids;
        for (const PropTemplate& t : list) ids.push_back(std::stoi(t.FileName()));
        // stoi stops at the first character that is no digit, so "21-toy" gives 21.
        return ids;
    }
    PropsPackController* packs = nullptr;
    std::vector<PellunKit::UIView::Views> shown;
};

TEST_F(PropsPackTest, ThePoolAtAStartHoldsTheUnlockedPacksAndTheHiddenOnesDue) {
    struct Case {
        const char* name;
        int level, savedIndex;
        std::vector<int> pool;
        int index, startLevel;  // the saved progress afterwards
    };
    // A saved index of n puts packs 0 to n - 1 into the pool. At level 20 the sums 5 and 17 are
    // reached but 37 is not, which gives index 2 and start level 17; at 135 the sum 112 is reached
    // but 172 is not, which gives index 5. Index 19 is beyond the six packs here, so the pool
    // simply holds them all.
    const Case cases[] = {
        {"a new player", 0, 1, {0, 1}, 1, 0},
        {"a new player one level on, with the first hidden pack", 1, 1, {0, 1, 100}, 1, 0},
        {"an early player is placed by the packs' level counts", 20, 1, {0, 1, 10, 11, 100}, 2, 17},
        {"a late player whose place the counts reach",
         135,
         1,
         {0, 1, 10, 11, 20, 21, 30, 31, 40, 41, 100, 101},
         5,
         112},
        {"a veteran goes to the nineteenth pack from here",
         136,
         1,
         {0, 1, 10, 11, 20, 21, 30, 31, 40, 41, 50, 51, 100, 101},
         19,
         136},
        {"a saved index is kept", 20, 3, {0, 1, 10, 11, 20, 21, 100}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DatabaseManager::SetInt("LastUnlockedPackIndex", c.savedIndex);
        // The save outlives each case, so both keys are set anew. With the start level removed,
        // the 0 expected in the last case shows that a saved index of 3 is not placed again.
        DatabaseManager::RemoveKey("LastPackUnlockStartLevel");
        Start(c.level);
        EXPECT_EQ(Ids(packs->AllProps()), c.pool);
        EXPECT_EQ(DatabaseManager::GetInt("LastUnlockedPackIndex", 1), c.index);
        EXPECT_EQ(DatabaseManager::GetInt("LastPackUnlockStartLevel", 0), c.startLevel);
    }
}

TEST_F(PropsPackTest, ADamagedEntryOfTheOwnedPremiumPropsIsDroppedAndTheRestKept) {
    auto& config = *PellunKit::Configurations::Configs::ZandrillGameConfigs;
    config.RvPurchaseProps.SpecialProps = Toys({200, 201, 202});
    // The saved entries are positions in the configured list, not kinds: 0 is kind 200 and 2 is
    // kind 202.
    DatabaseManager::SetString("RvPropsUnlocked", "0,x,2");
    Start(3);
    EXPECT_EQ(Ids(packs->GetPurchasedByRvProps()), (std::vector<int>{200, 202}));
}

TEST_F(PropsPackTest, APackIsWonClaimedAndDealt) {
    auto& config = *PellunKit::Configurations::Configs::ZandrillGameConfigs;
    config.PropsPacksData[2].LevelsToUnlock = 10;
    DatabaseManager::SetInt("LastUnlockedPackIndex", 2);
    DatabaseManager::SetInt("LastPackUnlockStartLevel", 20);
    Start(29);
    // Nine of the ten levels since start level 20 are done: (29 - 20) / 10.
    EXPECT_FLOAT_EQ(packs->CurrentPack()->CalculateProgress(29), 0.9f);
    EXPECT_EQ(EventManager::DoFireGetCurrentPropPackEvent().CurrentPropsPack, packs->CurrentPack());

    // Winning level index 29 fills the pack; the progress view still shows it until it is claimed.
    packs->UpdatePackUnlockProgress();
    // The win saves progress at once, before any claim: the index goes up by one and the next pack
    // counts from level 29 + 1.
    EXPECT_EQ(DatabaseManager::GetInt("LastUnlockedPackIndex", 1), 3);
    EXPECT_EQ(DatabaseManager::GetInt("LastPackUnlockStartLevel", 0), 30);
    EXPECT_FALSE(packs->CurrentPack()->IsPackUnlocked(30));
    EXPECT_TRUE(packs->CurrentPack()->IsPackUnlocked(31));

    // The gift box at level index 30 opens the unlock screen a second later, once.
    gLevel = 30;
    EventManager::DoFireCheckForPackUnlockEvent();
    EventManager::DoFireCheckForPackUnlockEvent();
    // The check only schedules the screen. The list compared below would hold two entries if the
    // second check had scheduled another.
    EXPECT_TRUE(shown.empty());
    Run(1.2f);
    EXPECT_EQ(shown, (std::vector{PellunKit::UIView::Views::PropsPackUnlocked}));

    // Claimed, the pack waits for the next level, which then puts it into the pool.
    packs->NewPackUnlocked();
    // Claimed props keep the configuration's order, 21 before 20. The current pack is now the next
    // one, whose count starts at 30, hence progress 0.
    EXPECT_EQ(Ids(packs->UnlockedProps()), (std::vector<int>{21, 20}));
    EXPECT_FLOAT_EQ(packs->CurrentPack()->CalculateProgress(30), 0);
    packs->NewPropsSpawned();
    EXPECT_TRUE(packs->UnlockedProps().empty());
    // Dealing appends the new kinds behind the hidden 100 without sorting; only a start sorts them
    // in.
    EXPECT_EQ(Ids(packs->AllProps()), (std::vector<int>{0, 1, 10, 11, 100, 21, 20}));

    // At the next start the claimed pack is part of the sorted pool.
    Start(30);
    EXPECT_EQ(Ids(packs->AllProps()), (std::vector<int>{0, 1, 10, 11, 20, 21, 100}));
}

TEST_F(PropsPackTest, WithEveryPackUnlockedWinningChangesNothingUntilPacksAreAdded) {
    auto& config = *PellunKit::Configurations::Configs::ZandrillGameConfigs;
    int count = static_cast<int>(config.PropsPacksData.size());
    DatabaseManager::SetInt("LastUnlockedPackIndex", count);
    DatabaseManager::SetBool("AllPropsPackUnlocked", true);
    Start(400);
    // Index 6 is one past the last of six packs, yet CurrentPack must still answer with a pack.
    EXPECT_TRUE(packs->CurrentPack()->IsUnlocked());
    packs->UpdatePackUnlockProgress();
    EXPECT_EQ(DatabaseManager::GetInt("LastUnlockedPackIndex", 1), count);

    config.PropsPacksData.push_back(config.PropsPacksData.back());
    Start(410);
    // The default of true makes the check fail if the key is missing, so false must really be
    // saved. The added pack counts from the level of this start, 410, and not from the old sums.
    EXPECT_FALSE(DatabaseManager::GetBool("AllPropsPackUnlocked", true));
    EXPECT_EQ(DatabaseManager::GetInt("LastPackUnlockStartLevel", 0), 410);
    EXPECT_FALSE(packs->CurrentPack()->IsUnlocked());
}

TEST_F(PropsPackTest, HiddenPacksJoinByThemselvesOnce) {
    Start(10);
    ASSERT_NE(packs->CurrentHiddenPack(), nullptr);
    // The hidden pack runs from level 1 to 50, so level 10 is 10 - 1 of 50 - 1 levels.
    EXPECT_FLOAT_EQ(packs->CurrentHiddenPack()->CalculateProgress(10), 9.0f / 49.0f);
    gLevel = 50;
    EventManager::DoFireCheckForPackUnlockEvent();
    // No claim or deal is needed here: the check itself adds the kind to the pool.
    EXPECT_EQ(Ids(packs->AllProps()).back(), 101);
    EXPECT_EQ(packs->CurrentHiddenPack(), nullptr);
    size_t size = packs->AllProps().size();
    gLevel = 51;
    EventManager::DoFireCheckForPackUnlockEvent();
    EXPECT_EQ(packs->AllProps().size(), size);
}

TEST_F(PropsPackTest, ThemedLevelsTakeTheirOwnPack) {
    auto& config = *PellunKit::Configurations::Configs::ZandrillGameConfigs;
    // Entry 1 has to be the egg theme in the shipped configuration. The fixture emptied the toys
    // of all themes, so fish has none, and the list comes back in its configured order.
    config.SpecialPropsPacksData[1].SpecialProps = Toys({61, 60});
    Pellun::Casual::Quorrel::SpecialPackController special;
    EXPECT_EQ(Ids(special.GetSpecialProps(::PropType::Egg)), (std::vector<int>{61, 60}));
    EXPECT_TRUE(special.GetSpecialProps(::PropType::Fish).empty());
}

}  // namespace
}  // namespace test
