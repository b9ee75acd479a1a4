#pragma once
// The piggy bank's part of the level-complete screen. Shown after a won level, it pays the level's payout into
// the piggy, slides the pig in and fills its bar. When the payout found the piggy full it may offer the piggy's
// product; once that is granted it cracks the pig while its own coin counter counts up what the crack paid.
// It closes (OnCloseView) when it slides out by itself, the player declines, or a while after the crack.
#include <string>

#include "economy/cash/cash_view.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::Market {

// What a payout did: `Fill` added coins, `Full` filled the piggy with them, `Spill` found it full already.
enum class BankAnimationState { Fill = 0, Full = 1, Spill = 2 };

class BankAnimationViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<Pellun::Casual::Cash::CashView> CashView;  // shown with the offer, counts up the crack
    eng::Handle<eng::Node> PiggyBank;                      // the pig, which slides in and out
    eng::Handle<eng::Animator> Animator;                   // the pig's "Filling" and "Full" moves
    eng::Handle<eng::Animator> CrackAnimator;              // "Crack"
    eng::Handle<eng::Animator> FullAnimator;               // "FullLast", on the full tag
    eng::Handle<eng::ParticleSystem> PiggyBlastParticle;
    eng::Handle<eng::Node> FillBg;
    eng::Handle<eng::Node> Fill;
    eng::Handle<eng::Node> PiggyBankNormal;
    eng::Handle<eng::Node> PiggyBankCrack;
    eng::Handle<eng::Node> PiggyBankFull;
    eng::Handle<eng::Node> FullTag;
    eng::Handle<eng::Text> CoinCount;
    eng::Handle<eng::Button> BuyButton;  // the offer
    eng::Handle<eng::Text> PriceText;    // the offer's price, as the store shows it
    eng::Handle<eng::Button> NoThanksBtn;
    eng::Handle<eng::ParticleSystem> GlowParticles;
    ENG_FIELDS(CashView, PiggyBank, Animator, CrackAnimator, FullAnimator, PiggyBlastParticle, FillBg, Fill,
               PiggyBankNormal, PiggyBankCrack, PiggyBankFull, FullTag, CoinCount, BuyButton, PriceText, NoThanksBtn,
               GlowParticles)
};

class BankAnimationView : public PellunKit::UIView::BaseUISubViewController<BankAnimationViewRefs> {
  public:
    static inline const int FullAnimationTrigger = eng::Animator::StringToHash("Full");
    static inline const int NormalAnimationTrigger = eng::Animator::StringToHash("Filling");
    static inline const int CrackAnimationTrigger = eng::Animator::StringToHash("Crack");
    static inline const int FullCoinAnimationTrigger = eng::Animator::StringToHash("FullLast");
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kCountUpTime = 1;
    static constexpr float kFillTime = 1.5f;

    // Pays the payout and plays it; the model is not read.
    void Show(std::any model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeButtons() override;

    // One payout into the piggy: nothing at or above `limit`, else a random whole number from the payout range,
    // capped so that the piggy holds at most `limit`.
    static BankAnimationState AddCurrencyInPiggyBank(int limit);
    // The same for a drawn `random` value of the range.
    static BankAnimationState AddCurrencyInPiggyBank(int limit, float random);
    // The fill bar's width for `coins` of `limit` on a background `width` wide.
    static float FillWidth(double coins, int limit, float width);

    // The player takes the offer: the store's sheet opens.
    void BuyInApp();
    // The player declines: the pig slides out and the part closes.
    void OnExitPiggyBank();
    // A grant while shown; only the piggy's own cracks the pig.
    void OnPurchaseSuccess(const std::string& productId);

    BankAnimationState State() const { return _state; }
    bool IsOfferShown() const { return _offer; }
    bool IsCracking() const { return _cracking; }

  private:
    void SetPictures();
    void TweenFillBar(bool animate);
    eng::Routine ShowOfferCR(float delay);
    eng::Routine SlideCR(float wait, bool stay);
    eng::Routine SlideOutCR();
    eng::Routine CrackCR();
    eng::Routine HideLaterCR(float seconds);
    eng::Routine SetPiggyButtonsOff();
    eng::Vector3 Offset() const { return eng::Vector3(_positionOffset.x, _positionOffset.y, 0); }

    // The pig slides in from this far to the right and out as far to the left.
    const eng::Vector2 _positionOffset{1800, 0};
    int _maxCashLimit = 0;
    BankAnimationState _state = BankAnimationState::Fill;
    bool _offer = false;
    bool _cracking = false;
    bool _leaving = false;
    eng::Vector3 _piggyPlace;
    eng::Vector3 _buyScale{1}, _noThanksScale{1}, _fillBgScale{1}, _fullTagScale{1};
    bool _scalesRead = false;
    int _grantListener = 0;
    bool _listening = false;
};

}  // namespace Pellun::Casual::Market
