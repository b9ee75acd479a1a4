/*
 * Checks the defaults of the bare configuration types, the shipped assets as loaded, and loads
 * made to fail. Configs holds the loaded assets in static pointers, which a test fills with
 * Configs::Load and TearDown empties, so a test must load before it reads them. Two tests read the
 * shipped folder directly, while the one that damages files works on a copy. The last tests run
 * the shipped CSV files over the loaded configuration and look up boosters in a hand-made one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/assets/assets.h"
#include "engine/prefs/prefs.h"
#include "kit/config/configs.h"
#include "kit/config/configs_meta_loader_config.h"
#include "kit/config/text_constants.h"
#include "kit/data/meta_loader.h"
#include "kit/events/event_manager.h"
#include "tests/engine/fixture.h"

namespace {

using Korvane::GamePeformance::DevicePerformaceType;
using Korvane::GamePeformance::PlatformType;
using PellunKit::Configurations::Configs;

std::filesystem::path ShippedAssets() {
    // Found from the running executable, so the working directory does not matter. /proc/self/exe
    // is a Linux link; canonical follows it and throws if that fails.
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "content" / "Assets";
}

class ConfigTest : public test::EngineTest {
  protected:
    void TearDown() override {
        // The assets are static and would otherwise be seen by the next test.
        Configs::Clear();
        EngineTest::TearDown();
    }
    // The shipped assets in this test's own content folder, so that a case can spoil one of them.
    void CopyShippedAssets() {
        std::filesystem::copy(ShippedAssets(), _content / "Assets", std::filesystem::copy_options::recursive);
    }
};

// No file is read here, so InitialCash, for instance, is plain 0; the shipped asset has to supply
// a real amount.
TEST(ConfigDefaults, TheAssetTypesSupplyOnlyTheirNamedDefaults) {
    GameConfig game;
    EXPECT_TRUE(game.IsGameLivesActive);
    EXPECT_EQ(game.MaxLives, 5);
    EXPECT_EQ(game.RefillLivesCost, 1);
    EXPECT_EQ(game.FreeLifeTimePeriodInSeconds, 1800);
    EXPECT_EQ(game.UnlimitedLivesTimePeriodInSeconds, 1800);
    EXPECT_EQ(game.FreeLifeRefills, 2);
    EXPECT_EQ(game.MetaFileVersions, (std::vector<std::string>{"AppleReviewMetaData", "metaData"}));
    EXPECT_EQ(game.InitialCash, 0);

    RemoteAppConfig remote;
    EXPECT_EQ(remote.MinLevelToShowAd, 1);
    EXPECT_EQ(remote.InterstitialAdDelay, 30);
    EXPECT_FLOAT_EQ(remote.InGameInterstitialLoadingTime, 1.5f);
    EXPECT_FALSE(remote.CanShowInLevelInterstitial);
    EXPECT_FALSE(remote.CanShowInterOnResume);
    EXPECT_EQ(remote.AbTestExperimentGroup, "");

    EXPECT_FLOAT_EQ(ViewConfig{}.StarsMultiplierCellSize, 130);
    AppConfig app;
    EXPECT_EQ(app.RewardedAdUnit(), "");
    EXPECT_EQ(app.AdjustAppToken(), "");
    EXPECT_EQ(app.AdjustLevel10CompleteExtensionEventId(0), "") << "a list too short gives no token";
    EXPECT_EQ(std::string(TextConstants::UnlimitedLives), "\u221e");
}

TEST_F(ConfigTest, EveryShippedAssetLoadsWithValuesThePlayFeaturesNeed) {
    // The root is the folder above Assets, because the loader's file names begin with Assets/.
    eng::Assets::SetRoot(ShippedAssets().parent_path().string());
    std::string error;
    ASSERT_TRUE(Configs::Load(error)) << error;
    ASSERT_TRUE(Configs::AppConfigs && Configs::GameConfigs && Configs::LevelConfigs && Configs::ZandrillGameConfigs &&
                Configs::ZandrillViewConfigs && Configs::RemoteAppConfigs && Configs::TestGameGameConfigs &&
                Configs::TestGameViewConfigs && Configs::ViewConfigs && Configs::OptimizationConfigs);

    const AppConfig& app = *Configs::AppConfigs;
    EXPECT_EQ(app.AdjustLevel10CompleteExtensionEventId(49), "level_500");  // levels 10, 20, ... 500
    EXPECT_EQ(app.AdjustWatchedRewarded25ExtensionEventId(19), "rewarded_500");
    // The list ends at index 19, for 25 * 20 = 500 adverts; one past it gives an empty token
    // instead of an error.
    EXPECT_EQ(app.AdjustWatchedRewarded25ExtensionEventId(20), "");
    EXPECT_FALSE(app.PiggyBankProduct.ProductId().empty());

    const GameConfig& game = *Configs::GameConfigs;
    EXPECT_EQ(game.MaxLives, 5);
    EXPECT_EQ(game.FreeLifeTimePeriodInSeconds, 1800);
    EXPECT_GT(game.InitialCash, 0);
    EXPECT_FALSE(game.DailyChallengesMenuObjectsData.empty());
    EXPECT_FALSE(game.SpecialOfferItemDatas.empty());
    EXPECT_GT(game.PiggyMaxCashLimit, 0);
    EXPECT_EQ(game.StarsToBurstOnTap.size(), 2u);
    // The shop's list tells what each product gives, the piggy bank's product included, by the item's kind.
    int piggies = 0;
    for (const auto& item : game.MarketItemsData) {
        ASSERT_NE(item, nullptr);
        // Two unequal booleans: an item must be exactly one of the two kinds, not both and not
        // neither.
        EXPECT_NE(dynamic_cast<const MarketItemData*>(item.get()) != nullptr,
                  dynamic_cast<const BankItemData*>(item.get()) != nullptr);
        if (dynamic_cast<const PiggyBankItemData*>(item.get())) {
            ++piggies;
            EXPECT_EQ(item->Product.ProductId(), app.PiggyBankProduct.ProductId());
        }
    }
    EXPECT_EQ(piggies, 1);
    GameConfig copy;  // written back, every item keeps its kind
    // Writing must record each item's kind, since the list holds base pointers and reading has to
    // pick the class to create. typeid on the pointed-to items then compares their real classes,
    // which a size check would miss.
    eng::ReadJson(eng::WriteJson(game), copy, "copy");
    ASSERT_EQ(copy.MarketItemsData.size(), game.MarketItemsData.size());
    for (size_t i = 0; i < copy.MarketItemsData.size(); ++i)
        EXPECT_EQ(typeid(*copy.MarketItemsData[i]), typeid(*game.MarketItemsData[i])) << i;

    const ZandrillGameConfig& zandrill = *Configs::ZandrillGameConfigs;
    EXPECT_GT(zandrill.DynamicTimeBaseValue, 1);
    EXPECT_GT(zandrill.ProximityDecrementValue, 0);
    EXPECT_EQ(zandrill.PropsToMatch, 3);
    EXPECT_GE(zandrill.PropsPacksData.size(), 2u);
    ASSERT_FALSE(zandrill.PlayerTierRange.empty());
    // Strictly rising, so no two tiers start at the same level.
    for (size_t i = 1; i < zandrill.PlayerTierRange.size(); ++i)
        EXPECT_LT(zandrill.PlayerTierRange[i - 1].LevelToApply, zandrill.PlayerTierRange[i].LevelToApply);
    for (LevelBoostType type : {LevelBoostType::Magnet, LevelBoostType::ExtendTime, LevelBoostType::Hint,
                                LevelBoostType::Freeze, LevelBoostType::Shuffle}) {
        // The lookup throws when a kind is listed twice, so a pointer here means exactly one
        // entry.
        const LevelBoostModel* model = zandrill.GetLevelBoostModel(type);
        ASSERT_NE(model, nullptr) << eng::EnumName(type);
        EXPECT_EQ(model->Type, type);
    }
    EXPECT_EQ(zandrill.SpecialPropsPacksData.size(), 10u);  // one per theme after Simple, up to Premium
    EXPECT_EQ(zandrill.SpecialPropsPacksData[0].PropType, PropType::Fish);

    const ViewConfig& view = *Configs::ViewConfigs;
    for (ButtonColorType kind :
         {ButtonColorType::Green, ButtonColorType::Orange, ButtonColorType::Purple, ButtonColorType::Gray})
        EXPECT_NE(view.GetButtonColor(kind), nullptr) << eng::EnumName(kind);
    EXPECT_EQ(view.OutOfTimeEndData.GetTimeKey(), "OutOfTimeDailyLimitTime");
    // The key's prefix is OutOfSlots, not the field's name SpaceFull.
    EXPECT_EQ(view.SpaceFullEndData.GetConsumptionKey(), "OutOfSlotsDailyLimitConsumed");

    for (DevicePerformaceType tier : {DevicePerformaceType::VeryLowEnd, DevicePerformaceType::LowEnd,
                                      DevicePerformaceType::Medium, DevicePerformaceType::High})
        EXPECT_NE(Configs::OptimizationConfigs->GetPerformanceSettings(PlatformType::ANDROID, tier), nullptr);
    // Unknown does not fall back to another tier; it gives null, which a caller has to check.
    EXPECT_EQ(
        Configs::OptimizationConfigs->GetPerformanceSettings(PlatformType::ANDROID, DevicePerformaceType::Unknown),
        nullptr);
    EXPECT_EQ(Configs::LevelConfigs->AvailableGames.at(0).GameName, "Zandrill");
    EXPECT_FALSE(Configs::RemoteAppConfigs->InGameInterstitialDelay.empty());
}

TEST_F(ConfigTest, ABadAssetStopsTheLoadWithItsFilePlaceAndReasonAndChangesNothing) {
    CopyShippedAssets();
    std::string error;
    ASSERT_TRUE(Configs::Load(error)) << error;
    auto before = Configs::GameConfigs;

    struct Case {
        const char* file;
        const char* text;  // nullptr removes the file
        std::vector<std::string> mentions;
    };
    // Each case spoils one file in one way: missing, an unknown key, a wrong type, an unknown enum
    // name, an unknown Kind, a field its Kind lacks, a wrong element type, and broken syntax. The
    // last text breaks on its second line, so the message has to contain 2.
    const Case cases[] = {
        {"Assets/ViewConfigs.json", nullptr, {"Assets/ViewConfigs.json", "missing"}},
        {"Assets/GameConfigs.json", R"({"MaxLifes": 5})", {"Assets/GameConfigs.json", "MaxLifes"}},
        {"Assets/GameConfigs.json", R"({"MaxLives": "five"})", {"Assets/GameConfigs.json", "MaxLives"}},
        {"Assets/ZandrillGameConfigs.json",
         R"({"LevelBoosters": [{"Type": "Teleport"}]})",
         {"Assets/ZandrillGameConfigs.json", "LevelBoosters", "Teleport"}},
        {"Assets/GameConfigs.json",
         R"({"MarketItemsData": [{"Kind": "Voucher"}]})",
         {"Assets/GameConfigs.json", "MarketItemsData", "Voucher"}},
        {"Assets/GameConfigs.json",
         R"({"MarketItemsData": [{"Kind": "BankItemData", "Coins": 5}]})",
         {"Assets/GameConfigs.json", "Coins"}},
        {"Assets/LevelConfigs.json", R"({"AvailableGames": [7]})", {"Assets/LevelConfigs.json", "AvailableGames"}},
        {"Assets/RemoteAppConfigs.json", "{\"MinLevelToShowAd\": 1,\n  oops}", {"Assets/RemoteAppConfigs.json", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto file = _content / c.file;
        // Read before the file is spoiled, since it is put back at the end of the round.
        std::string original = eng::Assets::ReadFile(file.string());
        if (c.text)
            WriteContent(c.file, c.text);
        else
            std::filesystem::remove(file);

        // Cleared so that a message from an earlier round cannot satisfy this one's search.
        error.clear();
        EXPECT_FALSE(Configs::Load(error));
        for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error;
        // A failed load leaves the earlier assets in place, even though the files other than the
        // bad one were fine.
        EXPECT_EQ(Configs::GameConfigs, before);

        // Restored so that the next case has a single fault; this also brings back a removed file.
        WriteContent(c.file, original);
    }
    EXPECT_TRUE(Configs::Load(error)) << error;
}

TEST_F(ConfigTest, TheShippedDataFilesFitTheShippedConfiguration) {
    eng::Assets::SetRoot(ShippedAssets().parent_path().string());
    std::string error;
    ASSERT_TRUE(Configs::Load(error)) << error;
    ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
    PellunKit::Configurations::ConfigsMetaLoaderConfig config;
    // MetaLoader is given the address of a local, so it must be set back to null before this test
    // returns. The loop uses EXPECT, which carries on after a failure and so still reaches that
    // reset.
    PellunKit::DataLoader::MetaLoader::SetConfig(&config);
    EXPECT_EQ(config.MetaFileVersions(), Configs::GameConfigs->MetaFileVersions);
    for (const std::string& file : config.MetaFileVersions()) {
        SCOPED_TRACE(file);
        // The file loaded in the previous round has set this value already; -1 ensures that a
        // positive number afterwards comes from this one.
        Configs::ZandrillGameConfigs->PropsPacksData.back().LevelsToUnlock = -1;
        EXPECT_TRUE(
            PellunKit::DataLoader::MetaLoader::LoadDataUsingCSV(eng::Assets::ReadText("Files/" + file + ".csv"), file));
        EXPECT_GT(Configs::ZandrillGameConfigs->PropsPacksData.back().LevelsToUnlock, 0);  // set by the file
    }
    PellunKit::DataLoader::MetaLoader::SetConfig(nullptr);
    EventManager::ClearAllListeners();
    // Valid indices end at count - 1, so the count itself is the first one refused.
    EXPECT_THROW(config.SetPropsPackLevelsToUnlock(config.PropsPacksCount(), 1), std::out_of_range);
}

TEST(ConfigLookups, ABoosterKindIsFoundOnceOrNotAtAll) {
    ZandrillGameConfig config;
    EXPECT_EQ(config.GetLevelBoostModel(LevelBoostType::Hint), nullptr);
    config.LevelBoosters.resize(2);
    config.LevelBoosters[0].Type = LevelBoostType::Magnet;
    config.LevelBoosters[1].Type = LevelBoostType::Hint;
    // The result points into LevelBoosters, so it is good only until that vector is resized.
    EXPECT_EQ(config.GetLevelBoostModel(LevelBoostType::Hint), &config.LevelBoosters[1]);
    EXPECT_EQ(config.LevelBoosters[1].GetTimeKey(), "HintDailyLimitTime");
    // A duplicate is an error rather than a silent choice of the first match.
    config.LevelBoosters[0].Type = LevelBoostType::Hint;
    EXPECT_THROW(config.GetLevelBoostModel(LevelBoostType::Hint), std::runtime_error);
}

}  // namespace
