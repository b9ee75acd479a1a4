#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "tests/engine/fixture.h"

namespace {

// Asks for a file from its Update, once, and notes the frames of the request and of the answer; the answer
// asks again, which must wait for a further frame.
class Asker : public eng::Component {
  public:
    uint64_t asked = 0, answered = 0, answeredAgain = 0;
    void Update() override {
        if (asked) return;
        asked = eng::Time::FrameCount();
        eng::Assets::LoadAsync<eng::JsonAsset>("data/thing.json", [this](std::shared_ptr<eng::JsonAsset> a) {
            ASSERT_NE(a, nullptr);
            answered = eng::Time::FrameCount();
            eng::Assets::LoadAsync<eng::JsonAsset>("data/thing.json", [this](std::shared_ptr<eng::JsonAsset>) {
                answeredAgain = eng::Time::FrameCount();
            });
        });
    }
};

// Asks for a file on behalf of its node, then destroys the node in the same frame.
class Leaver : public eng::Component {
  public:
    bool* answered = nullptr;
    void Update() override {
        eng::Assets::LoadAsync<eng::JsonAsset>("data/thing.json", &GetNode(),
                                               [a = answered](std::shared_ptr<eng::JsonAsset>) { *a = true; });
        eng::Node::Destroy(&GetNode());
    }
};

using AssetsTest = test::EngineTest;

TEST_F(AssetsTest, BackgroundLoadsAnswerInALaterFrameThanTheOneThatAsked) {
    WriteContent("data/thing.json", R"({"value": 1})");
    auto* asker = eng::Node::Create("asker")->AddComponent<Asker>();
    Frames(4);
    ASSERT_NE(asker->asked, 0u);
    EXPECT_EQ(asker->answered, asker->asked + 1);
    EXPECT_EQ(asker->answeredAgain, asker->answered + 1);
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(AssetsTest, ALoadForAnOwnerThatIsGoneIsNotAnswered) {
    WriteContent("data/thing.json", R"({"value": 1})");
    bool answered = false;
    eng::Node::Create("leaver")->AddComponent<Leaver>()->answered = &answered;
    Frames(3);
    EXPECT_FALSE(answered);
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
