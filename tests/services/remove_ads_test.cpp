// Remove-ads: owned once granted, kept for the install, and passed on to the ads once per grant.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/prefs.h"
#include "kit/data/database_json_manager.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "services/ads/remove_ads_controller.h"
#include "tests/engine/fixture.h"

namespace {

using Pellun::Casual::Ads::IRemoveAds;
using Pellun::Casual::Ads::RemoveAdsController;

// Stands in for the ads side and counts the calls it gets, so a test can tell a grant being passed
// on from ownership merely read back.
class FakeAds : public IRemoveAds {
  public:
    void RemoveAdsPurchased() override { ++bannerHidden; }
    int bannerHidden = 0;
};

class RemoveAds : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        // A failed open is fatal here, and googletest then skips the test body, so no test runs
        // without its prefs.
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        PellunKit::Database::DatabaseJsonManager::Reset();
    }
};

TEST_F(RemoveAds, AGrantIsSavedForGoodAndHidesTheBanner) {
    // Declared ahead of the controller's block because the controller calls through this pointer
    // when a grant arrives.
    FakeAds ads;
    {
        RemoveAdsController controller(&ads);
        EXPECT_FALSE(EventManager::DoFireIsRemoveAdsPurchasedEvent());
        EXPECT_TRUE(EventManager::DoFireCanShowRemoveAdsOptionEvent());
        EventManager::DoFireRemoveAdsPurchasedEvent();
        EXPECT_TRUE(EventManager::DoFireIsRemoveAdsPurchasedEvent());
        EXPECT_FALSE(EventManager::DoFireCanShowRemoveAdsOptionEvent());
        // Checked before the second grant, so the test fixes one call for the first grant only.
        EXPECT_EQ(ads.bannerHidden, 1);
        // The fallback is false, so true can only come from a stored value.
        EXPECT_TRUE(PellunKit::Database::DatabaseManager::GetBool("REMOVE_ADS", false));
        // A second grant leaves it owned.
        EventManager::DoFireRemoveAdsPurchasedEvent();
        EXPECT_TRUE(EventManager::DoFireIsRemoveAdsPurchasedEvent());
    }
    // Gone: nobody answers.
    EXPECT_FALSE(EventManager::DoFireIsRemoveAdsPurchasedEvent());

    // The next start reads the ownership without a grant.
    Frames(1);
    FakeAds later;
    RemoveAdsController next(&later);
    EXPECT_TRUE(EventManager::DoFireIsRemoveAdsPurchasedEvent());
    EXPECT_EQ(later.bannerHidden, 0);
}

TEST_F(RemoveAds, AGrantWithNoAdsToTellIsStillKept) {
    {
        RemoveAdsController controller(nullptr);
        EventManager::DoFireRemoveAdsPurchasedEvent();
        EXPECT_TRUE(EventManager::DoFireIsRemoveAdsPurchasedEvent());
    }
    // No grant event is fired after this controller is made, so a true answer must come from what
    // the first one stored.
    RemoveAdsController next(nullptr);
    EXPECT_TRUE(EventManager::DoFireIsRemoveAdsPurchasedEvent());
}

}  // namespace
