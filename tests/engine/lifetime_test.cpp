#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/routines/routine.h"
#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "tests/engine/fixture.h"

namespace {

// Everything that outlives a frame holds a handle, so destroying its object mid-flight ends it quietly.
// Run under the sanitizers, this is where a dangling pointer would show.
eng::Routine Forever(eng::Handle<eng::Node> node, int* steps) {
    for (;;) {
        co_await eng::Seconds(0.1f);
        ++*steps;
        if (node) node->SetLocalPosition({0, static_cast<float>(*steps), 0});
    }
}

using LifetimeTest = test::EngineTest;

TEST_F(LifetimeTest, DestroyingAnObjectWithLiveTweensRoutinesAndLoadsIsClean) {
    WriteContent("data/thing.json", R"({"value": 1})");
    for (int round = 0; round < 3; ++round) {
        eng::Node* node = eng::Node::Create("busy");
        eng::Node* child = eng::Node::Create("child", node);
        auto* owner = child->AddComponent<eng::Component>();
        int steps = 0;
        owner->StartRoutine(Forever(child, &steps));
        eng::tween::Scale(node, 2.0f, 5.0f).Loops(-1);
        eng::tween::Move(child, {1, 2, 3}, 5.0f);
        auto seq = eng::tween::Sequence();
        seq.Append(eng::tween::Rotate(child, {0, 360, 0}, 1.0f)).AppendCallback([h = eng::Handle<eng::Node>(child)] {
            if (h) h->SetActive(true);
        });
        seq.SetTarget(child);
        eng::tween::DelayedCall(0.5f, [] {}).SetTarget(node);
        bool answered = false;
        eng::Handle<eng::Node> asker(node);
        eng::Assets::LoadAsync<eng::JsonAsset>("data/thing.json",
                                               [&answered, asker](std::shared_ptr<eng::JsonAsset> a) {
                                                   answered = a != nullptr;
                                                   if (asker) asker->SetName("loaded");  // the node may be gone by now
                                               });

        Run(0.25f * round);  // destroy at different moments: before and after the load has answered
        eng::Node::Destroy(round == 2 ? child : node);
        Run(2);
        EXPECT_TRUE(answered);
        EXPECT_EQ(eng::RoutineScheduler::Count(), 0u);
        eng::Node::Destroy(asker.Get());  // the parent, when only the child went above
        Frames(2);                        // gone at the frame's end; its tweens notice at their next step
        EXPECT_EQ(eng::tween::ActiveCount(), 0u);
    }
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
