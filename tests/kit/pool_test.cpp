/*
 * Checks a pool that copies a component's node, hands the copies out, takes them back and trims
 * the waiting ones to a limit, and then the manager that keeps pools by key. The fixture supplies
 * a parent node and an original to copy. The pool's own counts change at once, but a destroyed
 * node leaves the scene only with the next frame, so checks on child nodes run a frame first.
 * Copies that may be destroyed are held in handles, which test false once their object is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/scene/types.h"
#include "kit/util/pool.h"
#include "kit/util/pool_manager.h"
#include "tests/engine/fixture.h"

namespace {

using PellunKit::ResourcePool::Pool;
using PellunKit::ResourcePool::PoolManager;

struct Star : eng::Component {
    int points = 1;
    ENG_FIELDS(points)
};

class PoolTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Types::Register<Star>("Star");
        parent = eng::Node::Create("Stars");
        // Off the origin on purpose: a container that merely took its parent's place would then
        // stand at 5, not at 0.
        parent->SetPosition({5, 0, 0});
        eng::Node* n = eng::Node::Create("StarIcon");
        original = n->AddComponent<Star>();
        // Differs from the default of 1, so a copy that lost its field values would show.
        original->points = 7;
    }
    // Nodes under the container once pending destruction has happened.
    size_t Settled(const Pool<Star>& pool) {
        Frames(1);
        return pool.Container() ? pool.Container()->ChildCount() : 0;
    }
    eng::Node* parent = nullptr;
    Star* original = nullptr;
};

TEST_F(PoolTest, KeepsAtMostMaxSizeAndDropsTheLongestWaiting) {
    Pool<Star> pool(parent, original, 5, 10);
    eng::Node* container = pool.Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Name(), "StarIcon");
    EXPECT_EQ(container->Parent(), parent);
    EXPECT_EQ(container->Position(), eng::Vector3(0));  // it kept its place in the world
    EXPECT_EQ(container->ChildCount(), 5u);
    for (const auto& c : container->Children()) EXPECT_FALSE(c->ActiveSelf());

    std::vector<eng::Handle<Star>> out;
    // The limit of 10 bounds the waiting copies, not those in use: five come from the first
    // filling and seven are made on demand.
    for (int i = 0; i < 12; ++i) {
        Star* s = pool.Get();
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->GetNode().ActiveSelf());  // the caller activates it
        EXPECT_EQ(s->GetNode().Parent(), container);
        EXPECT_EQ(s->points, 7);
        // Moved and activated so that Add has something to undo; the loop further down checks
        // both.
        s->GetNode().SetParent(parent);
        s->GetNode().SetActive(true);
        out.emplace_back(s);
    }
    EXPECT_EQ(pool.ActiveCount(), 12u);
    EXPECT_EQ(pool.PooledCount(), 0u);
    Frames(1);
    EXPECT_EQ(parent->ChildCount(), 13u);  // seven more were made: twelve out, beside the container

    // They queue in the order handed out. The eleventh return pushes out out[0] and the twelfth
    // out[1], which leaves out[2] to out[11].
    for (const auto& h : out) pool.Add(h.Get());
    EXPECT_EQ(pool.PooledCount(), 10u);
    EXPECT_EQ(pool.ActiveCount(), 0u);
    EXPECT_EQ(Settled(pool), 10u);
    EXPECT_FALSE(out[0]);
    EXPECT_FALSE(out[1]);
    for (size_t i = 2; i < out.size(); ++i) {
        ASSERT_TRUE(out[i]);
        EXPECT_FALSE(out[i]->GetNode().ActiveSelf());
        EXPECT_EQ(out[i]->GetNode().Parent(), container);
    }
    // Reuse: the oldest queued copy comes out first, and no new one is made.
    EXPECT_EQ(pool.Get(), out[2].Get());
    // Still ten, because Get leaves the copy under the container until the caller moves it.
    EXPECT_EQ(Settled(pool), 10u);
}

TEST_F(PoolTest, SizesOfFillingGettingAndReturning) {
    // A first filling of 20 is cut to the limit of 10.
    Pool<Star> big(parent, original, 20, 10);
    EXPECT_EQ(big.PooledCount(), 10u);

    Pool<Star> empty(parent, original);
    Star* first = empty.Get();
    EXPECT_EQ(empty.Container()->ChildCount(), 1u);
    EXPECT_EQ(empty.ActiveCount(), 1u);

    // RemoveLast returns the copy to the queue instead of destroying it, so the next Get yields
    // the same pointer.
    empty.RemoveLast();
    EXPECT_EQ(empty.ActiveCount(), 0u);
    EXPECT_EQ(empty.PooledCount(), 1u);
    empty.RemoveLast();  // nothing in use: nothing happens
    EXPECT_EQ(empty.PooledCount(), 1u);
    EXPECT_EQ(empty.Get(), first);

    // A copy this pool never handed out is taken in all the same.
    eng::Node* stray = eng::Node::Create("Stray");
    Star* strayStar = stray->AddComponent<Star>();
    empty.Add(strayStar);
    EXPECT_EQ(stray->Parent(), empty.Container());
    EXPECT_FALSE(stray->ActiveSelf());
    EXPECT_EQ(empty.PooledCount(), 1u);
    // The one in use is still first; taking in a stray must not lower this count.
    EXPECT_EQ(empty.ActiveCount(), 1u);

    // Reset brings back everything in use, in the order handed out, then trims.
    Pool<Star> small(parent, original, 0, 2);
    std::vector<eng::Handle<Star>> out;
    // With a limit of 2, returning four copies drops the two handed out first.
    for (int i = 0; i < 4; ++i) out.emplace_back(small.Get());
    small.Reset();
    EXPECT_EQ(small.ActiveCount(), 0u);
    EXPECT_EQ(small.PooledCount(), 2u);
    EXPECT_EQ(Settled(small), 2u);
    EXPECT_FALSE(out[0]);
    EXPECT_FALSE(out[1]);
    EXPECT_TRUE(out[2]);
    EXPECT_TRUE(out[3]);
}

TEST_F(PoolTest, DestroyLeavesNoCopyBehind) {
    Pool<Star> pool(parent, original, 3, 10);
    eng::Handle<eng::Node> container = pool.Container();
    std::vector<eng::Handle<Star>> copies;
    for (int i = 0; i < 5; ++i) copies.emplace_back(pool.Get());
    // Destroying the container alone would miss this copy, and the parent would still have a child
    // at the end.
    copies.front()->GetNode().SetParent(parent);  // one flying elsewhere
    pool.Destroy();
    Frames(1);
    EXPECT_FALSE(container);
    for (const auto& c : copies) EXPECT_FALSE(c);
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_TRUE(original);  // the original is not the pool's
}

TEST_F(PoolTest, CopiesDestroyedFromOutsideAreNotHandedOut) {
    Pool<Star> pool(parent, original, 2, 10);
    Star* doomed = pool.Get();
    pool.Add(doomed);
    // Destroyed while it waits in the queue, behind the other copy. The first Get takes the live
    // one, the second meets the dead entry and must pass over it, and the third needs a new copy.
    eng::Node::Destroy(&doomed->GetNode());
    Frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_NE(pool.Get(), nullptr);
}

TEST_F(PoolTest, TemplatesArePooledToo) {
    WriteContent("fx/coin.json", R"({"name": "Coin", "components": [{"type": "Star", "points": 4}]})");
    auto coin = eng::Assets::Require<eng::Template>("fx/coin");
    Pool<Star> pool(parent, coin, 2, 3);
    EXPECT_EQ(pool.Container()->Name(), "Coin");
    EXPECT_EQ(pool.PooledCount(), 2u);
    EXPECT_EQ(pool.Get()->points, 4);

    WriteContent("fx/plain.json", R"({"name": "Plain"})");
    // The template has no Star to pool, so the constructor throws instead of building a pool of
    // nothing.
    EXPECT_THROW(Pool<Star>(parent, eng::Assets::Require<eng::Template>("fx/plain"), 1), std::runtime_error);
}

TEST_F(PoolTest, TheManagerKeepsOnePoolPerKey) {
    eng::Node* holder = eng::Node::Create("Pools");
    eng::Node* managerNode = eng::Node::Create("Manager");
    // Inactive while it is set up, so that poolContainer is in place when the manager becomes
    // active.
    managerNode->SetActive(false);
    managerNode->AddComponent<PoolManager>()->poolContainer = holder;
    managerNode->SetActive(true);
    PoolManager::CreatePool(PoolManager::Pool::None, original, 2, 3);
    Star* a = PoolManager::GetFromPool(PoolManager::Pool::None, original);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(holder->ChildCount(), 1u);
    EXPECT_EQ(holder->Child(0)->ChildCount(), 2u);  // one pool under the manager's container, not a second one
    PoolManager::AddToPool(PoolManager::Pool::None, a);
    PoolManager::DestroyPool(PoolManager::Pool::None);
    Frames(1);
    EXPECT_EQ(holder->ChildCount(), 0u);
    PoolManager::ResetPool(PoolManager::Pool::None);  // no pool: nothing happens
}

}  // namespace
