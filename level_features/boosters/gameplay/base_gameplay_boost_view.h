#pragma once
// An in-level booster button. Beside the shared button behaviour it slides its row in and out with the HUD, the
// magnet and the level-end flow, bounces its icon on every press (and when a flown-in icon lands), and plays
// the suggestion pulse when the booster suggestions point at it.
#include "engine/tweens/tween.h"
#include "level_features/boosters/gameplay/boost_helper.h"
#include "level_features/boosters/level_boost_view.h"

class BaseGameplayBoostView : public BaseLevelBoostView, public IBoostHelper {
  public:
    // How far the row slides down when it moves out, in canvas units.
    static constexpr float kViewMoveDistance = 500;

    // The row that slides, and the icon that bounces and pulses.
    eng::Handle<eng::Node> _viewContainer;
    eng::Handle<eng::Node> _boostIcon;
    ENG_FIELDS_BASE(BaseLevelBoostView, _viewContainer, _boostIcon)

    ~BaseGameplayBoostView() override;

    void InitializeView() override;
    // The base show, then the row slides up from below.
    void ShowView() override;
    // Stops listening and slides the row out.
    void HideView() override;
    void UseButtonClicked() override;
    // The base refresh; the count's badge shows and hides with its text.
    void UpdateState() override;

    void MoveInView();
    void MoveOutView();
    // The listener of the magnet's and the level-end flow's slide requests.
    void MoveGameplayBoosts(bool moveIn);
    // The press bounce; also the landing of a flown-in icon.
    void AnimateIconOnClick();
    // IBoostHelper: the suggestion pulse.
    void AnimateIconForHint() override;

  protected:
    void ResetIcon();

    eng::Vector3 _viewContainerInitialPosition{0};
    eng::Vector3 _boostIconInitialPosition{0};
    float _boostIconInitialScale = 1;
    eng::Tween _hintSequence;
    float _ViewMoveDelta = -kViewMoveDistance;

  private:
    bool _movesSubscribed = false;
};
