#pragma once
// A booster toggle of the pre-level screen. A press selects or unselects the kind (or buys it with coins when
// the stock is empty, and then selects it); the selection is used only when the player presses play.
#include "level_features/boosters/level_boost_view.h"

class BaseMenuLevelBoostView : public BaseLevelBoostView {
  public:
    eng::Handle<eng::Node> SelectedStateObject;  // the check mark
    eng::Handle<eng::Node> CountObject;          // the count's badge, shown with the count
    ENG_FIELDS_BASE(BaseLevelBoostView, SelectedStateObject, CountObject)

    // Play: unsubscribes and, when selected, uses one booster of the kind; the toggle ends unselected.
    void HideView() override;
    // The count and price; the mark shows exactly while selected, through any refresh.
    void UpdateState() override;
    // Selects or unselects; with an empty stock buys first.
    void UseButtonClicked() override;
    // A bought booster is selected, not used: play uses it.
    void BoostPruchased(bool isPurchased) override;

    // The screen closes without play (home, or the level goes away): unsubscribes and forgets the selection.
    void CancelView();
    bool IsSelected() const { return _isSelected; }

  protected:
    void SetSelected(bool selected);

  private:
    bool _isSelected = false;
};
