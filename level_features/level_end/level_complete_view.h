#pragma once
// The screen after a won level. It runs the win's sequence in order: what the win pays (the production part with
// the stars multiplier), then the props pack's progress (and, when the pack fills on this level, waits until its
// unlock screen has closed), and last the continue and home buttons, each followed by an interstitial. The notice
// line is where what waits at home will be announced; nothing can wait there yet.
#include "engine/fx/animator.h"
#include "level_features/level_end/level_complete_production_view.h"
#include "level_features/level_end/level_end_view.h"
#include "level_features/props_packs/props_pack_progress_view.h"

namespace Pellun::Casual::Quorrel {

class LevelCompleteViewRefs : public LevelEndViewRefs {
  public:
    eng::Handle<eng::Text> RewardsAvailableText;  // the notice
    eng::Handle<eng::Node> FinalView;             // progress, notice and buttons
    eng::Handle<eng::Animator> HeaderAnimator;
    ENG_FIELDS_BASE(LevelEndViewRefs, RewardsAvailableText, FinalView, HeaderAnimator)
};

class LevelCompleteView : public LevelEndView<LevelCompleteViewRefs> {
  public:
    // The interstitials asked for after each button.
    static constexpr const char* kContinuePlacement = "inter_level_complete_continue";
    static constexpr const char* kHomePlacement = "inter_level_complete_home";

    eng::Handle<Pellun::Casual::Quorrel::PropsPackProgressView> PackUnlockProgressView;
    eng::Handle<Pellun::Casual::Quorrel::LevelCompleteProductionView> LevelCompleteProductionView;
    ENG_FIELDS_BASE(LevelEndView<LevelCompleteViewRefs>, PackUnlockProgressView, LevelCompleteProductionView)

    void Initialize() override;
    void InitializeTexts() override;
    void Show(std::any model) override;
    void Hide() override;
    // Through the lives gate: closes the screen, loads the next level and asks for its interstitial.
    void NextButtonClicked() override;
    // Closes the screen, asks for home and its interstitial.
    void HomeButtonClicked() override;

  private:
    void ProductionClosed();
    void ShowNotices();
    void ButtonsEntrance();
    void UnlockScreenClosed();
    void StopWaitingForUnlock();

    std::any _viewModel;
    bool _waitingForUnlock = false;
    eng::Vector3 _nextButtonScale{1};
    eng::Vector3 _homeButtonScale{1};
};

}  // namespace Pellun::Casual::Quorrel
