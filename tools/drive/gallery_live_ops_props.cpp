#include "tools/drive/gallery_live_ops_props.h"

#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "kit/config/configs.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "match/live_ops/mini_live_ops_props_controller.h"
#include "tools/drive/gallery.h"

namespace quorrel::drive {

namespace {

using Pellun::Casual::Quorrel::MiniLiveOpsProp;
using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Configurations::Configs;

// The event's progress as the counter shows it, where no event controller answers: three of ten collected.
struct PicturedProgress {
    MiniLiveOpsPropCollectionModel Answer() {
        return MiniLiveOpsPropCollectionModel{&Configs::GameConfigs->MiniLiveOpsData.front(), 3, 10};
    }
};

// Drops one collectable into the ball, as a merge does while an event runs, and waits until it has settled.
MiniLiveOpsProp* DropOne(Driver& driver) {
    auto& collectables = *RunningLevel()->GetMiniLiveOpsProps();
    const size_t before = collectables.PropsInLevel().size();
    collectables.CheckForPropSpawn(LevelType::Normal);
    for (int i = 0; i < 60; ++i, driver.Wait(0.1)) {
        const auto& list = collectables.PropsInLevel();
        if (list.size() > before && list.back() && list.back()->IsInteractable()) return list.back().Get();
    }
    eng::log::Error("gallery: no collectable dropped into the ball");
    return nullptr;
}

// Holds the collectable still on the ball's front, where no toy hides it.
void HoldInFront(MiniLiveOpsProp* prop, eng::Vector3 place) {
    if (auto* body = prop->_Rigidbody.Get()) body->SetKinematic(true);
    prop->GetNode().SetPosition(place);
}

}  // namespace

int ShootLiveOpsCollectables(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    int failures = 0;
    const int level = Configs::GameConfigs->LiveOpsUnlockLevel - 1;
    auto values = ReturningPlayerInLevel(level);
    // No special offer over it.
    values["LastSpecialOfferTimePrefTime"] = PellunKit::Database::DatabaseManager::DateText(eng::Clock::UtcNow());
    if (!RelaunchIntoLevel(driver, values)) return 1;
    ZandrillController* game = RunningLevel();
    // The event runs and every merge may drop one; each stays long enough for its pictures.
    GameConfig& tuning = *Configs::GameConfigs;
    const int matches = tuning.LiveOpsPropSpawnMatches, lifeTime = tuning.LiveOpsPropLifeTime;
    const float probability = tuning.LiveOpsPropSpawnProbability;
    EventManager::DoFireCanSpawnPropEvent(true);
    tuning.LiveOpsPropSpawnMatches = 1;
    tuning.LiveOpsPropSpawnProbability = 1;
    tuning.LiveOpsPropLifeTime = 60;
    PicturedProgress progress;
    const bool answered = EventManager::DoFireGetMiniLiveOpsPropsDataEvent().EventData != nullptr;
    if (!answered)
        EventManager::OnGetMiniLiveOpsPropsData += PellunKit::Events::Bind(&progress, &PicturedProgress::Answer);

    // Every theme's collectable, two rows of four on the ball's front.
    std::vector<eng::Handle<eng::Node>> shown;
    const auto& themes = Configs::GameConfigs->MiniLiveOpsData;
    for (size_t i = 0; i < themes.size(); ++i) {
        const std::string path = themes[i].Prop.ResourceFilePath();
        eng::Node* node = path.empty() ? nullptr : eng::Instantiate(path + ".json");
        auto* prop = node ? node->GetComponent<MiniLiveOpsProp>() : nullptr;
        if (!prop) {
            eng::log::Error("gallery: no collectable for theme {}", i);
            ++failures;
            continue;
        }
        HoldInFront(prop, eng::Vector3(-1.95f + 1.3f * static_cast<float>(i % 4), i < 4 ? 2.1f : 0.5f, -3.2f));
        node->SetEulerAngles(eng::Vector3(-10, 0, 0));
        if (prop->_glow) prop->_glow->Play();
        shown.emplace_back(node);
    }
    driver.Wait(0.8);
    if (!ShootAs(driver, folder, "LiveOpsCollectables", out, shots)) ++failures;
    for (auto& node : shown)
        if (node) eng::Node::Destroy(node.Get());
    driver.Wait(0.1);

    // One of the running event's, glowing in the ball, and one blinking near the end of its time.
    if (MiniLiveOpsProp* prop = DropOne(driver)) {
        HoldInFront(prop, game->GetParentTransform()->Position() + eng::Vector3(-0.9f, 0.8f, -2.2f));
        prop->GetNode().SetEulerAngles(eng::Vector3(-15, 20, 10));
        driver.Wait(0.6);
        if (!ShootAs(driver, folder, "LiveOpsCollectableInBall", out, shots)) ++failures;
        tuning.LiveOpsPropLifeTime = 4;
        if (MiniLiveOpsProp* blinking = DropOne(driver)) {
            HoldInFront(blinking, game->GetParentTransform()->Position() + eng::Vector3(0.9f, -0.6f, -2.3f));
            blinking->GetNode().SetEulerAngles(eng::Vector3(10, -25, -15));
            driver.Wait(2.55);
            if (!ShootAs(driver, folder, "LiveOpsCollectableBlinking", out, shots)) ++failures;
        } else {
            ++failures;
        }
        tuning.LiveOpsPropLifeTime = 60;
        // Tapped: on its way to the HUD's counter, which has slid in, and landing there.
        prop->ItemSelected();
        driver.Wait(0.85);
        if (!ShootAs(driver, folder, "LiveOpsCollectableFlight", out, shots)) ++failures;
        driver.Wait(0.45);
        if (!ShootAs(driver, folder, "MiniLiveOpsPropCollectionView", out, shots)) ++failures;
        driver.Wait(2);
    } else {
        ++failures;
    }
    if (!answered)
        EventManager::OnGetMiniLiveOpsPropsData -= PellunKit::Events::Bind(&progress, &PicturedProgress::Answer);
    tuning.LiveOpsPropSpawnMatches = matches;
    tuning.LiveOpsPropSpawnProbability = probability;
    tuning.LiveOpsPropLifeTime = lifeTime;
    game->GetMiniLiveOpsProps()->ForceRemoveProps();
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    return failures;
}

}  // namespace quorrel::drive
