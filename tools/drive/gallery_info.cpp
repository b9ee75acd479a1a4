/*
 * Pictures popups and a short animation by firing the game's events directly instead of tapping
 * through to them. Each function waits for the moment it wants, takes the picture and hides what
 * it showed, so the next picture starts without it.
 */
#include "tools/drive/gallery_info.h"

#include "tools/drive/gallery.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"

namespace quorrel::drive {
namespace {

using PellunKit::UIView::Views;

}  // namespace

int ShootBoostInfo(Driver& driver, const std::string& folder, std::ostream& out, int& screens, int& shots) {
    int failures = 0;
    bool first = true;
    for (const LevelBoostModel& model : PellunKit::Configurations::Configs::Zandrill().LevelBoosters) {
        if (model.Placement == LevelBoostPlacement::Menu) continue;
        // The first kind is the screen's own picture, the others its further states.
        const std::string name = first ? "BoostInfo" : "BoostInfo-" + eng::EnumName(model.Type);
        // Chosen while `first` still holds for this model. With three in-level kinds, one picture
        // goes to `screens` and two to `shots`.
        int& counter = first ? screens : shots;
        first = false;
        // The event gets the model's address, so the loop goes by reference: a copy would be gone
        // after its own round.
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::BoostInfo, &model));
        driver.Wait(0.8);  // popped in, its sprites loaded
        if (!ShootAs(driver, folder, name, out, counter)) ++failures;
        EventManager::DoFireHideViewEvent(Views::BoostInfo);
        driver.Wait(0.3);
    }
    return failures;
}

int ShootHomeBoostsReward(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireLoadHomeViewEvent();
    driver.Wait(1.2);
    if (!Driver::FindActive("GameMenu/BoostsReward")) {
        eng::log::Error("gallery: the home screen's booster fly-in is missing");
        return 1;
    }
    EventManager::DoFireAnimateGameMenuBoostEvent(BoostRewardAnimationModel{{0, 0, 1, 1, 1}, {}, {}});
    driver.Wait(0.62);  // the hint is well on its way, the others just set off
    // The result is kept rather than returned at once, so the flight ends and the views are hidden
    // even when the picture fails.
    const bool shot = ShootAs(driver, folder, "GameMenu-boosters-flyin", out, shots);
    driver.Wait(1.5);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    return shot ? 0 : 1;
}

}  // namespace quorrel::drive
