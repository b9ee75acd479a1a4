#include <set>

#include "engine/fx/particle_system.h"
#include "kit/data/database_manager.h"
#include "match/props/prop_trail.h"
#include "tests/match/props_fixture.h"

namespace test {
namespace {

using ::LevelType;
using ::PropType;

// The kinds of the level, each with how many copies it has.
std::map<int, int> Copies(PropsController* props) {
    std::map<int, int> copies;
    for (Prop* p : props->AllProps()) ++copies[p->PropID()];
    return copies;
}

TEST_F(PropsTest, ALevelIsDealtItsKindsFromTheRightSources) {
    struct Case {
        const char* name;
        LevelType type;
        PropType theme;
        int kinds;
        std::vector<int> pool, unlocked, last, special;
        std::vector<int> mustHave;  // kinds the level always gets
        std::vector<int> mustNotHave;
        bool repeats;  // more kinds than the source: some kind comes twice
    };
    const Case cases[] = {
        {"normal, from the pool",
         LevelType::Normal,
         PropType::Simple,
         4,
         {1, 2, 3, 4, 5, 6},
         {},
         {},
         {},
         {},
         {},
         false},
        {"a just won premium prop and a claimed pack come first",
         LevelType::Normal,
         PropType::Simple,
         4,
         {1, 2, 3, 4, 5, 6},
         {20, 21},
         {30},
         {},
         {20, 21, 30},
         {},
         false},
        {"a daily challenge ignores the waiting lists",
         LevelType::DailyChallenge,
         PropType::Simple,
         3,
         {1, 2, 3},
         {20},
         {30},
         {},
         {1, 2, 3},
         {20, 30},
         false},
        {"a themed level takes its special pack",
         LevelType::Normal,
         PropType::Fish,
         2,
         {1, 2, 3},
         {},
         {},
         {40, 41},
         {40, 41},
         {1, 2, 3},
         false},
        {"a small source repeats kinds",
         LevelType::Normal,
         PropType::Simple,
         5,
         {1, 2, 3},
         {},
         {},
         {},
         {1, 2, 3},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool = FakePool();
        pool.all = Toys(c.pool);
        pool.unlocked = Toys(c.unlocked);
        pool.last = Toys(c.last);
        PellunKit::Configurations::Configs::ZandrillGameConfigs->SpecialPropsPacksData[0].SpecialProps =
            Toys(c.special);
        PropsController* props = MakeController();
        props->ForceClearState(eng::EnumName(c.type));
        ZandrillRecord level(3, false, ::GameType{"Zandrill"}, c.type);
        level.SetObjectsCount(c.kinds);
        level.SetPropType(c.theme);
        props->LoadNewProps(level, 1, false);
        Run(1.5f);

        std::string type = eng::EnumName(c.type);
        std::vector<int> dealt = state.GetPropsData("AllPropsKey" + type);
        ASSERT_EQ(dealt.size(), static_cast<size_t>(c.kinds));
        std::set<int> distinct(dealt.begin(), dealt.end());
        EXPECT_EQ(distinct.size() < dealt.size(), c.repeats);
        for (int id : c.mustHave) EXPECT_TRUE(distinct.count(id)) << id;
        for (int id : c.mustNotHave) EXPECT_FALSE(distinct.count(id)) << id;
        EXPECT_EQ(pool.spawned, 1);  // the waiting lists join the pool, on every level type
        for (auto [id, n] : Copies(props)) EXPECT_EQ(n, 3 * std::count(dealt.begin(), dealt.end(), id)) << id;
        EXPECT_EQ(props->RemainingPropsIds(), state.GetPropsData("RemainingPropsKey" + type));
        EXPECT_EQ(props->AllProps().size(), static_cast<size_t>(3 * c.kinds));
        eng::Node::Destroy(props->GetNode().Root());
        Frames(1);
    }
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(PropsTest, TheyTumbleOutOfTheCentreGroupedAsTheProximitySays) {
    pool.all = Toys({1, 2, 3, 4});
    struct Case {
        float proximity;
        int grouped;  // props at the front that come out kind by kind
    };
    for (Case c : {Case{1, 12}, Case{0.5f, 6}, Case{0.625f, 6}}) {
        SCOPED_TRACE(c.proximity);
        PropsController* props = MakeController();
        props->ForceClearState("Normal");
        ZandrillRecord level(3, false, ::GameType{"Zandrill"}, LevelType::Normal);
        level.SetObjectsCount(4);
        props->LoadNewProps(level, c.proximity, false);
        eng::Node* container = props->_propsRefs->PropsContainer.Get();
        std::vector<int> order;
        size_t placed = 0;
        for (int frame = 0; frame < 20 && order.size() < 12; ++frame) {
            Frames(1);
            for (size_t i = placed; i < container->ChildCount(); ++i)
                order.push_back(container->Child(i)->GetComponent<Prop>()->PropID());
            EXPECT_LE(container->ChildCount() - placed, 2u);  // spread over frames
            placed = container->ChildCount();
        }
        ASSERT_EQ(order.size(), 12u);
        std::vector<int> dealt = Saved("AllPropsKey");
        for (int i = 0; i < c.grouped; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], dealt[static_cast<size_t>(i / 3)]);
        for (Prop* p : props->AllProps()) EXPECT_EQ(p->GetNode().Parent(), container);
        eng::Node::Destroy(props->GetNode().Root());
        Frames(1);
    }
}

TEST_F(PropsTest, PicksAndReturnsKeepTheBookkeepingAndTheSavedList) {
    pool.all = Toys({1, 2, 3});
    PropsController* props = MakeController();
    Load(props, 3);
    std::vector<int> kinds = Saved("AllPropsKey");
    ExpectBookkeeping(props, kinds);

    // Three picks of the first kind take it out of the ball and the saved list (the tray holds them unmerged).
    tray.merges = false;
    int a = kinds[0], b = kinds[1];
    for (int i = 0; i < 3; ++i) InBall(props, a)->ItemSelected();
    EXPECT_EQ(props->PropsInBall(a), 0);
    EXPECT_EQ(props->RemainingProps(), 2);
    ExpectBookkeeping(props, kinds);

    // A prop already in the tray cannot be picked again.
    Prop* inTray = tray.row.front();
    props->PropSelected(inTray);
    EXPECT_EQ(tray.row.size(), 3u);

    // A full tray refuses the pick: the prop stays in the ball and nothing changes.
    tray.slots = 3;
    InBall(props, b)->ItemSelected();
    EXPECT_EQ(props->PropsInBall(b), 3);
    ExpectBookkeeping(props, kinds);
    tray.slots = 7;

    // The tray gives back a prop of a kind that had left the ball: the kind is listed and saved again.
    tray.Remove(inTray);
    props->MovePropBackInOrb(inTray, 0);
    EXPECT_EQ(props->PropsInBall(a), 1);
    EXPECT_EQ(props->RemainingPropsIds().back(), a);
    ExpectBookkeeping(props, kinds);

    // A power-up clears kind b from the tray and the ball.
    InBall(props, b)->ItemSelected();
    props->RemoveProp(b);
    EXPECT_EQ(props->PropsInBall(b), 0);
    EXPECT_EQ(Saved("RemainingPropsKey"), props->RemainingPropsIds());
    EXPECT_FLOAT_EQ(props->RemainingPropsPercentage(), 2.0f / 3.0f);
    EXPECT_EQ(flow.matched, 0);
    EXPECT_EQ(NewErrors(), 0);
}

// A prop the tray gives back flies home trailing sparks from the tray-clear pool.
TEST_F(PropsTest, APropGivenBackByTheTrayTakesATrayClearTrail) {
    pool.all = Toys({1, 2, 3});
    eng::Node* trails = eng::Node::Create("Trails");
    auto* model = trails->AddComponent<Pellun::Casual::Quorrel::PropTrailEffectModel>();
    for (auto* pool : {&model->HintPropsTrails, &model->MagnetPropsTrails, &model->TrayClearTrails}) {
        auto* effect = eng::Node::Create("Pool", trails)->AddComponent<Pellun::Casual::Quorrel::PropTrailEffect>();
        effect->TrailEffect.emplace_back(
            eng::Node::Create("Trail", &effect->GetNode())->AddComponent<eng::ParticleSystem>());
        *pool = eng::Handle<Pellun::Casual::Quorrel::PropTrailEffect>(effect);
    }
    eng::Node* root = eng::Node::Create("Props");
    auto* refs = root->AddComponent<Pellun::Casual::Quorrel::PropsRefs>();
    refs->PropsContainer = eng::Handle<eng::Node>(eng::Node::Create("Container", root));
    refs->PropTrailEffectModel = eng::Handle<Pellun::Casual::Quorrel::PropTrailEffectModel>(model);
    auto* props = root->AddComponent<PropsController>();
    props->_propsRefs = eng::Handle<Pellun::Casual::Quorrel::PropsRefs>(refs);
    props->Initialize(&tray, &flow, &pool, &special, &tutorial, &hints);
    Load(props, 3);

    Prop* picked = InBall(props, Saved("AllPropsKey")[0]);
    picked->ItemSelected();
    tray.Remove(picked);
    props->MovePropBackInOrb(picked, 0);
    eng::ParticleSystem* trayClear = model->TrayClearTrails->TrailEffect[0].Get();
    EXPECT_EQ(trayClear->GetNode().Parent(), &picked->GetNode());
    EXPECT_NE(model->HintPropsTrails->TrailEffect[0]->GetNode().Parent(), &picked->GetNode());
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(PropsTest, TheEmptyBallIsReportedOnceAndRemembered) {
    pool.all = Toys({1, 2});
    PropsController* props = MakeController();
    Load(props, 2);
    std::vector<int> kinds = Saved("AllPropsKey");
    PickAll(props, kinds[0]);
    InBall(props, kinds[1])->ItemSelected();
    props->RemoveProp(kinds[1]);  // a bomb takes the rest of the last kind
    EXPECT_EQ(flow.matched, 1);
    props->RemoveProp(kinds[1]);
    props->PropsMerged();
    EXPECT_EQ(flow.matched, 1);

    // Until the level is complete, the saved level is an emptied ball, not "no saved level".
    EXPECT_TRUE(HasSaved("RemainingPropsKey"));
    EXPECT_TRUE(Saved("RemainingPropsKey").empty());
    EXPECT_EQ(Saved("AllPropsKey"), kinds);
    EXPECT_TRUE(props->IsBallEmptied(LevelType::Normal));
    EXPECT_FALSE(props->IsBallEmptied(LevelType::DailyChallenge));

    // Closed during the win sequence, the level is won at the next start, once, with nothing dealt.
    tray.row.clear();
    props = Relaunch(props);
    EXPECT_TRUE(props->IsBallEmptied(LevelType::Normal));
    flow.matched = 0;
    Load(props, 2);
    EXPECT_EQ(flow.matched, 1);
    EXPECT_EQ(props->RemainingProps(), 0);
    EXPECT_EQ(Saved("AllPropsKey"), kinds);

    props->ClearProps();
    EXPECT_FALSE(props->IsBallEmptied(LevelType::Normal));
    EXPECT_FALSE(HasSaved("AllPropsKey"));
    EXPECT_FALSE(HasSaved("RemainingPropsKey"));
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(PropsTest, ARestoredLevelCanStillBeWon) {
    // Kinds 1, 2, 3 were dealt. Each case is a moment the game was closed: the kinds still in the ball, and
    // the saved tray (a prop that was flying to the tray is not in it yet).
    struct Case {
        const char* name;
        std::vector<int> remaining, tray;
        std::map<int, int> inBall;
        int matched;
    };
    const Case cases[] = {
        {"two of one kind and one of another in the tray", {1, 2, 3}, {1, 1, 2}, {{1, 1}, {2, 2}, {3, 3}}, 0},
        {"the third of kind 1 was in flight", {2, 3}, {1, 1}, {{1, 1}, {2, 3}, {3, 3}}, 0},
        {"kind 1 merged, kind 2 waits to merge", {3}, {2, 2, 2}, {{1, 0}, {2, 0}, {3, 3}}, 0},
        {"the last triple waits to merge", {}, {3, 3, 3}, {{1, 0}, {2, 0}, {3, 0}}, 1},
        {"everything merged before the win ended", {}, {}, {{1, 0}, {2, 0}, {3, 0}}, 1},
    };
    pool.all = Toys({1, 2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.SetPropsData("AllPropsKeyNormal", {1, 2, 3});
        state.SetPropsData("RemainingPropsKeyNormal", c.remaining);
        tray = FakeTray();
        tray.saved = c.tray;
        flow.matched = 0;
        PropsController* props = MakeController();
        Load(props, 3);
        EXPECT_EQ(Saved("AllPropsKey"), (std::vector<int>{1, 2, 3}));
        for (auto [id, n] : c.inBall) EXPECT_EQ(props->PropsInBall(id), n) << id;
        ExpectBookkeeping(props, {1, 2, 3});
        EXPECT_EQ(flow.matched, c.matched);

        // And it plays on to the win.
        for (int id : {1, 2, 3}) PickAll(props, id);
        EXPECT_EQ(flow.matched, 1);
        eng::Node::Destroy(props->GetNode().Root());
        Frames(1);
    }
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(PropsTest, AKindComesBackByItsPropIdWhereverItsTemplateLives) {
    auto& config = *PellunKit::Configurations::Configs::ZandrillGameConfigs;
    config.PropsPacksData[0].PropsPrefabs = Toys({0, 1, 2});
    config.PropsPacksData[1].PropsPrefabs = Toys({10, 11});
    config.SpecialPropsPacksData[0].SpecialProps = Toys({40, 41, 42});
    struct Case {
        const char* name;
        PropType theme;
        std::vector<int> saved;
        std::vector<int> poolNow;  // the pool at the new start, in a new order
        bool dealtAgain;
    };
    const Case cases[] = {
        {"a kind of a pack claimed since", PropType::Simple, {2, 11, 0}, {2, 1, 0}, false},
        {"a themed level whose pack grew", PropType::Fish, {42, 40}, {}, false},
        {"an id no template has", PropType::Simple, {2, 99, 0}, {0, 1, 2}, true},
        {"a kind listed twice", PropType::Simple, {2, 2, 0}, {0, 1, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.SetPropsData("AllPropsKeyNormal", c.saved);
        state.SetPropsData("RemainingPropsKeyNormal", c.saved);
        pool = FakePool();
        pool.all = Toys(c.poolNow);
        if (c.theme == PropType::Fish) config.SpecialPropsPacksData[0].SpecialProps = Toys({43, 42, 41, 40});
        PropsController* props = MakeController();
        Load(props, static_cast<int>(c.saved.size()), LevelType::Normal, c.theme);
        std::vector<int> kinds;
        for (auto [id, n] : Copies(props)) kinds.push_back(id);
        std::vector<int> saved = c.saved;
        std::sort(saved.begin(), saved.end());
        EXPECT_EQ(kinds != saved, c.dealtAgain);
        EXPECT_EQ(props->AllProps().size(), 3 * c.saved.size());
        // Dealt again or not, what is saved is what is in the ball.
        std::vector<int> now = Saved("AllPropsKey");
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, kinds);
        eng::Node::Destroy(props->GetNode().Root());
        Frames(1);
    }
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(PropsTest, ADamagedSavedLevelIsDealtAgain) {
    struct Case {
        const char* name;
        const char* all;
        const char* remaining;
    };
    const Case cases[] = {
        {"the kinds do not read", "1,x,3", "1,2,3"},
        {"the kinds left in the ball do not read", "1,2,3", "1,,3"},
        {"a kind beyond any number", "1,2,99999999999", "1,2,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PellunKit::Database::DatabaseManager::SetString("PropsAllPropsKeyNormal", c.all);
        PellunKit::Database::DatabaseManager::SetString("PropsRemainingPropsKeyNormal", c.remaining);
        pool = FakePool();
        pool.all = Toys({1, 2, 3});
        PropsController* props = MakeController();
        EXPECT_FALSE(props->IsBallEmptied(LevelType::Normal));
        Load(props, 3);
        EXPECT_EQ(props->AllProps().size(), 9u);
        std::vector<int> kinds = Saved("AllPropsKey");
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3}));
        ExpectBookkeeping(props, {1, 2, 3});
        eng::Node::Destroy(props->GetNode().Root());
        Frames(1);
    }
}

TEST_F(PropsTest, APlayedLevelResumesWithTheSameKindsAfterARelaunch) {
    pool.all = Toys({1, 2, 3, 4});
    PropsController* props = MakeController();
    Load(props, 4);
    std::vector<int> kinds = Saved("AllPropsKey");
    for (int i = 0; i < 3; ++i) InBall(props, kinds[0])->ItemSelected();
    InBall(props, kinds[1])->ItemSelected();
    InBall(props, kinds[1])->ItemSelected();
    // A new pack joined the pool meanwhile, ahead of the old kinds.
    pool.all = Toys({7, 4, 3, 2, 1});
    props = Relaunch(props);
    Load(props, 4);
    EXPECT_EQ(Saved("AllPropsKey"), kinds);
    EXPECT_EQ(props->PropsInBall(kinds[0]), 0);
    EXPECT_EQ(props->PropsInBall(kinds[1]), 1);
    EXPECT_EQ(props->PropsInBall(kinds[2]), 3);
    ExpectBookkeeping(props, kinds);
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(PropsTest, AFailedLevelIsDealtTheSameKindsAgain) {
    pool.all = Toys({1, 2, 3});
    PropsController* props = MakeController();
    Load(props, 3);
    std::vector<int> kinds = Saved("AllPropsKey");
    for (int i = 0; i < 3; ++i) InBall(props, kinds[0])->ItemSelected();
    props->ResetAllProps();
    props->ResetRemainingProps();
    EXPECT_EQ(Saved("RemainingPropsKey"), kinds);
    tray.row.clear();
    props->ReloadProps(1);
    Run(1);
    for (int id : kinds) EXPECT_EQ(props->PropsInBall(id), 3);
    ExpectBookkeeping(props, kinds);
    EXPECT_EQ(Saved("AllPropsKey"), kinds);
}

TEST_F(PropsTest, TheTimedHintOutlinesOneKindUntilAnotherIsPickedOrAMergeHappens) {
    pool.all = Toys({1, 2, 3});
    PropsController* props = MakeController();
    Load(props, 3);
    EXPECT_EQ(props->GetHintOutlinedPropID(), -1);
    int told = hints.told;
    EXPECT_GT(told, 0);  // the spawn tells the suggestions when it started

    // With an empty tray a kind in the ball is hinted; a second hint changes nothing.
    props->GiveTimedHint();
    int hinted = props->GetHintOutlinedPropID();
    EXPECT_GT(props->PropsInBall(hinted), 0);
    props->GiveTimedHint();
    EXPECT_EQ(props->GetHintOutlinedPropID(), hinted);
    // A pick of the hinted kind keeps the hint; a pick of another ends it and tells the time.
    InBall(props, hinted)->ItemSelected();
    EXPECT_EQ(props->GetHintOutlinedPropID(), hinted);
    int other = hinted == 1 ? 2 : 1;
    InBall(props, other)->ItemSelected();
    EXPECT_EQ(props->GetHintOutlinedPropID(), -1);
    EXPECT_EQ(hints.told, told + 1);
    // With props in the tray, the tray proposes the kind; every merge tells the time, hint or not.
    props->GiveTimedHint();
    EXPECT_EQ(props->GetHintOutlinedPropID(), tray.GetItemIDForHint());
    props->PropsMerged();
    props->PropsMerged();
    EXPECT_EQ(props->GetHintOutlinedPropID(), -1);
    EXPECT_EQ(hints.told, told + 3);
}

TEST_F(PropsTest, TheTutorialDealsItsOwnKindsAndPointsAtTheKindClosestToDone) {
    tutorial.active = true;
    tutorial.props = Toys({7, 8, 9});
    pool.all = Toys({1, 2, 3});
    PropsController* props = MakeController();
    Load(props, 3);
    std::vector<int> kinds = Saved("AllPropsKey");
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(tutorial.spawned, 1);

    // Kinds in the ball hold 3, 1 and 1 props: the pointer goes to the last of the fewest.
    std::vector<int> order = props->RemainingPropsIds();
    for (int i = 0; i < 2; ++i) InBall(props, order[1])->ItemSelected();
    for (int i = 0; i < 2; ++i) InBall(props, order[2])->ItemSelected();
    EXPECT_EQ(tutorial.selected, 4);
    eng::Vector3 at = props->SetTutorialProp();
    EXPECT_EQ(at, InBall(props, order[2])->PropPosition());
    EXPECT_EQ(tutorial.merged, 0);  // three kinds are left
    PickAll(props, order[0]);
    props->SetTutorialProp();
    EXPECT_EQ(tutorial.merged, 1);  // two are left
    PickAll(props, order[1]);
    PickAll(props, order[2]);
    EXPECT_EQ(tutorial.completed, 1);
    EXPECT_EQ(props->SetTutorialProp(), (eng::Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace test
