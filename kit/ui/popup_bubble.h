#pragma once
// An info bubble that bobs up and down while shown.
#include <string>

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "engine/ui/text.h"

class PopupBubble : public eng::Component {
  public:
    eng::Handle<eng::Node> _container;
    eng::Handle<eng::Text> _infoText;
    ENG_FIELDS(_container, _infoText)

    void Show(const std::string& text);
    void Hide();

  private:
    eng::Tween _popUpTween;
};
