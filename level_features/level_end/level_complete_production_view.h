#pragma once
// The first part of the level-complete screen: what the win pays. From their unlock levels on it shows the stars
// multiplier with the level's stars, then the premium-prop offer when one is due, then the piggy bank's payout;
// it closes (OnCloseView) when that is done, or at once below both unlock levels.
#include "economy/piggy_bank/bank_animation_view.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "level_features/stars_multiplier/stars_multiplier_view.h"

namespace Pellun::Casual::Quorrel {

class LevelCompleteProductionViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Node> HeaderObject;
    eng::Handle<eng::Text> HeaderText;
    eng::Handle<Pellun::Casual::Market::BankAnimationView> BankAnimationView;
    eng::Handle<Pellun::Casual::Quorrel::StarsMultiplierView> StarsMultiplierView;
    ENG_FIELDS(HeaderObject, HeaderText, BankAnimationView, StarsMultiplierView)
};

class LevelCompleteProductionView : public PellunKit::UIView::BaseUISubViewController<LevelCompleteProductionViewRefs> {
  public:
    // Shows the multiplier, the payout or neither for the level the game flow has just advanced past.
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
    // The payout from the bank's unlock level on; below it this part closes.
    void ShowBank();

    std::any viewModel;
    int currentLevel = 0;
    int _multiplierListener = 0;
    int _bankListener = 0;
    bool _listening = false;
    bool _waitingForRvOffer = false;
};

}  // namespace Pellun::Casual::Quorrel
