#pragma once
// The screens after a won level on a headless engine with the game's content: the real screen manager under a
// canvas, and the test answering what the rest of the game would: the level counter, the level's stars, the
// pack in progress, and rewarded videos that pay or not.
#include <filesystem>
#include <string>
#include <vector>

#include "economy/economy_types.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "kit/kit_types.h"
#include "kit/ui/ui_view_controller.h"
#include "level_features/level_end/level_complete_view.h"
#include "level_features/level_features_types.h"
#include "match/match_types.h"
#include "tests/kit/kit_fixture.h"

namespace test {

// A pack in progress of `levels` won levels counted from `start`, as the pack pool reckons one.
class FakePack : public IPropsPack {
  public:
    int start = 0;
    int levels = 12;
    bool unlocked = false;
    bool IsUnlocked() override { return unlocked; }
    const std::vector<Pellun::Casual::Quorrel::PropTemplate>& Props() override { return _props; }
    float CalculateProgress(int level) override {
        return static_cast<float>(level - start) / static_cast<float>(levels);
    }
    bool IsPackUnlocked(int level) override { return level - start - 1 >= levels; }

  private:
    std::vector<Pellun::Casual::Quorrel::PropTemplate> _props;
};

// What the test answers and what it heard.
struct Game {
    int level = 5;  // the counter after the win
    int stars = 7;  // the stars of the level just won
    FakePack pack;
    bool videoPays = true;
    bool videoAnswers = true;  // false: the video never reports back (closed before its reward)
    std::vector<PellunKit::Events::AdEventData> ads;
    std::vector<int> starsEvents;
    int nextLevels = 0, homes = 0;

    int CurrentLevel() { return level; }
    int LevelStars() { return stars; }
    PellunKit::Events::CurrentPropPackEventData CurrentPack() {
        return PellunKit::Events::CurrentPropPackEventData(&pack);
    }
    bool ShowAd(PellunKit::Events::AdEventData ad) {
        ads.push_back(ad);
        if (ad.AdType != Pellun::Casual::Ads::AdType::RewardedVideo) return true;
        if (videoAnswers && ad.CallBack) ad.CallBack(videoPays);
        return videoPays;
    }
    void StarsAdded(int count) { starsEvents.push_back(count); }
    void NextLevel() { ++nextLevels; }
    void Home() { ++homes; }
};

class LevelCompleteTest : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
        PellunKit::RegisterKitTypes();
        Pellun::Casual::Quorrel::RegisterMatchTypes();
        RegisterEconomyTypes();
        RegisterLevelFeaturesTypes();
        std::string error;
        ASSERT_TRUE(PellunKit::Configurations::Configs::Load(error)) << error;
        eng::Template root;
        root.file = "screens";
        root.json = eng::Json::Parse(R"({"name": "Screens", "layer": "UI", "rect": {"size": [1125, 2000]},
            "components": [{"type": "Canvas"}, {"type": "UIViewRefs", "ViewContainer": "."},
                           {"type": "UIViewController", "ViewRefs": "."}]})");
        screens = eng::Instantiate(root)->GetComponent<PellunKit::UIView::UIViewController>();
        screens->Show({});
        using PellunKit::Events::Bind;
        EventManager::OnGetCurrentLevel += Bind(&game, &Game::CurrentLevel);
        EventManager::OnGetLevelStars += Bind(&game, &Game::LevelStars);
        EventManager::OnGetCurrentPropPack += Bind(&game, &Game::CurrentPack);
        EventManager::OnShowAd += Bind(&game, &Game::ShowAd);
        EventManager::OnAddStarsWithMultiplier += Bind(&game, &Game::StarsAdded);
        EventManager::OnLoadNextLevel += Bind(&game, &Game::NextLevel);
        EventManager::OnLoadHomeView += Bind(&game, &Game::Home);
    }

    // Opens the level-complete screen as the game flow does after a win.
    Pellun::Casual::Quorrel::LevelCompleteView* Open() {
        EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::LevelComplete));
        return eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::LevelCompleteView>();
    }
    template <class T>
    static T* Find() {
        return eng::SceneManager::FindObjectOfType<T>();
    }
    static double Wallet() {
        return PellunKit::Currency::CurrencyManager::GetCurrency(PellunKit::Currency::Currency::Stars);
    }
    static bool Active(const char* path) {
        auto* view = eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::LevelCompleteView>();
        eng::Node* node = view ? view->GetNode().Find(path) : nullptr;
        return node && node->ActiveInHierarchy();
    }
    static std::string TextAt(const char* path) {
        auto* view = eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::LevelCompleteView>();
        eng::Node* node = view ? view->GetNode().Find(path) : nullptr;
        eng::Text* text = node ? node->GetComponent<eng::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    static void Click(const char* path) {
        auto* view = eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::LevelCompleteView>();
        eng::Node* node = view ? view->GetNode().Find(path) : nullptr;
        eng::Button* button = node ? node->GetComponent<eng::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
    }

    Game game;
    PellunKit::UIView::UIViewController* screens = nullptr;
};

}  // namespace test
