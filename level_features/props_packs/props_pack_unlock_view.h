#pragma once
// The screen that presents a full props pack: its props fly in one after another as turning models, then a CLAIM
// button rises; claiming adds them to the game (through the pack pool, which closes the screen). Opened with the
// pool (IUnlockedPack) as its model.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "level_features/props_packs/unlocked_prop_view.h"
#include "match/core/match_interfaces.h"

namespace Pellun::Casual::Quorrel {

class PropsPackUnlockViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    std::vector<eng::Handle<UnlockedPropView>> UnlockProps;  // one cell per prop of a pack
    eng::Handle<eng::Button> ContinueButton;
    eng::Handle<eng::Text> ContinueButtonText;
    eng::Handle<eng::Node> StartPoint;  // where the cells fly in from
    ENG_FIELDS(UnlockProps, ContinueButton, ContinueButtonText, StartPoint)
};

class PropsPackUnlockView : public PellunKit::UIView::BaseUIViewController<PropsPackUnlockViewRefs> {
  public:
    // How far below its place the claim button waits, in canvas units: past the bottom edge of the shortest
    // canvas (2000 high), so that no part of it shows before it rises.
    static constexpr float kClaimButtonDrop = 800;

    void Initialize() override;
    void InitializeTexts() override;
    void InitializeButtons() override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    // `model` must be the pack pool (IUnlockedPack*); anything else is refused with an error.
    void Show(std::any model) override;

    // Adds the pack's props to the game; the pool closes the screen.
    void Claim();
    // How many cells show a prop in this show.
    int ShownProps() const { return _shownProps; }

  private:
    void FillCells();
    void ResetCells();
    void FlyInCells();
    void ClaimButtonIn();

    IUnlockedPack* _unlockedPack = nullptr;
    eng::Vector2 _claimBtnDefaultPosition{0, 0};  // anchored places
    eng::Vector2 _claimBtnDownPosition{0, 0};
    int _shownProps = 0;
    int _generation = 0;
    bool _claimed = false;
};

}  // namespace Pellun::Casual::Quorrel
