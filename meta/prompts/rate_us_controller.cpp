/*
 * Keeps a handler on the rate-us event for the controller's lifetime and answers it by asking for
 * the rate-us view when the level matches.
 */
#include "meta/prompts/rate_us_controller.h"

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"

namespace Pellun::Casual::Prompts {

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

RateUsController::RateUsController() {
    EventManager::OnShowRateUsDialogue += Bind(this, &RateUsController::ShowRateusView);
}

RateUsController::~RateUsController() {
    EventManager::OnShowRateUsDialogue -= Bind(this, &RateUsController::ShowRateusView);
}

void RateUsController::ShowRateusView() {
    // Equality, not a threshold: with 10 configured, levels 9 and 11 open nothing.
    if (Configs::GameConfigs->ShowRateUsAtLevel != EventManager::DoFireGetCurrentLevelEvent()) return;
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::RateUsView));
}

}  // namespace Pellun::Casual::Prompts
