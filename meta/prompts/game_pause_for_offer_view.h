#pragma once
// The resume screen: the game's logo and a big resume button over the held level. Its second layout, shown after an
// in-level interstitial, has a resume button of its own.
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::Offer {

class GamePauseForOfferViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Button> ResumeButton;
    eng::Handle<eng::Graphic> Logo;
    eng::Handle<eng::Graphic> Icon;
    eng::Handle<eng::Text> HeaderText;
    eng::Handle<eng::Node> NormalGroup;
    eng::Handle<eng::Node> SecondGroup;
    eng::Handle<eng::Button> SecondResumeButton;
    ENG_FIELDS(ResumeButton, Logo, Icon, HeaderText, NormalGroup, SecondGroup, SecondResumeButton)
};

class GamePauseForOfferView : public PellunKit::UIView::BaseUIViewController<GamePauseForOfferViewRefs> {
  public:
    // The model is a bool: true for the second layout.
    void Show(std::any model) override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override;

    // Either resume button: the screen goes and the level goes on.
    void ResumeClicked();

  private:
    void AnimteInView();
};

}  // namespace Pellun::Casual::Offer
