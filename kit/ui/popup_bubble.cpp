/*
 * Fills and shows the bubble, then bobs it until hidden.
 */
#include "kit/ui/popup_bubble.h"

#include "engine/tweens/tweens.h"

void PopupBubble::Show(const std::string& text) {
    if (_infoText) _infoText->SetText(text);
    if (!_container) return;
    _container->SetActive(true);
    _popUpTween.Kill();
    // The loop is endless, 0.75 seconds up 30 units and 0.75 back; Kill ends it.
    _popUpTween = eng::tween::LocalMoveY(_container.Get(), _container->LocalPosition().y + 30, 0.75f)
                      .Ease(eng::Ease::Linear)
                      .Loops(-1, eng::LoopType::Yoyo);
}

void PopupBubble::Hide() {
    _popUpTween.Kill();
    if (_container) _container->SetActive(false);
}
