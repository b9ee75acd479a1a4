#pragma once
// The coin counter that other screens carry: it shows the coin balance while it is shown, and it makes a coin
// gain visible. A feature that gives coins asks the hub (OnAnimateCash); the active counter in front of the
// player (a popup's over the screen beneath it) counts its number up from the old balance to the new one, flies
// ten coins into itself and credits the gain when the count-up ends. The gain is saved as owed the moment it is asked
// for (OwedCash), so a game closed during the count-up pays it at its next start, and only once.
#include <any>
#include <memory>

#include "economy/cash/cash_animation_controller.h"
#include "engine/core/math.h"
#include "engine/fx/particle_system.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "kit/game/currency_type.h"
#include "kit/game/meta_records.h"
#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::Cash {

class CashViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Text> CashText;                   // the balance
    eng::Handle<eng::Node> Container;                  // parent of the flying coins
    eng::Handle<eng::Graphic> CashObject;              // the coin image the flying coins copy
    eng::Handle<eng::Node> StartPoint;                 // where coins start when the giver names no point
    eng::Handle<eng::Node> EndPoint;                   // where the coins land
    eng::Handle<eng::Node> Light;                      // on while a gain is shown
    eng::Handle<eng::ParticleSystem> SplashParticles;  // played as each coin lands
    eng::Handle<eng::Button> ShopButton;               // the plus: opens the shop
    ENG_FIELDS(CashText, Container, CashObject, StartPoint, EndPoint, Light, SplashParticles, ShopButton)
};

class CashView : public PellunKit::UIView::BaseUISubViewController<CashViewRefs> {
  public:
    // The count-up waits this long before the number moves, then takes 0.03 s per coin, at most 1.5 s.
    static constexpr float kCountUpDelay = 1;
    static constexpr double kSecondsPerCoin = 0.03;
    static constexpr double kLongestCountUp = 1.5;
    // The light stays on this long (real time); the coins leave this long after the request (real time).
    static constexpr float kLightTime = 2.25f;
    static constexpr float kFlyDelay = 0.5f;
    static constexpr int kCoinsToFly = 10;

    // Shows the balance, then listens to its changes.
    void Show(std::any model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeButtons() override;
    void Initialize() override;

    // Shows `value` as a whole number, without group separators.
    void UpdateCurrency(double value);
    // Follows the coin balance; other currencies leave the text as it is.
    void OnCurrencyUpdateEvent(PellunKit::Currency::Currency currency);
    // The plus: the shop popup.
    void OnShopButtonClicked();
    // Shows and credits the gain on this counter; answers true.
    bool OnAnimateCash(AnimateCashModel model);
    // The hub's animate-cash query: the gain goes to the counter the player sees in front (see FrontCounter).
    bool AnswerAnimateCash(AnimateCashModel model);
    // Of the active counters, the one that became active last among those on the screen (a popup's over the
    // screen beneath it, the home screen's panel in view over one scrolled away); `fallback` when none is.
    static CashView* FrontCounter(CashView* fallback);
    // Counts up from `lastCash` by `delta`, lights up and flies the coins from `startPoint` (world; the zero
    // vector means the counter's own start point). `offset` has no effect.
    void AnimateCash(eng::Vector3 startPoint, double lastCash, double delta, float offset);

    // The seconds a gain of `delta` coins takes to count up, after the first second's wait.
    static float CountUpTime(double delta);
    // The count-up started last (it is never stopped by the counter).
    const eng::Sequence& Animation() const { return _animation; }
    const CashAnimationController* Animator() const { return _cashAnimationController.get(); }

    // Answers the animate-cash query while the counter is active, also as part of an active parent screen.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void MakeAnimator();
    bool IsOnScreen() const;

    eng::Sequence _animation;
    std::unique_ptr<CashAnimationController> _cashAnimationController;
    bool _answering = false;
    bool _listening = false;
};

}  // namespace Pellun::Casual::Cash
