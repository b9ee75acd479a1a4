#include "tools/drive/gallery_power_ups.h"

#include "tools/drive/gallery.h"

#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "level_features/power_ups/power_up_rv_view.h"
#include "match/power_ups/power_ups_controller.h"

namespace quorrel::drive {

namespace {

using Pellun::Casual::Quorrel::PowerUp;

// The power-ups of the level, each held still at a place on the ball's front where no toy hides it.
std::vector<PowerUp*> PlaceInFront() {
    static const eng::Vector3 kPlaces[] = {
        {-1.25f, 1.0f, -2.0f}, {1.25f, 1.0f, -2.0f}, {0, 0, -2.7f}, {-1.25f, -1.0f, -2.0f}, {1.25f, -1.0f, -2.0f}};
    std::vector<PowerUp*> placed;
    for (const auto& p : RunningLevel()->GetPowerUps()->PowerUpsInLevel()) {
        if (!p || placed.size() >= std::size(kPlaces)) continue;
        p->RemoveInteraction();
        p->GetNode().SetPosition(kPlaces[placed.size()]);
        p->GetNode().SetLocalScale(1.3f);
        placed.push_back(p.Get());
    }
    return placed;
}

PowerUp* Find(PowerUpType type) {
    for (const auto& p : RunningLevel()->GetPowerUps()->PowerUpsInLevel())
        if (p && p->PowerUpType() == type) return p.Get();
    return nullptr;
}

}  // namespace

int ShootPowerUps(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    int failures = 0;
    // A returning player on the first level of the power ball, back in a level that holds one of each kind.
    auto values = ReturningPlayerInLevel(PellunKit::Configurations::Configs::GameConfigs->PowerBallUnlockLevel - 1);
    for (const char* kind : {"Bomb", "Rocket", "Propeller", "DiscoBall", "StarMultiplier"})
        values[std::string(kind) + "PowerUpInGame"] = "1";
    if (!RelaunchIntoLevel(driver, values)) return 1;
    PlaceInFront();
    driver.Wait(0.1);
    if (!ShootAs(driver, folder, "PowerUpsInBall", out, shots)) ++failures;

    // Each one tapped, pictured as its burst is at its height.
    const std::pair<PowerUpType, float> bursts[] = {{PowerUpType::StarMultiplier, 0.12f},
                                                    {PowerUpType::Bomb, 0.72f},
                                                    {PowerUpType::Rocket, 0.72f},
                                                    {PowerUpType::Propeller, 1.4f},
                                                    {PowerUpType::DiscoBall, 0.85f}};
    for (const auto& [type, at] : bursts) {
        PlaceInFront();
        PowerUp* p = Find(type);
        if (!p) {
            eng::log::Error("gallery: no {} power-up", eng::EnumName(type));
            ++failures;
            continue;
        }
        p->PowerUpClicked();
        driver.Wait(at);
        if (!ShootAs(driver, folder, std::string("PowerUp-") + eng::EnumName(type), out, shots)) ++failures;
        driver.Wait(2.5);
    }

    // The HUD's own video button, slid in as the power-ups controller offers it.
    auto* view =
        dynamic_cast<Pellun::Casual::Quorrel::PowerUpRvView*>(EventManager::DoFireGetPowerUpsRvViewDataEvent().RvView);
    if (view) {
        RunningLevel()->GetPowerUps()->ShowPowerUpRvView();
        driver.Wait(0.6);
        if (!ShootAs(driver, folder, "PowerUpRvView", out, shots)) ++failures;
        view->Hide();
        driver.Wait(0.4);
    } else {
        eng::log::Error("gallery: the HUD has no video button");
        ++failures;
    }

    // The power ball owned for good, so that the next load drops one.
    EventManager::DoFirePowerBallPermanentPurchasedEvent();
    // The power ball, dropped in and opening, its power-ups about to jump into the ball.
    PellunKit::Database::DatabaseManager::SetBool("PowerBallLoaded", false);
    RunningLevel()->GetPowerBall()->LoadPowerBall(LevelType::Normal, false);
    driver.Wait(1.3);
    if (!ShootAs(driver, folder, "PowerBall", out, shots)) ++failures;
    driver.Wait(2);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    return failures;
}

}  // namespace quorrel::drive
