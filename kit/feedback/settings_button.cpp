/*
 * Starts the screen manager, then hooks the button's click to a show request for the settings
 * view.
 */
#include "kit/feedback/settings_button.h"

#include "engine/ui/button.h"
#include "kit/events/event_manager.h"

void SettingsButton::Start() {
    if (screens) screens->Show({});
    if (auto* button = GetNode().GetComponent<eng::Button>()) {
        _listener = button->onClick.AddListener(
            [] { EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::Settings, true)); });
    }
}

// `_listener` is still 0 when Start found no Button, and then there is nothing to remove.
void SettingsButton::OnDestroy() {
    if (auto* button = GetNode().GetComponent<eng::Button>(); button && _listener) {
        button->onClick.RemoveListener(_listener);
    }
}
