/*
 * Asks the hub about lives only when goHome is false, then fires either the home events or a
 * preload, logging just the retry.
 */
#include "app/flow/failed_level.h"

#include "kit/events/event_manager.h"
#include "services/analytics/ga_manager.h"

void RetryOrGoHome(bool goHome) {
    if (goHome || !EventManager::DoFireHandleCanUseLifeEvent()) {
        EventManager::DoFireHideViewEvent(PellunKit::UIView::Views::GameplayHud);
        EventManager::DoFireLoadHomeViewEvent();
    } else {
        EventManager::DoFirePreLoadGameEvent();
        Pellun::Casual::Analytics::GAManager::LogRetryEvent();
    }
}
