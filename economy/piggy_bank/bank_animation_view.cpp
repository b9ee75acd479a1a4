/*
 * Plays the piggy bank's payout after a level. Show puts the old balance on the counter and bar,
 * adds the payout to the saved currency, and then animates both towards the new balance. The
 * resulting state picks the pictures and animations and decides whether an offer may appear.
 * Routines slide the pig in and, without an offer, out again; with one, the view waits for a
 * decline or a grant. The flags _cracking and _leaving keep those endings from overlapping, and
 * Hide puts the tweened parts back for the next show.
 */
#include "economy/piggy_bank/bank_animation_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "economy/piggy_bank/bank_display.h"
#include "engine/core/random.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Market {

using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;

namespace {
// Read from the currency store at each call, so the same helper gives the balance before and after
// a payout.
double BankCash() { return CurrencyManager::GetCurrency(Currency::BankCash); }

void SetActive(const eng::Handle<eng::Node>& node, bool active) {
    if (eng::Node* n = node.Get()) n->SetActive(active);
}
}  // namespace

BankAnimationState BankAnimationView::AddCurrencyInPiggyBank(int limit) {
    const ValueRange& range = Configs::GameConfigs->BankPayOutAmount;
    // Tested before the draw, so a full piggy uses up no random number.
    if (BankCash() >= limit) return BankAnimationState::Spill;
    return AddCurrencyInPiggyBank(limit, eng::Random::Range(range.MinValue, range.MaxValue));
}

BankAnimationState BankAnimationView::AddCurrencyInPiggyBank(int limit, float random) {
    const double current = BankCash();
    if (current >= limit) return BankAnimationState::Spill;
    // Only whole coins are paid: a draw of 79.9 pays 79.
    const double payout = std::trunc(random);
    // Reaching the limit exactly counts as full. With a limit of 1000 and 950 held, a payout of 80
    // adds just 50 and returns Full; the next payout then finds 1000 and returns Spill.
    if (current + payout >= limit) {
        CurrencyManager::AddCurrency(Currency::BankCash, limit - current);
        return BankAnimationState::Full;
    }
    CurrencyManager::AddCurrency(Currency::BankCash, payout);
    return BankAnimationState::Fill;
}

float BankAnimationView::FillWidth(double coins, int limit, float width) {
    const float share = limit > 0 ? static_cast<float>(coins / limit) : 0.0f;
    // The bar has a head start of 50. On a width of 400, 500 of 1000 coins give 250, and 1000
    // coins give 450, cut to 400. The inner max keeps the upper bound from falling below 10, since
    // std::clamp needs its bounds in order.
    return std::clamp(share * width + 50, 10.0f, std::max(width, 10.0f));
}

void BankAnimationView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->BuyButton) _viewRefs->BuyButton->onClick.AddListener([this] { BuyInApp(); });
    if (_viewRefs->NoThanksBtn) _viewRefs->NoThanksBtn->onClick.AddListener([this] { OnExitPiggyBank(); });
}

void BankAnimationView::RegisterEvents() {
    // Registering twice would add a second listener while only the last id is kept, leaving the
    // first one impossible to remove.
    if (_listening) return;
    _listening = true;
    _grantListener = Platform::Store().OnProductGranted.AddListener(
        [self = eng::Handle<BankAnimationView>(this)](const std::string& id) {
            // The listener holds a handle rather than the bare pointer, so a grant that comes
            // after the view is gone finds nothing to call.
            if (BankAnimationView* view = self.Get()) view->OnPurchaseSuccess(id);
        });
}

void BankAnimationView::UnregisterEvents() {
    if (!_listening) return;
    _listening = false;
    Platform::Store().OnProductGranted.RemoveListener(_grantListener);
}

void BankAnimationView::Show(std::any model) {
    BaseUISubViewController::Show(std::move(model));
    // Leaving here comes before the payout, so a Show that can't be seen adds no coins.
    if (!_viewRefs || !GetNode().ActiveInHierarchy()) return;  // only ever shown inside its shown screen
    BankAnimationViewRefs& refs = *_viewRefs;
    _cracking = false;
    _leaving = false;
    // Read at the first show only, because the offer and the crack later scale these parts down to
    // zero.
    if (!_scalesRead) {
        // The template's scales are the ones the controls grow back to.
        _scalesRead = true;
        if (refs.BuyButton) _buyScale = refs.BuyButton->GetNode().LocalScale();
        if (refs.NoThanksBtn) _noThanksScale = refs.NoThanksBtn->GetNode().LocalScale();
        if (refs.FillBg) _fillBgScale = refs.FillBg->LocalScale();
        if (refs.FullTag) _fullTagScale = refs.FullTag->LocalScale();
        if (refs.PiggyBank) _piggyPlace = refs.PiggyBank->LocalPosition();
    }
    // Needed before the bar is first drawn and before the payout, as both measure against it.
    _maxCashLimit = EventManager::DoFireGetMaxPiggyLimitEvent();

    // The old balance goes on the counter and the bar first; after the payout it could no longer
    // be read back.
    const double before = BankCash();
    if (refs.CoinCount) refs.CoinCount->SetText(PiggyCoinsText(before));
    TweenFillBar(false);
    // The coins are saved here, before the animations start, so closing early does not lose them.
    _state = AddCurrencyInPiggyBank(_maxCashLimit);
    if (_state != BankAnimationState::Spill) {
        const double after = BankCash();
        eng::Handle<eng::Text> count = refs.CoinCount;
        // Counts up by share of the difference: from 900 to 980, the halfway point shows 940. The
        // view is the tween's target, which lets Hide stop it.
        eng::tween::Value(0.0f, 1.0f, kCountUpTime, [count, before, after](float v) {
            if (eng::Text* t = count.Get()) t->SetText(PiggyCoinsText(std::round(before + (after - before) * v)));
        }).SetTarget(this);
        TweenFillBar(true);
    }
    // A plain Fill never makes an offer, and the event is not even fired for it.
    _offer = _state != BankAnimationState::Fill && EventManager::DoFireCanShowPiggyCrackOptionEvent();

    SetPictures();
    if (refs.CashView) refs.CashView->Hide();  // until the offer shows
    for (const eng::Handle<eng::Button>& control : {refs.BuyButton, refs.NoThanksBtn})
        if (control) control->GetNode().SetActive(false);
    if (refs.PriceText) refs.PriceText->SetText(Platform::Store().PriceText(PiggyProductId()));
    // Full holds the offer back for a second, while Spill starts it without that delay.
    if (_offer) StartRoutine(ShowOfferCR(_state == BankAnimationState::Full ? 1.0f : 0.0f));

    const float wait =
        _offer ? Configs::GameConfigs->BankInappExitScreenTime : Configs::GameConfigs->BankDefaultScreenTime;
    // With an offer the slide routine stops after its wait and leaves the pig in place; without
    // one it goes on to slide out and hide.
    StartRoutine(SlideCR(wait, _offer));

    if (refs.Animator)
        refs.Animator->SetTrigger(_state == BankAnimationState::Fill ? NormalAnimationTrigger : FullAnimationTrigger);
    if (refs.FullAnimator) refs.FullAnimator->SetTrigger(FullCoinAnimationTrigger);
    SoundsController::PlaySound(SoundType::PiggyBankFilling);
}

void BankAnimationView::SetPictures() {
    BankAnimationViewRefs& refs = *_viewRefs;
    SetActive(refs.PiggyBankCrack, false);
    SetActive(refs.FillBg, true);
    // Only the payout that fills the piggy shows the full pig. A Spill keeps the normal one and
    // adds the full tag instead.
    SetActive(refs.PiggyBankNormal, _state != BankAnimationState::Full);
    SetActive(refs.PiggyBankFull, _state == BankAnimationState::Full);
    SetActive(refs.FullTag, _state == BankAnimationState::Spill);
    if (refs.GlowParticles) {
        if (_state == BankAnimationState::Fill)
            refs.GlowParticles->Play();
        else
            refs.GlowParticles->Stop(eng::StopAction::ClearParticles);
    }
}

void BankAnimationView::TweenFillBar(bool animate) {
    if (!_viewRefs || !_viewRefs->FillBg || !_viewRefs->Fill) return;
    eng::Node* fill = _viewRefs->Fill.Get();
    const eng::Vector2 bg = _viewRefs->FillBg->Rect().sizeDelta;
    // The width comes from the balance at the time of the call, so the same method draws the old
    // amount, the new one and what remains after a crack.
    const eng::Vector2 to(FillWidth(BankCash(), _maxCashLimit, bg.x), bg.y);
    // An earlier resize still running would fight with this one over the bar's size.
    eng::tween::Kill(fill);
    if (!animate) {
        fill->Rect().sizeDelta = to;
        return;
    }
    eng::Handle<eng::Node> h(fill);
    eng::tween::Value(fill->Rect().sizeDelta, to, kFillTime, [h](eng::Vector2 size) {
        if (eng::Node* n = h.Get()) n->Rect().sizeDelta = size;
    }).SetTarget(fill);
}

eng::Routine BankAnimationView::ShowOfferCR(float delay) {
    if (delay > 0) co_await eng::Seconds(delay);
    BankAnimationViewRefs& refs = *_viewRefs;
    if (!refs.BuyButton || !refs.NoThanksBtn) co_return;
    eng::Node* buy = &refs.BuyButton->GetNode();
    eng::Node* noThanks = &refs.NoThanksBtn->GetNode();
    buy->SetActive(true);
    noThanks->SetActive(true);
    // Both controls are active but start at zero scale. The steps run one after another: the buy
    // button grows after 0.4 seconds, and the decline button starts at 0.4 + 0.35 + 1.5 = 2.25
    // seconds.
    buy->SetLocalScale(eng::Vector3(0));
    noThanks->SetLocalScale(eng::Vector3(0));
    // The player's coins show beside the offer; a crack bought here counts up on this counter.
    if (refs.CashView) refs.CashView->Show({});
    auto seq = eng::tween::Sequence();
    seq.AppendInterval(0.4f)
        .Append(eng::tween::Scale(buy, _buyScale, 0.35f).Ease(eng::Ease::OutBack))
        .AppendInterval(1.5f)
        .Append(eng::tween::Scale(noThanks, _noThanksScale, 0.45f).Ease(eng::Ease::OutBack));
    // Targeting the view lets Hide end the sequence before it resets the scales.
    seq.SetTarget(this);
}

eng::Routine BankAnimationView::SlideCR(float wait, bool stay) {
    BankAnimationViewRefs& refs = *_viewRefs;
    if (!refs.PiggyBank) co_return;
    eng::Node* pig = refs.PiggyBank.Get();
    // The animator is off while the tween moves the pig, so the two can't both drive it, and is
    // switched on again once the pig is in place.
    if (refs.Animator) refs.Animator->SetEnabled(false);
    eng::tween::Kill(pig);
    pig->SetLocalPosition(_piggyPlace + Offset());
    co_await eng::tween::LocalMove(pig, _piggyPlace, kSlideTime);
    if (refs.Animator) refs.Animator->SetEnabled(true);
    co_await eng::Seconds(wait);
    if (stay) co_return;  // the offer waits for the player, or for its grant
    co_await SlideOutCR();
}

eng::Routine BankAnimationView::SlideOutCR() {
    BankAnimationViewRefs& refs = *_viewRefs;
    // Set before the first wait, so that taps and grants arriving during the slide are ignored.
    _leaving = true;
    if (eng::Node* pig = refs.PiggyBank.Get()) {
        eng::tween::Kill(pig);
        co_await eng::tween::LocalMove(pig, _piggyPlace - Offset(), kSlideTime);
        // The pig returns to its own place once it is out, ready for the next slide in.
        pig->SetLocalPosition(_piggyPlace);
    }
    Hide();
}

void BankAnimationView::OnExitPiggyBank() {
    // A second tap, or one during the crack, must not start another slide.
    if (_leaving || _cracking) return;
    StartRoutine(SlideOutCR());
}

void BankAnimationView::BuyInApp() {
    // No new purchase starts once the pig is leaving or cracking. The crack itself waits for the
    // grant in OnPurchaseSuccess.
    if (_leaving || _cracking) return;
    PlayButtonImpact();
    EventManager::DoFireCrackPiggyClickedEvent();
    Platform::Store().Purchase(PiggyProductId());
}

// The empty id is ruled out first because PiggyProductId is empty too before the configuration is
// read, and the two would match.
void BankAnimationView::OnPurchaseSuccess(const std::string& productId) {
    // Another product's grant leaves the pig alone; the piggy's own has already paid what the piggy held.
    if (productId.empty() || productId != PiggyProductId() || _cracking || _leaving) return;
    if (!GetNode().ActiveInHierarchy()) return;
    // Set before the routines start, so a repeated grant, a decline or another buy tap has no
    // effect from here on.
    _cracking = true;
    // Runs beside the crack rather than after it, so the time to closing counts from the grant.
    StartRoutine(HideLaterCR(Configs::GameConfigs->BankInappExitScreenTime));
    StartRoutine(CrackCR());
}

eng::Routine BankAnimationView::HideLaterCR(float seconds) {
    co_await eng::RealSeconds(seconds);
    Hide();
}

eng::Routine BankAnimationView::CrackCR() {
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    // Started without being awaited: the controls shrink while the pig cracks.
    StartRoutine(SetPiggyButtonsOff());
    BankAnimationViewRefs& refs = *_viewRefs;
    SetActive(refs.PiggyBankNormal, false);
    SetActive(refs.PiggyBankFull, false);
    SetActive(refs.PiggyBankCrack, true);
    if (refs.CashView && !refs.CashView->GetNode().ActiveSelf()) refs.CashView->Show({});
    // The balance is read again, so the counter and the bar show what the piggy holds after the
    // grant.
    if (refs.CoinCount) refs.CoinCount->SetText(PiggyCoinsText(BankCash()));
    TweenFillBar(true);
    if (refs.CrackAnimator) refs.CrackAnimator->SetTrigger(CrackAnimationTrigger);
    SoundsController::PlaySound(SoundType::PiggyBankOpen);
    co_await eng::Seconds(0.5f);
    if (refs.PiggyBlastParticle) refs.PiggyBlastParticle->Play();
}

eng::Routine BankAnimationView::SetPiggyButtonsOff() {
    BankAnimationViewRefs& refs = *_viewRefs;
    // Each part is paired with the scale to give it back. Handles are kept because a node may go
    // away during the waits below.
    std::vector<std::pair<eng::Handle<eng::Node>, eng::Vector3>> parts;
    if (refs.BuyButton) parts.emplace_back(eng::Handle<eng::Node>(&refs.BuyButton->GetNode()), _buyScale);
    if (refs.NoThanksBtn) parts.emplace_back(eng::Handle<eng::Node>(&refs.NoThanksBtn->GetNode()), _noThanksScale);
    if (refs.FillBg) parts.emplace_back(refs.FillBg, _fillBgScale);
    if (refs.FullTag) parts.emplace_back(refs.FullTag, _fullTagScale);
    co_await eng::Seconds(0.4f);
    eng::Tween last;
    for (auto& [node, scale] : parts) {
        if (!node) continue;
        eng::tween::Kill(node.Get());
        // The tweens start together and last equally long, so waiting for the last one covers the
        // others.
        last = eng::tween::Scale(node.Get(), eng::Vector3(0), 0.35f).Ease(eng::Ease::OutBack);
    }
    co_await last;
    for (auto& [node, scale] : parts) {
        if (eng::Node* n = node.Get()) {
            // Switched off before the scale is restored, so that the part does not flash up at
            // full size.
            n->SetActive(false);
            n->SetLocalScale(scale);
        }
    }
}

void BankAnimationView::Hide() {
    // The delayed hide after a crack may find the view already closed, and then does nothing.
    if (!GetNode().ActiveSelf()) return;
    // Stops the count-up and the offer sequence first, or the sequence could go on changing the
    // scales reset below.
    eng::tween::Kill(this);
    if (_viewRefs && _viewRefs->PiggyBank) {
        eng::tween::Kill(_viewRefs->PiggyBank.Get());
        _viewRefs->PiggyBank->SetLocalPosition(_piggyPlace);
    }
    // The controls go back to their template scales for the next show.
    if (_viewRefs) {
        for (auto& [control, scale] :
             {std::pair{_viewRefs->BuyButton, _buyScale}, std::pair{_viewRefs->NoThanksBtn, _noThanksScale}})
            if (control) control->GetNode().SetLocalScale(scale);
        if (_viewRefs->FillBg) _viewRefs->FillBg->SetLocalScale(_fillBgScale);
        if (_viewRefs->FullTag) _viewRefs->FullTag->SetLocalScale(_fullTagScale);
        if (_viewRefs->CashView) _viewRefs->CashView->Hide();
    }
    BaseUISubViewController::Hide();
    PlayButtonImpact();
}

}  // namespace Pellun::Casual::Market
