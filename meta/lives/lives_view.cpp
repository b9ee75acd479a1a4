/*
 * Gives both close buttons the same handler, which hides the view through the hub and then plays
 * the button feedback; a missing button is skipped.
 */
#include "meta/lives/lives_view.h"

#include "kit/events/event_manager.h"

namespace Pellun::Casual::GameLives {

void LivesView::InitializeButtons() {
    if (!_viewRefs) return;
    auto close = [this] {
        EventManager::DoFireHideViewEvent();
        PlayButtonImpact();
    };
    if (_viewRefs->CloseButton) _viewRefs->CloseButton->onClick.AddListener(close);
    if (_viewRefs->OverlayCloseButton) _viewRefs->OverlayCloseButton->onClick.AddListener(close);
}

}  // namespace Pellun::Casual::GameLives
