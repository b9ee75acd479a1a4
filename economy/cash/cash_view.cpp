#include "economy/cash/cash_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "economy/cash/owed_cash.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"

using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::Bind;
using PellunKit::UIView::BaseUISubViewController;

namespace Pellun::Casual::Cash {

namespace {
// The active counters, in the order they became active.
std::vector<eng::Handle<CashView>>& ActiveCounters() {
    static std::vector<eng::Handle<CashView>> counters;
    return counters;
}
}  // namespace

void CashView::Initialize() {
    BaseUISubViewController<CashViewRefs>::Initialize();
    MakeAnimator();
}

void CashView::MakeAnimator() {
    if (_cashAnimationController || !_viewRefs) return;
    _cashAnimationController =
        std::make_unique<CashAnimationController>(_viewRefs->Container.Get(), _viewRefs->CashObject.Get());
}

void CashView::Show(std::any model) {
    BaseUISubViewController<CashViewRefs>::Show(std::move(model));
    UpdateCurrency(CurrencyManager::GetCurrency(Currency::Cash));
}

void CashView::Hide() { BaseUISubViewController<CashViewRefs>::Hide(); }

void CashView::RegisterEvents() {
    if (_listening) return;
    _listening = true;
    EventManager::OnUpdateCurrency += Bind(this, &CashView::OnCurrencyUpdateEvent);
}

void CashView::UnregisterEvents() {
    if (!_listening) return;
    _listening = false;
    EventManager::OnUpdateCurrency -= Bind(this, &CashView::OnCurrencyUpdateEvent);
}

void CashView::InitializeButtons() {
    // A screen that gives the plus a way of its own (the home screen goes to its shop panel) takes it out of the
    // counter's hands.
    if (_viewRefs && _viewRefs->ShopButton)
        _viewRefs->ShopButton->onClick.AddListener([this] { OnShopButtonClicked(); });
}

void CashView::OnShopButtonClicked() {
    EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::Shop));
    PlayButtonImpact();
}

void CashView::OnEnable() {
    if (_answering) return;
    _answering = true;
    EventManager::OnAnimateCash += Bind(this, &CashView::AnswerAnimateCash);
    ActiveCounters().emplace_back(this);
}

void CashView::OnDisable() {
    if (!_answering) return;
    _answering = false;
    EventManager::OnAnimateCash -= Bind(this, &CashView::AnswerAnimateCash);
    auto& counters = ActiveCounters();
    std::erase_if(counters, [this](const eng::Handle<CashView>& c) { return !c || c.Get() == this; });
}

bool CashView::IsOnScreen() const {
    const eng::Canvas* canvas = eng::Canvas::Of(GetNode());
    if (!canvas) return false;
    const auto corners = eng::RectLayout::WorldCorners(canvas->GetNode());
    const eng::Vector3 p = GetNode().Position();
    // Bottom left and top right.
    return p.x >= corners[0].x && p.x <= corners[2].x && p.y >= corners[0].y && p.y <= corners[2].y;
}

CashView* CashView::FrontCounter(CashView* fallback) {
    const auto& counters = ActiveCounters();
    for (auto it = counters.rbegin(); it != counters.rend(); ++it)
        if (*it && (*it)->IsOnScreen()) return it->Get();
    return fallback;
}

void CashView::OnDestroy() {
    // The hub holds this counter by its address: one that goes must stop answering and listening.
    OnDisable();
    UnregisterEvents();
}

void CashView::UpdateCurrency(double value) {
    if (!_viewRefs || !_viewRefs->CashText) return;
    // Rounded half away from zero; adding zero turns a rounded -0 into 0.
    _viewRefs->CashText->SetText(fmt::format("{:.0f}", std::round(value) + 0.0));
}

void CashView::OnCurrencyUpdateEvent(Currency currency) {
    if (currency == Currency::Cash) UpdateCurrency(CurrencyManager::GetCurrency(Currency::Cash));
}

bool CashView::OnAnimateCash(AnimateCashModel model) {
    AnimateCash(model.StartPoint, CurrencyManager::GetCurrency(Currency::Cash), model.Cash, 0);
    return true;
}

bool CashView::AnswerAnimateCash(AnimateCashModel model) {
    // The hub asks the counter that answered first; the gain belongs on the one in front of the player.
    return FrontCounter(this)->OnAnimateCash(std::move(model));
}

float CashView::CountUpTime(double delta) {
    return static_cast<float>(std::clamp(delta * kSecondsPerCoin, 0.0, kLongestCountUp));
}

void CashView::AnimateCash(eng::Vector3 startPoint, double lastCash, double delta, float /*offset*/) {
    // Owed from now on: the end of the count-up pays it, or the next start does if the game closes first.
    const int receipt = OwedCash::Owe(delta);
    eng::Handle<CashView> self(this);
    // The count-up belongs to no object, so that it pays at its end even when this counter is hidden or gone.
    _animation = eng::tween::Sequence();
    _animation.AppendInterval(kCountUpDelay)
        .Append(eng::tween::Value(0.0f, 1.0f, CountUpTime(delta),
                                  [self, lastCash, delta](float v) {
                                      if (self) self->UpdateCurrency(lastCash + delta * v);
                                  })
                    .Ease(eng::Ease::Linear))
        .AppendCallback([receipt] { OwedCash::Settle(receipt); });

    if (startPoint == eng::Vector3(0) && _viewRefs && _viewRefs->StartPoint)
        startPoint = _viewRefs->StartPoint->Position();

    if (_viewRefs && _viewRefs->Light) {
        eng::Handle<eng::Node> light = _viewRefs->Light;
        light->SetActive(true);
        eng::tween::DelayedCall(
            kLightTime,
            [light] {
                if (eng::Node* l = light.Get()) l->SetActive(false);
            },
            true);
    }

    eng::tween::DelayedCall(
        kFlyDelay,
        [self, startPoint] {
            CashView* view = self.Get();
            if (!view || !view->_viewRefs) return;
            view->MakeAnimator();
            if (!view->_cashAnimationController) return;
            CashViewRefs& refs = *view->_viewRefs;
            eng::Handle<eng::ParticleSystem> splash = refs.SplashParticles;
            const eng::Vector3 end = refs.EndPoint ? refs.EndPoint->Position() : view->GetNode().Position();
            view->_cashAnimationController->AnimateCash(refs.Container.Get(), startPoint, end, kCoinsToFly, [splash] {
                if (eng::ParticleSystem* p = splash.Get()) p->Play();
            });
        },
        true);
}

}  // namespace Pellun::Casual::Cash
