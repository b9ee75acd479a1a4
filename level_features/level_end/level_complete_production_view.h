#pragma once
// The first part of the level-complete screen: what the win pays. From the unlock level on it shows the stars
// multiplier with the level's stars, then the premium-prop offer when one is due; it closes (OnCloseView) when
// that is done, or at once below the unlock level.
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "level_features/stars_multiplier/stars_multiplier_view.h"

namespace Pellun::Casual::Quorrel {

class LevelCompleteProductionViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Node> HeaderObject;
    eng::Handle<eng::Text> HeaderText;
    eng::Handle<Pellun::Casual::Quorrel::StarsMultiplierView> StarsMultiplierView;
    ENG_FIELDS(HeaderObject, HeaderText, StarsMultiplierView)
};

class LevelCompleteProductionView : public PellunKit::UIView::BaseUISubViewController<LevelCompleteProductionViewRefs> {
  public:
    // Shows the multiplier (or closes) for the level the game flow has just advanced past.
    void Show(std::any model) override;
    void Hide() override;
    void InitializeTexts() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    // The level counter read at the show (already past the level just won).
    int CurrentLevel() const { return currentLevel; }

  private:
    void StarsMultiplierClosed();
    void RvPropOfferClosed();
    void ScheduleBankStep();
    void BankStep();

    std::any viewModel;
    int currentLevel = 0;
    int _multiplierListener = 0;
    bool _listening = false;
    bool _waitingForRvOffer = false;
};

}  // namespace Pellun::Casual::Quorrel
