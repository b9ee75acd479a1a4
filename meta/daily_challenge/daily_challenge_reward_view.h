#pragma once
// The gift of a daily puzzle milestone: a gift box waits to be tapped open; its coins (a random amount from the
// reward row of the month's win count) and a gift prop (the next of the configured gift props, one after another
// across months) fly out, and a CLAIM button rises to close the popup. The coins are credited as the popup opens,
// so closing it in any way keeps them.
#include <vector>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/data/database_states.h"
#include "kit/ui/base_ui_view_controller.h"
#include "meta/daily_challenge/dail_challenge_reward_prop_view.h"

namespace Pellun::Casual::DailyChallenge {

class DailyChallengeRewardViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Button> ClaimButton;
    eng::Handle<eng::Button> OpenButton;
    eng::Handle<eng::Animator> GiftBoxAnimator;
    eng::Handle<eng::ParticleSystem> GiftBoxOpenParticle;
    eng::Handle<eng::Text> ClaimButtonText;
    eng::Handle<eng::Text> OpenButtonText;
    eng::Handle<eng::Node> StartPoint;  // where the cells fly out from
    // Cell 0 shows the coins, cell 1 the gift prop.
    std::vector<eng::Handle<Pellun::Casual::Quorrel::DailChallengeRewardPropView>> UnlockProps;
    ENG_FIELDS(ClaimButton, OpenButton, GiftBoxAnimator, GiftBoxOpenParticle, ClaimButtonText, OpenButtonText,
               StartPoint, UnlockProps)
};

class DailyChallengeRewardView : public PellunKit::UIView::BaseUIViewController<DailyChallengeRewardViewRefs> {
  public:
    static constexpr const char* kRewardIndexKey = "ChallengeRewardIndex";
    // How far below its place the claim button waits, in canvas units.
    static constexpr float kClaimButtonDrop = 600;
    // Degrees per second that the gift prop turns about its up axis.
    static constexpr float kTurnSpeed = 30;

    void Initialize() override;
    // Opened without a model; credits the coins of the month's win count at once.
    void Show(std::any model) override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override;
    void Update() override;

    // The gift box opens and the cells fly out.
    void OpenButtonClicked();
    void ClaimButtonClicked();

    // The coins credited at the last show.
    int Coins() const { return _coins; }

  private:
    void ResetView();
    void FillCells();
    void PlayOpening();
    Pellun::Casual::Quorrel::DailChallengeRewardPropView* Cell(size_t index) const;

    eng::Vector2 _claimBtnDefaultPosition{0, 0};  // anchored places
    eng::Vector2 _claimBtnDownPosition{0, 0};
    int _giftBoxReadyKey = eng::Animator::StringToHash("ReadyToOpen");
    int _giftOpenKey = eng::Animator::StringToHash("OpenPackStatic");
    int _giftBoxHideKey = eng::Animator::StringToHash("Hide");
    PellunKit::Database::DatabaseIntState _dailyChallengeRewardState{kRewardIndexKey};
    int _coins = 0;
    int _generation = 0;
    bool _opened = false;
};

}  // namespace Pellun::Casual::DailyChallenge
