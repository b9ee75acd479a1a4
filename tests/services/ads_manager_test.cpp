// The ads manager: one live instance that outlives scene changes, a newer one replacing an older, and the level's
// end starting the in-level pacing again.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/node.h"
#include "platform/platform_services.h"
#include "services/ads/ads_manager.h"
#include "tests/kit/kit_fixture.h"

namespace {

using Pellun::Casual::Ads::AdsManager;

class AdsManagerTest : public test::KitTest {
  protected:
    // With the threshold at 0 and both in-level delays at 0, no wait holds an ad back, so the test
    // can look at the table's count without moving the clock.
    void SetUp() override {
        KitTest::SetUp();
        Pellun::Platform::ResetServices();
        auto pacing = std::make_shared<RemoteAppConfig>();
        pacing->CanShowInLevelInterstitial = true;
        pacing->MinLevelToShowAd = 0;
        pacing->InGameInterstitialDelay = {0, 0};
        PellunKit::Configurations::Configs::RemoteAppConfigs = pacing;
    }
    void TearDown() override {
        Pellun::Platform::ResetServices();
        KitTest::TearDown();
    }
};

TEST_F(AdsManagerTest, ANewerManagerReplacesTheOlderAndOnlyOneAnswers) {
    eng::Node* parent = eng::Node::Create("Scene");
    auto* first = eng::Node::Create("AdsManager", parent)->AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_EQ(first->GetNode().Parent(), nullptr) << "it leaves its parent to outlive the scene";
    ASSERT_NE(first->Controller(), nullptr);

    auto* second = eng::Node::Create("AdsManager")->AddComponent<AdsManager>();
    // The counts are read one frame after the second manager arrives. One answerer, not two, shows
    // that the first has let go of the hub by then, though the test never destroyed it.
    Frames(1);
    EXPECT_EQ(AdsManager::Instance(), second);
    EXPECT_EQ(EventManager::OnShowAd.AnswererCount(), 1u);
    EXPECT_EQ(EventManager::IsRemoveAdsPurchased.AnswererCount(), 1u);
    EXPECT_EQ(EventManager::OnCompleteGame.ListenerCount(), 1u);

    // A level's end, failure or restart starts the in-level table again.
    auto& inGame = second->Controller()->InGameInterstitials();
    // The granted check itself moves the table on: the count reads 1 right after it, with no ad
    // shown. The complete event must bring it back to 0.
    EXPECT_TRUE(inGame.CanShowInGameInterstitial());
    EXPECT_EQ(inGame.IntersCount(), 1);
    EventManager::DoFireGameCompleteEvent();
    EXPECT_EQ(inGame.IntersCount(), 0);

    // Destroying the live manager must clear Instance and take its answer off the hub.
    eng::Node::Destroy(&second->GetNode());
    Frames(1);
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    EXPECT_EQ(EventManager::OnShowAd.AnswererCount(), 0u);
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
