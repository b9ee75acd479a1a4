/*
 * Chooses between the resume screen's two layouts and turns a tap on either resume button into a
 * hide followed by one event. Both buttons share ResumeClicked, so listeners cannot tell which was
 * used.
 */
#include "meta/prompts/game_pause_for_offer_view.h"

#include "kit/events/event_manager.h"

namespace Pellun::Casual::Offer {

void GamePauseForOfferView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->ResumeButton) _viewRefs->ResumeButton->onClick.AddListener([this] { ResumeClicked(); });
    if (_viewRefs->SecondResumeButton) _viewRefs->SecondResumeButton->onClick.AddListener([this] { ResumeClicked(); });
}

void GamePauseForOfferView::Show(std::any model) {
    BaseUIViewController::Show(model);
    // The pointer form of any_cast gives null instead of throwing, so an empty or non-bool model
    // falls back to the normal layout.
    const bool* second = std::any_cast<bool>(&model);
    const bool secondLayout = second && *second;
    if (!_viewRefs) return;
    if (eng::Node* normal = _viewRefs->NormalGroup.Get()) normal->SetActive(!secondLayout);
    if (eng::Node* other = _viewRefs->SecondGroup.Get()) other->SetActive(secondLayout);
    AnimteInView();
}

// The icon and header take the logo's whole colour, not just its full alpha, and keep their own
// when there is no logo.
void GamePauseForOfferView::AnimteInView() {
    eng::Graphic* logo = _viewRefs->Logo.Get();
    if (!logo) return;
    eng::Color color = logo->GetColor();
    color.a = 1;
    logo->SetColor(color);
    if (eng::Graphic* icon = _viewRefs->Icon.Get()) icon->SetColor(color);
    if (eng::Text* header = _viewRefs->HeaderText.Get()) header->SetColor(color);
}

void GamePauseForOfferView::ResumeClicked() {
    if (!GetNode().ActiveSelf()) return;
    PlayButtonImpact();
    Hide();
    EventManager::DoFireGameOfferResumeClickedEvent();
}

}  // namespace Pellun::Casual::Offer
