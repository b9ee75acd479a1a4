/*
 * Opens the streak screen, colours the row of the current step and closes it again, with an
 * optional way back to the pre-level screen. Show stores the return flag that OnCloseClicked later
 * spends. Initialize has to run before Show, as it provides the animation controller and the
 * button's full size.
 */
#include "meta/streak/streak_info_view.h"

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"

namespace Pellun::Casual::Streak {

using PellunKit::Configurations::Configs;
using PellunKit::UIView::ViewAnimationController;
using PellunKit::UIView::Views;

void StreakInfoView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    _viewAnimController =
        std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->OverlayImage.Get());
    // Taken before Show first shrinks the button to zero; read later, it could be zero or a size
    // halfway through the tween.
    if (_viewRefs->ContinueButton) _continueInitialScale = _viewRefs->ContinueButton->GetNode().LocalScale();
}

void StreakInfoView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->CloseButton) _viewRefs->CloseButton->onClick.AddListener([this] { OnCloseClicked(); });
    if (_viewRefs->ContinueButton) _viewRefs->ContinueButton->onClick.AddListener([this] { OnCloseClicked(); });
}

void StreakInfoView::Show(std::any model) {
    // Read before the model is moved into the base call below; anything but a bool counts as
    // false.
    const bool* back = std::any_cast<bool>(&model);
    _returnToLevelBoosters = back && *back;
    BaseUIViewController::Show(std::move(model));
    if (!_viewRefs) return;
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0.7f), 0.3f, eng::Ease::OutBack);
    PaintWinTexts();
    if (eng::Node* button = _viewRefs->ContinueButton ? &_viewRefs->ContinueButton->GetNode() : nullptr) {
        // A tween left from an earlier opening would keep changing the scale that is reset here.
        _continueTween.Kill();
        button->SetLocalScale(eng::Vector3(0));
        _continueTween = eng::tween::Scale(button, _continueInitialScale, 0.25f).Ease(eng::Ease::OutBack);
    }
}

void StreakInfoView::PaintWinTexts() {
    // Only the step the player stands on is lit; with no streak none is.
    const int step = EventManager::DoFireGetCurrentStreakCountEvent();
    const eng::Color lit = Configs::GameConfigs->StreakWinInfoTextColor;
    // Step 3 lights index 2. Step 0 looks for index -1 and a step past the last row finds no
    // index, so then all rows turn white.
    for (size_t i = 0; i < _viewRefs->WinTexts.size(); ++i) {
        if (eng::Text* text = _viewRefs->WinTexts[i].Get())
            text->SetColor(static_cast<int>(i) == step - 1 ? lit : eng::Color::White());
    }
}

void StreakInfoView::OnCloseClicked() {
    if (IsClosing()) return;
    PlayButtonImpact();
    auto hide = [] { EventManager::DoFireHideViewEvent(Views::StreakInfo); };
    if (_viewAnimController)
        _viewAnimController->MoveOut(hide, 0.2f, eng::Ease::InBack);
    else
        hide();
    // Opened as a look aside from the pre-level screen, it brings that screen back with its selection.
    if (_returnToLevelBoosters) {
        // Cleared before the event, so one opening asks for the pre-level screen at most once; the
        // request does not wait for the closing animation.
        _returnToLevelBoosters = false;
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::LevelBoosters));
    }
}

}  // namespace Pellun::Casual::Streak
