#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

// An asset that takes a while to build, as a toy's model does.
struct SlowAsset : eng::Asset {};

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

TEST_F(AssetsTest, ManySlowLoadsSpreadOverFramesInTheOrderAskedAndARepeatComesWithItsFirst) {
    eng::Assets::SetSpreadLoads(true);  // as the game does
    eng::Assets::RegisterLoader<SlowAsset>({".slow"}, [](const std::string&, const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        return std::make_shared<SlowAsset>();
    });
    constexpr int kinds = 8;
    std::vector<std::pair<int, uint64_t>> answers;  // which request, in which frame
    for (int i = 0; i < kinds; ++i) {
        const std::string path = "toys/toy-" + std::to_string(i);
        WriteContent(path + ".slow", "");
        for (int request : {2 * i, 2 * i + 1})
            eng::Assets::LoadAsync<SlowAsset>(path, [&answers, request](std::shared_ptr<SlowAsset> a) {
                EXPECT_NE(a, nullptr);
                answers.emplace_back(request, eng::Time::FrameCount());
            });
    }
    for (int frame = 0; frame < 60 && answers.size() < 2 * kinds; ++frame) Frames(1);
    ASSERT_EQ(answers.size(), 2u * kinds);
    for (int i = 0; i < 2 * kinds; ++i) EXPECT_EQ(answers[i].first, i);
    for (int i = 0; i < kinds; ++i) EXPECT_EQ(answers[2 * i + 1].second, answers[2 * i].second) << "kind " << i;
    // Eight loads of 4 ms do not all fit one frame.
    EXPECT_GT(answers.back().second, answers.front().second);
    EXPECT_EQ(NewErrors(), 0);
}

// Without spreading, every due load comes in its frame however slow, as frames played on a virtual clock need.
TEST_F(AssetsTest, WithoutSpreadingEveryDueLoadComesInItsFrame) {
    eng::Assets::SetSpreadLoads(false);
    eng::Assets::RegisterLoader<SlowAsset>({".slow"}, [](const std::string&, const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        return std::make_shared<SlowAsset>();
    });
    std::vector<uint64_t> frames;
    for (int i = 0; i < 4; ++i) {
        const std::string path = "toys/kept-" + std::to_string(i);
        WriteContent(path + ".slow", "");
        eng::Assets::LoadAsync<SlowAsset>(
            path, [&frames](std::shared_ptr<SlowAsset>) { frames.push_back(eng::Time::FrameCount()); });
    }
    for (int frame = 0; frame < 5 && frames.size() < 4; ++frame) Frames(1);
    eng::Assets::SetSpreadLoads(true);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames.back(), frames.front());
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
