#include "tools/drive/gallery.h"

#include <filesystem>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "economy/boosters/level_boosters_state.h"
#include "economy/cash/cash_view.h"
#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "kit/ui/ui_view_controller.h"
#include "level_features/boosters/gameplay/freeze_time_boost_view.h"
#include "level_features/boosters/gameplay/hint_boost_view.h"
#include "level_features/boosters/gameplay/shuffle_boost_view.h"
#include "level_features/premium_props/premium_prop_rv_offer_view.h"
#include "match/core/match_interfaces.h"
#include "match/feedback/appreciation_banner_view.h"
#include "match/stars/stars_controller.h"
#include "meta/streak/streak_ufo.h"
#include "platform/ads/local_ads.h"
#include "platform/consent/local_consent.h"
#include "platform/platform_services.h"
#include "platform/store/local_store.h"
#include "tools/drive/gallery_boosters.h"
#include "tools/drive/gallery_chests.h"
#include "tools/drive/gallery_daily.h"
#include "tools/drive/gallery_info.h"
#include "tools/drive/gallery_level_end.h"
#include "tools/drive/gallery_live_ops.h"
#include "tools/drive/gallery_live_ops_props.h"
#include "tools/drive/gallery_offers.h"
#include "tools/drive/gallery_piggy.h"
#include "tools/drive/gallery_power_ups.h"
#include "tools/drive/gallery_sheets.h"
#include "tools/drive/gallery_shop.h"
#include "tools/drive/gallery_tutorials.h"

namespace quorrel::drive {

namespace {
using PellunKit::UIView::Views;

constexpr float kOpenSeconds = 0.6f;  // long enough for a popup's opening animation to settle

// Stands in for the level-end flow, which the revive screens are opened with; the pictures tap nothing.
struct PicturedLoss : Pellun::Casual::Quorrel::IClockExtraTimeHandler, Pellun::Casual::Quorrel::ITrayClearHandler {
    void GiveExtraTime(bool, bool) override {}
    void ClearTray(bool, bool) override {}
};

// The model a screen is opened with in play, where it needs one.
std::any ModelFor(Views id) {
    if (std::any model = LevelEndModel(id); model.has_value()) return model;
    if (std::any model = OfferScreenModel(id); model.has_value()) return model;
    if (std::any model = LiveOpsScreenModel(id); model.has_value()) return model;
    if (id == Views::ChestRewardView) return ChestRewardModelForGallery();
    static PicturedLoss loss;
    if (id == Views::OutOfTime) return static_cast<Pellun::Casual::Quorrel::IClockExtraTimeHandler*>(&loss);
    if (id == Views::SpaceFull) return static_cast<Pellun::Casual::Quorrel::ITrayClearHandler*>(&loss);
    if (id == Views::PremiumPropRvOffer) {
        // The golden crown, as the offer after a won level shows it.
        const auto& models = PellunKit::Configurations::Configs::ZandrillGameConfigs->PremiumPropsMenuObjects;
        if (models.size() > 2) return Pellun::Casual::Quorrel::PremiumPropRvOfferData{models[2], [] {}, false};
    }
    return {};
}

// Dresses a screen as a player meets it in play, where it shows more than it does fresh; answers what was
// added to the scene for it, to be removed after the picture.
eng::Node* StageScreen(Views id, Driver& driver) {
    if (StageLevelEndScreen(id, driver)) return nullptr;
    if (id == Views::PremiumPropRvOffer) {
        driver.Wait(1.2f);  // the toy has loaded and turned a little
        return nullptr;
    }
    if (id == Views::Lives) {
        // Two lives spent: the widget counts down to the next one.
        EventManager::DoFireConsumeGameLifeEvent();
        EventManager::DoFireConsumeGameLifeEvent();
        driver.Wait(1.1f);
        return nullptr;
    }
    if (id == Views::Bank) {
        // Met with coins enough to crack it.
        StagePiggyBankPopup();
        EventManager::DoFireHideViewEvent(Views::Bank);
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Bank));
        driver.Wait(kOpenSeconds);
        return nullptr;
    }
    if (id == Views::GameLivesBuyView) {
        // Met out of lives, with a free refill still waiting.
        while (EventManager::DoFireGetCurrentGameLivesEvent() > 0) EventManager::DoFireConsumeGameLifeEvent();
        EventManager::DoFireHideViewEvent(Views::GameLivesBuyView);
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameLivesBuyView, false));
        driver.Wait(kOpenSeconds);
        return nullptr;
    }
    if (id == Views::GameMenu) {
        // Met after leaving a level: the level is put away, the home world shows and the home screen opens.
        EventManager::DoFireHideAllViewsEvent();
        EventManager::DoFireStopGameEvent();
        driver.Wait(kOpenSeconds);
        return nullptr;
    }
    if (id == Views::OutOfTime || id == Views::SpaceFull) {
        // Met with coins to spare, the video's countdown half drained.
        PellunKit::Currency::CurrencyManager::AddCurrency(PellunKit::Currency::Currency::Cash, 450);
        driver.Wait(2.2f);
        return nullptr;
    }
    if (id != Views::GameplayHud) return nullptr;
    // A level under way: its header, stars earned and a combo running, a praise on the last merge and its
    // stars on their way to the counter.
    GameplayHeaderEventData header;
    header.Header = "LEVEL 07";
    header.ShowNormalHeader = true;
    EventManager::DoFireSetGameplayHeaderEvent(header);
    // The level underneath is the first launch's tutorial; its prompt does not belong to the seventh level.
    if (eng::Node* prompt = Driver::FindActive("Bubble")) prompt->SetActive(false);
    driver.Wait(kOpenSeconds);
    eng::Node* piece = eng::Instantiate("prefabs/match/Stars.json");
    auto* controller = piece ? piece->GetComponent<Pellun::Casual::Quorrel::StarsController>() : nullptr;
    if (controller) {
        controller->Initialize();
        controller->LoadLevelStars("Normal");
    }
    if (auto* stars = EventManager::DoFireGetStarViewEvent().StarsView.Get()) {
        stars->UpdateStarText(24);
        if (auto* combo = stars->StarsComboView.Get()) {
            combo->SetBarState(true);
            combo->UpdateComboText(3);
            combo->UpdateComboBar(0.65f);
        }
    }
    if (auto* banner = EventManager::DoFireGetAppreciationBannerViewEvent().AppreciationBannerView.Get())
        banner->ShowBanner("Awesome!", eng::Color(0.49f, 1, 0.54f, 1));
    if (controller) {
        const eng::Vector3 merge(eng::Application::Width() * 0.55f, eng::Application::Height() * 0.45f, 0);
        controller->GiveStarsOnPowerUpsBurst(merge, 6);
    }
    driver.Wait(0.45f);  // the praise has burst in and the stars are in flight
    return piece;
}

// The HUD of a level lost twice by time, so that it offers the skip: first free, then for a video. Answers how
// many pictures failed and counts the ones written in `shots`.
int ShootHudSkip(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    using PellunKit::Database::DatabaseManager;
    auto* game = eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::ZandrillController>(true);
    Pellun::Casual::Quorrel::LevelSkip* skip = game ? game->GetLevelSkip() : nullptr;
    if (!skip) return 1;
    int failures = 0;
    // The losses go through the skip's own counters, which read their saved values once.
    skip->OnLevelAttempt(LevelFailState::OutOfTime);
    skip->OnLevelAttempt(LevelFailState::OutOfTime);
    for (bool freeSkipUsed : {false, true}) {
        DatabaseManager::SetBool("hasPlayerUsedFreeSkip", freeSkipUsed);
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameplayHud));
        Pellun::Platform::Local().ShowBanner("Gameplay");
        EventManager::DoFireBannerAdStateUpdatedEvent(true);
        driver.Wait(kOpenSeconds);
        const std::string file = folder + (freeSkipUsed ? "/GameplayHud-skip-video.png" : "/GameplayHud-skip.png");
        if (driver.Shot(file)) {
            ++shots;
            eng::Json o = eng::Json::MakeObject();
            o.Set("shot", file);
            o.Set("draw_calls", eng::Render::DrawCalls());
            out << o.Dump() << "\n";
        } else {
            ++failures;
        }
        EventManager::DoFireHideAllViewsEvent();
        driver.Wait(0.3f);
    }
    Pellun::Platform::Local().HideBanner("Gameplay");
    skip->OnClearLevelAttempts();
    DatabaseManager::RemoveKey("hasPlayerUsedFreeSkip");
    return failures;
}

// The HUD's booster row in its states: a stock to use, the price of an empty stock and a kind still locked side by
// side, then a claimed booster's icons flying into its button. Answers how many pictures failed and counts the
// ones written in `shots`.
int ShootHudBoosters(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    using Pellun::Casual::Quorrel::LevelBoostersState;
    int failures = 0;
    const auto shoot = [&](const std::string& name) {
        const std::string file = folder + "/" + name + ".png";
        if (!driver.Shot(file)) {
            ++failures;
            return;
        }
        ++shots;
        eng::Json o = eng::Json::MakeObject();
        o.Set("shot", file);
        o.Set("draw_calls", eng::Render::DrawCalls());
        out << o.Dump() << "\n";
    };
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameplayHud));
    Pellun::Platform::Local().ShowBanner("Gameplay");
    EventManager::DoFireBannerAdStateUpdatedEvent(true);  // the row stands above the banner
    driver.Wait(kOpenSeconds);
    auto view = [](const char* name) -> BaseGameplayBoostView* {
        eng::Node* node = Driver::FindActive(name);
        return node ? node->GetComponent<BaseGameplayBoostView>() : nullptr;
    };
    BaseGameplayBoostView* hint = view("Hint");
    BaseGameplayBoostView* freeze = view("Freeze");
    BaseGameplayBoostView* shuffle = view("Shuffle");
    if (!hint || !freeze || !shuffle) {
        eng::log::Error("gallery: the booster row did not open");
        EventManager::DoFireHideAllViewsEvent();
        return 1;
    }
    LevelBoostersState::SetLevelBoosterCount(LevelBoostType::Hint, 2);
    LevelBoostersState::SetLevelBoosterCount(LevelBoostType::Freeze, 0);
    hint->SetUnlockedState();
    freeze->SetUnlockedState();
    shuffle->SetLockedState();
    EventManager::DoFireUpdateLevelBoostsViewEvent();
    driver.Wait(0.2f);
    shoot("GameplayHud-boosters");
    EventManager::DoFireLevelBoostPurchaseEvent(LevelBoostType::Hint);
    driver.Wait(0.3f);
    shoot("GameplayHud-boosters-flyin");
    driver.Wait(1.5f);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3f);
    Pellun::Platform::Local().HideBanner("Gameplay");
    EventManager::DoFireBannerAdStateUpdatedEvent(false);
    return failures;
}

// Taps `button` and pictures what it brings up under `name`; answers the failures (0 or 1).
int TapAndShoot(Driver& driver, const char* button, const std::string& folder, const std::string& name,
                std::ostream& out, int& states) {
    std::string error;
    if (!driver.Tap(button, error)) {
        eng::log::Error("gallery: {}", error);
        return 1;
    }
    driver.Wait(0.5);
    return ShootAs(driver, folder, name, out, states) ? 0 : 1;
}

// The streak warnings, met by a player on a streak who presses restart on the pause screen or gives up on the
// out-of-time screen for the first time.
int ShootStreakWarnings(Driver& driver, const std::string& folder, std::ostream& out, int& states) {
    if (EventManager::DoFireGetCurrentStreakCountEvent() <= 0) {
        eng::log::Error("gallery: no streak to warn of");
        return 1;
    }
    int failures = 0;
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::LevelPause));
    driver.Wait(kOpenSeconds);
    failures += TapAndShoot(driver, "RestartButton", folder, "LevelPauseStreakWarning", out, states);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3f);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::OutOfTime, ModelFor(Views::OutOfTime)));
    driver.Wait(PellunKit::Configurations::Configs::ViewConfigs->AdButtonDuration + 1);
    failures += TapAndShoot(driver, "RetryButton", folder, "OutOfTimeStreakWarning", out, states);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3f);
    return failures;
}

// The premium-prop offer once its video has paid: the toy settles and the claim button has grown.
int ShootPremiumPropClaim(Driver& driver, const std::string& folder, std::ostream& out, int& states) {
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::PremiumPropRvOffer, ModelFor(Views::PremiumPropRvOffer)));
    driver.Wait(1.2f);
    auto* view = eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::PremiumPropRvOfferView>();
    if (!view) {
        eng::log::Error("gallery: the premium-prop offer did not open");
        return 1;
    }
    view->RvPropBought(true);
    driver.Wait(1.0f);
    const bool shot = ShootAs(driver, folder, "PremiumPropRvOffer-claim", out, states);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3f);
    return shot ? 0 : 1;
}

// The resume screen in its second layout, met over the level after an in-level interstitial.
int ShootResumeAfterInterstitial(Driver& driver, const std::string& folder, std::ostream& out, int& states) {
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GamePauseForOffer, true));
    driver.Wait(kOpenSeconds);
    const bool shot = ShootAs(driver, folder, "GamePauseForOffer-interstitial", out, states);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3f);
    return shot ? 0 : 1;
}

// The streak UFO over a level being played, its beam on and the first kind of toys rising into it.
int ShootStreakUfo(Driver& driver, const std::string& folder, std::ostream& out, int& states) {
    using Pellun::Casual::Quorrel::ZandrillController;
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireLoadHomeViewEvent();
    driver.Wait(kOpenSeconds);
    std::string error;
    if (!driver.Tap("StartButton", error)) {
        eng::log::Error("gallery: {}", error);
        return 1;
    }
    ZandrillController* game = nullptr;
    for (int i = 0; i < 240; ++i, driver.Wait(0.25)) {
        game = eng::SceneManager::FindObjectOfType<ZandrillController>();
        if (game && game->IsAlreadyLoaded() && game->GetProps()->RemainingProps() > 0 &&
            !game->GetProps()->IsSpawning())
            break;
        game = nullptr;
    }
    auto* refs = eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::StreakUfoRefs>(true);
    if (!game || !refs || !refs->Ufo || !refs->GamePosition) {
        eng::log::Error("gallery: no level with a UFO came up");
        return 1;
    }
    driver.Wait(1.5);
    // Staged as the UFO of a three-win streak looks, hovering with its beam on and the header out of its way.
    EventManager::DoFireSetGameplayHeaderPositionEvent(false);
    refs->Ufo->SetActive(true);
    refs->Ufo->SetLocalPosition(refs->GamePosition->LocalPosition());
    if (refs->Gems) refs->Gems->SetActive(true);
    if (refs->Glasses1) refs->Glasses1->SetActive(false);
    if (refs->Glasses2) refs->Glasses2->SetActive(true);
    if (refs->UfoBeam) refs->UfoBeam->Play();
    driver.Wait(0.5);
    game->ApplyUfo(1, refs->Ufo->Position());
    driver.Wait(0.45);
    const bool shot = ShootAs(driver, folder, "StreakUfo", out, states);
    if (refs->UfoBeam) refs->UfoBeam->Stop(eng::StopAction::ClearParticles);
    refs->Ufo->SetActive(false);
    EventManager::DoFireSetGameplayHeaderPositionEvent(true);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3f);
    return shot ? 0 : 1;
}

// The local services' own screens: a rewarded test ad part-way through its countdown, the privacy dialog and the
// test purchase sheet.
int ShootLocalServices(Driver& driver, const std::string& folder, std::ostream& out, int& parts) {
    int failures = 0;
    for (int i = 0; i < 20 && !EventManager::DoFireIsRvLoadedEvent(); ++i) driver.Wait(0.25);
    EventManager::DoFireShowAdEvent(
        PellunKit::Events::AdEventData(Pellun::Casual::Ads::AdType::RewardedVideo, "stars_multiplier", nullptr));
    driver.Wait(1.3);
    if (auto* card = Pellun::Platform::Local().Card()) {
        if (!ShootAs(driver, folder, "TestAdCard", out, parts)) ++failures;
        if (card->LeaveButton) card->LeaveButton->Click();
    } else {
        eng::log::Error("gallery: the test ad did not show");
        ++failures;
    }
    driver.Wait(0.3);
    Pellun::Platform::Consent().OpenPrivacyDialog();
    driver.Wait(kOpenSeconds);
    if (!ShootAs(driver, folder, "PrivacyDialog", out, parts)) ++failures;
    Pellun::Platform::LocalConsentModule().Reset();
    driver.Wait(0.3);
    Pellun::Platform::Store().Purchase("booster_bundle");
    driver.Wait(kOpenSeconds);
    if (auto* sheet = Pellun::Platform::LocalStoreService().Sheet()) {
        if (!ShootAs(driver, folder, "TestPurchaseSheet", out, parts)) ++failures;
        sheet->Close();
    } else {
        eng::log::Error("gallery: the test purchase sheet did not show");
        ++failures;
    }
    driver.Wait(0.3);
    return failures;
}

// The panels that live inside the home screen, and their places in it.
int HomePanelIndex(Views id) {
    if (id == Views::Market) return 0;
    if (id == Views::Leaderboard) return 1;
    if (id == Views::MainMenu) return 2;
    if (id == Views::DailyChallenge) return 3;
    if (id == Views::Team) return 4;
    return -1;
}

// A panel pictured as a player meets it: the home screen open on it. False when the picture failed.
bool ShootHomePanel(Driver& driver, Views id, const std::string& file) {
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireLoadHomeViewEvent();
    driver.Wait(kOpenSeconds);
    EventManager::DoFireShowGameMenuViewEvent(HomePanelIndex(id));
    driver.Wait(1.2);
    const bool shot = driver.Shot(file);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3f);
    return shot;
}

// The parts that screens carry, each pictured on the screens' canvas in the state a player meets it; answers
// how many pictures failed.
int ShootParts(Driver& driver, const std::string& folder, std::ostream& out, int& parts) {
    auto* screens = eng::SceneManager::FindObjectOfType<PellunKit::UIView::UIViewController>();
    eng::Node* node = screens ? eng::Instantiate("prefabs/economy/CashView.json", &screens->GetNode()) : nullptr;
    auto* counter = node ? node->GetComponent<Pellun::Casual::Cash::CashView>() : nullptr;
    if (!counter) {
        eng::log::Error("gallery: the coin counter did not open");
        return 1;
    }
    // The coin counter during a count-up: a reward on its way, the number part-way up, coins in flight.
    counter->Show({});
    driver.Wait(0.3);
    AnimateCashModel gain;
    gain.Cash = 250;
    EventManager::DoFireAnimateCashEvent(gain);
    driver.Wait(1.55);
    const std::string file = folder + "/CashView.png";
    const bool shot = driver.Shot(file);
    if (shot) {
        ++parts;
        eng::Json o = eng::Json::MakeObject();
        o.Set("shot", file);
        o.Set("draw_calls", eng::Render::DrawCalls());
        out << o.Dump() << "\n";
    }
    eng::Node::Destroy(node);
    driver.Wait(2);  // the count-up ends and pays
    return shot ? 0 : 1;
}
}  // namespace

bool ShootAs(Driver& driver, const std::string& folder, const std::string& name, std::ostream& out, int& shots) {
    const std::string file = folder + "/" + name + ".png";
    if (!driver.Shot(file)) return false;
    ++shots;
    eng::Json o = eng::Json::MakeObject();
    o.Set("shot", file);
    o.Set("draw_calls", eng::Render::DrawCalls());
    out << o.Dump() << "\n";
    return true;
}

bool Tap(Driver& driver, const std::string& name) {
    std::string error;
    if (driver.Tap(name, error)) return true;
    eng::log::Error("gallery: {}", error);
    return false;
}

bool RelaunchWith(Driver& driver, const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) Driver::SetSavedValue(key, value);
    std::string error;
    if (driver.Relaunch(error)) return true;
    eng::log::Error("gallery: {}", error);
    return false;
}

Pellun::Casual::Quorrel::ZandrillController* RunningLevel() {
    return eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::ZandrillController>();
}

bool RelaunchIntoLevel(Driver& driver, const std::map<std::string, std::string>& values) {
    auto underWay = [] {
        auto* g = RunningLevel();
        return g && g->GetNode().ActiveInHierarchy() && g->IsAlreadyLoaded() && g->GetProps()->RemainingProps() > 0 &&
               !g->GetProps()->IsSpawning();
    };
    if (!RelaunchWith(driver, values) || !PassResumeScreen(driver)) return false;
    for (int i = 0; i < 240 && !underWay(); ++i) driver.Wait(0.25);
    if (!underWay()) {
        eng::log::Error("gallery: the level left in progress did not get under way");
        return false;
    }
    driver.Wait(2);
    return true;
}

bool PassResumeScreen(Driver& driver) {
    constexpr const char* kResume = "GamePauseForOffer/NormalGroup/ResumeButton";
    for (int i = 0; i < 600 && !Driver::FindActive(kResume); ++i) driver.Wait(1.0 / 60);
    driver.Wait(0.1);  // laid out
    std::string error;
    if (!driver.Tap(kResume, error)) {
        eng::log::Error("gallery: {}", error);
        return false;
    }
    driver.Wait(0.1);
    if (!Driver::FindActive(kResume)) return true;
    eng::log::Error("gallery: the resume screen stayed");
    return false;
}

void LeaveLevelAndCloseScreens(Driver& driver) {
    EventManager::DoFireStopGameEvent();
    driver.Wait(0.6);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
}

eng::Json RunGallery(Driver& driver, const std::string& folder, std::ostream& out) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int shots = 0, failures = 0;
    driver.TakeOverflows();  // only this gallery's pictures count
    std::vector<Views> panels;
    // The player has won two levels in a row, so the screens that show the streak show it.
    Driver::SetSavedValue("StreakCount", "2");
    // The first-chest tutorial is behind the player; it is pictured on its own.
    Driver::SetSavedValue("ChestTutorialCompleted", "1");
    // Screens live in the main scene, which comes after the loading scene (a few seconds on a first launch).
    for (int i = 0; i < 120 && !eng::SceneManager::FindObjectOfType<PellunKit::UIView::UIViewController>(); ++i)
        driver.Wait(0.25);
    driver.Wait(1);
    // Every screen id the game names, so that a new screen joins the gallery as soon as its template exists.
    for (const auto& [value, screenName] : EngEnumTable(static_cast<Views*>(nullptr)).entries) {
        auto id = static_cast<Views>(value);
        std::string name = screenName;
        std::string path = std::string(PellunKit::UIView::UIViewController::kTemplateFolder) + name + ".json";
        if (!eng::Assets::FileExists(eng::Assets::Root() + "/" + path)) continue;  // not built yet
        if (id == Views::BoostInfo) continue;  // pictured over a running level, at the end
        if (HomePanelIndex(id) >= 0) {         // pictured inside the home screen, once it has been met
            panels.push_back(id);
            continue;
        }
        try {
            EventManager::DoFireShowViewEvent(UIViewDataModel(id, ModelFor(id)));
        } catch (const std::exception& e) {
            eng::log::Error("gallery: {} did not open: {}", name, e.what());
            ++failures;
            continue;
        }
        driver.Wait(kOpenSeconds);
        // The banner lies under a level being played only; every other screen is met without it.
        if (id == Views::GameplayHud || id == Views::AdLoading) Pellun::Platform::Local().ShowBanner("Gameplay");
        // A level's load tells its parts that the banner is up; the HUD's booster row then stands above it.
        if (id == Views::GameplayHud)
            EventManager::DoFireBannerAdStateUpdatedEvent(true);
        else
            Pellun::Platform::Local().HideBanner("Gameplay");
        eng::Handle<eng::Node> staged(StageScreen(id, driver));
        std::string file = folder + "/" + name + ".png";
        if (driver.Shot(file)) {
            ++shots;
            eng::Json o = eng::Json::MakeObject();
            o.Set("shot", file);
            o.Set("draw_calls", eng::Render::DrawCalls());
            out << o.Dump() << "\n";
        } else {
            ++failures;
        }
        if (eng::Node* piece = staged.Get()) eng::Node::Destroy(piece);
        EventManager::DoFireHideAllViewsEvent();
        driver.Wait(0.3f);
    }
    Pellun::Platform::Local().HideBanner("Gameplay");  // the home screen has none
    for (Views id : panels) {
        const std::string file = folder + "/" + eng::EnumName(id) + ".png";
        if (!ShootHomePanel(driver, id, file)) {
            ++failures;
            continue;
        }
        ++shots;
        eng::Json o = eng::Json::MakeObject();
        o.Set("shot", file);
        o.Set("draw_calls", eng::Render::DrawCalls());
        out << o.Dump() << "\n";
    }
    // Second pictures of screens, in a state that their first one does not show.
    int states = 0;
    failures += ShootLevelCompletePackFull(driver, folder, out, states);
    failures += ShootStreakWarnings(driver, folder, out, states);
    failures += ShootPiggyBank(driver, folder, out, states);
    failures += ShootHudSkip(driver, folder, out, states);
    failures += ShootPremiumPropClaim(driver, folder, out, states);
    failures += ShootResumeAfterInterstitial(driver, folder, out, states);
    failures += ShootHudBoosters(driver, folder, out, states);
    failures += ShootHomeBoostsReward(driver, folder, out, states);
    failures += ShootShopStates(driver, folder, out, states);
    failures += ShootOffers(driver, folder, out, states);
    int parts = 0;
    failures += ShootParts(driver, folder, out, parts);
    failures += ShootLocalServices(driver, folder, out, parts);
    // Last, as they start the game again on other levels.
    failures += ShootLevelBoosters(driver, folder, out, states);
    failures += ShootPowerUps(driver, folder, out, states);
    failures += ShootLiveOpsCollectables(driver, folder, out, states);
    failures += ShootStreakUfo(driver, folder, out, states);
    failures += ShootBoostInfo(driver, folder, out, shots, states);
    failures += ShootBoostTutorials(driver, folder, out, states);
    failures += ShootChests(driver, folder, out, states);
    failures += ShootLiveOps(driver, folder, out, states);
    failures += ShootDailyChallenge(driver, folder, out, states);
    // The sheets' file-name labels are the sheets' own business; the screens' texts are counted up to here.
    const std::vector<std::string> overflows = driver.TakeOverflows();
    failures += ShootContactSheets(driver, folder, out, states);
    driver.TakeOverflows();
    for (const std::string& text : overflows) {
        eng::Json o = eng::Json::MakeObject();
        o.Set("overflow", text);
        out << o.Dump() << "\n";
    }
    eng::Json summary = eng::Json::MakeObject();
    summary.Set("command", "gallery");
    summary.Set("screens", shots);
    summary.Set("parts", parts);
    summary.Set("states", states);
    summary.Set("overflows", static_cast<int>(overflows.size()));
    summary.Set("errors", driver.Errors() + failures);
    out << summary.Dump() << "\n";
    return summary;
}

}  // namespace quorrel::drive
