#pragma once
// The one body of the two revive screens (out of time, space full). The level-end flow opens a screen when a
// level is lost and hands itself over as the model; the screen then offers a revive for coins, a revive for a
// rewarded video while the daily video limit allows it, and the two ways to give up: retry, or go home. Each
// give-up is followed by an interstitial request. On a normal level with a running win streak the first
// give-up press only warns that giving up ends the streak. The twins differ only in their `ReviveKind`, their
// handler and a few template parts.
#include <any>
#include <functional>
#include <string>

#include "economy/cash/cash_view.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "kit/config/view_config.h"
#include "kit/ui/base_ui_view_controller.h"
#include "level_features/revive/level_fail.h"
#include "level_features/revive/level_fail_flow_view.h"

// The references both revive screens carry.
class ReviveViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Text> CostText;
    eng::Handle<::LevelFailFlowView> LevelFailFlowView;
    eng::Handle<eng::Button> HomeButton;
    eng::Handle<eng::Button> BuyButton;
    eng::Handle<eng::Button> ExitButton;  // give up and retry
    eng::Handle<eng::Button> AdButton;
    eng::Handle<eng::Text> AdButtonText;
    eng::Handle<Pellun::Casual::Cash::CashView> CashView;  // the coin balance, so the price can be weighed
    ENG_FIELDS(CostText, LevelFailFlowView, HomeButton, BuyButton, ExitButton, AdButton, AdButtonText, CashView)
};

// Where the two screens differ.
struct ReviveKind {
    std::string sinkPlacement;   // reported with the coins spent on a revive
    std::string videoPlacement;  // the rewarded video's placement
    int (*cost)();               // coins per revive, read on every show
    const Pellun::Casual::Quorrel::LevelEndData& (*videoLimit)();
    void (*fireVideoWatched)();  // after a rewarded revive
    bool (*isVideoWatched)();
};

// The steps the twins share, kept out of the template.
namespace Revive {
// Spends the revive's coins, reported as spending at `placement`.
void Deduct(int cost, const std::string& placement);
// Whether the coin balance covers `cost`.
bool CanPay(int cost);
// Tells the player the coins are short and opens the shop over the screen.
void ShowOutOfCoins();
// Asks for the rewarded video; `result` hears true only for an earned reward.
void RequestVideo(const std::string& placement, std::function<void(bool)> result);
// Asks for the interstitial that follows a give-up.
void RequestInterstitial(const std::string& placement);
// Whether a give-up press should only warn that it ends the win streak.
bool WarnsOfStreakLoss(int giveUpCount);
// Hides the revive screen (the most recent) and the HUD.
void HideScreenAndHud();
// Whether the player has paid for anything.
bool IsPayingUser();
}  // namespace Revive

template <class Refs, class Handler>
class ReviveView : public PellunKit::UIView::BaseUIViewController<Refs>, public ILevelFail {
    using Base = PellunKit::UIView::BaseUIViewController<Refs>;

  public:
    // `model` is the level-end flow as this screen's Handler; a show without a model keeps the last one.
    void Show(std::any model) override {
        // Taken before anything opens, so that a wrong model leaves nothing half shown.
        if (model.has_value()) _handler = std::any_cast<Handler*>(model);
        if (!_handler) throw std::bad_any_cast();
        Base::Show(model);
        _cost = Kind().cost();
        if (Refs* refs = this->_viewRefs.Get()) {
            if (refs->CostText) refs->CostText->SetText(std::to_string(_cost));
            if (refs->CashView) refs->CashView->Show({});
        }
        if (::LevelFailFlowView* panel = Panel()) panel->ShowFlow();
        OnShown();
    }
    void Hide() override {
        if (Refs* refs = this->_viewRefs.Get(); refs && refs->CashView) refs->CashView->Hide();
        Base::Hide();
    }
    // The four clicks count only while the screen is shown.
    void RegisterEvents() override {
        Refs* refs = this->_viewRefs.Get();
        if (!refs) return;
        Listen(refs->BuyButton, _buyListener, [this] { BuyButtonClicked(); });
        Listen(refs->ExitButton, _exitListener, [this] { ExitButtonClicked(); });
        Listen(refs->AdButton, _adListener, [this] { AdButtonClicked(); });
        Listen(refs->HomeButton, _homeListener, [this] { HomeButtonClicked(); });
    }
    void UnregisterEvents() override {
        Refs* refs = this->_viewRefs.Get();
        if (!refs) return;
        Unlisten(refs->BuyButton, _buyListener);
        Unlisten(refs->ExitButton, _exitListener);
        Unlisten(refs->AdButton, _adListener);
        Unlisten(refs->HomeButton, _homeListener);
    }
    void InitializeTexts() override {
        Refs* refs = this->_viewRefs.Get();
        if (!refs) return;
        if (refs->AdButtonText) refs->AdButtonText->SetText("FREE");
        if (eng::Text* retry = RetryText()) retry->SetText("RETRY");
    }
    void InitializeButtons() override {}
    void Initialize() override {
        Base::Initialize();
        _giveUpCount = 0;
        // The panel reads its resting places from a laid-out screen; the screen is about to be shown anyway.
        this->SetState(true);
        if (eng::Canvas* canvas = eng::Canvas::Of(this->GetNode())) canvas->Layout();
        if (::LevelFailFlowView* panel = Panel()) panel->Initialize(Kind().videoLimit(), this);
    }

    // While a paying player has already revived by video (until the next normal win), no more videos.
    bool CanShowReviveOption() override { return !Revive::IsPayingUser() || !Kind().isVideoWatched(); }

    void BuyButtonClicked() {
        if (Revive::CanPay(_cost)) {
            Revive::Deduct(_cost, Kind().sinkPlacement);
            Resolve(*_handler, true, false);
            _giveUpCount = 0;
        } else {
            Revive::ShowOutOfCoins();
        }
        this->PlayButtonImpact();
    }
    void AdButtonClicked() {
        eng::Handle<ReviveView> self(this);
        Revive::RequestVideo(Kind().videoPlacement, [self](bool result) {
            if (ReviveView* view = self.Get()) view->AdShown(result);
        });
        this->PlayButtonImpact();
    }
    // The video's result: a reward revives; no reward (none loaded, or closed early) changes nothing.
    void AdShown(bool result) {
        if (!result || !_handler) return;
        if (::LevelFailFlowView* panel = Panel()) panel->AdConsumed();
        Resolve(*_handler, true, false);
        Kind().fireVideoWatched();
    }
    // Gives the level up, retrying or going home; false when the press only showed the streak warning.
    bool Exit(bool forceLoadHomeView) {
        this->PlayButtonImpact();
        if (Revive::WarnsOfStreakLoss(_giveUpCount)) {
            ++_giveUpCount;
            if (::LevelFailFlowView* panel = Panel()) panel->ShowStreakLoseFlow();
            return false;
        }
        _giveUpCount = 0;
        if (::LevelFailFlowView* panel = Panel()) panel->HideFlow();
        Revive::HideScreenAndHud();
        Resolve(*_handler, false, forceLoadHomeView);
        return true;
    }
    void ExitButtonClicked() {
        if (Exit(false)) Revive::RequestInterstitial("inter_level_fail_retry");
    }
    void HomeButtonClicked() {
        if (Exit(true)) Revive::RequestInterstitial("inter_level_fail_home");
    }

  protected:
    virtual const ReviveKind& Kind() const = 0;
    // Revives (true) or gives the level up (false, home when `forceLoadHomeView`) through the flow.
    virtual void Resolve(Handler& handler, bool revive, bool forceLoadHomeView) = 0;
    virtual eng::Text* RetryText() = 0;
    // The screen's own part of a show.
    virtual void OnShown() {}

    ::LevelFailFlowView* Panel() const {
        Refs* refs = this->_viewRefs.Get();
        return refs ? refs->LevelFailFlowView.Get() : nullptr;
    }

  private:
    template <class F>
    static void Listen(const eng::Handle<eng::Button>& button, int& id, F&& f) {
        if (button && id == 0) id = button->onClick.AddListener(std::forward<F>(f));
    }
    static void Unlisten(const eng::Handle<eng::Button>& button, int& id) {
        if (button && id != 0) button->onClick.RemoveListener(id);
        id = 0;
    }

    Handler* _handler = nullptr;
    int _cost = 0;
    int _giveUpCount = 0;
    int _buyListener = 0, _exitListener = 0, _adListener = 0, _homeListener = 0;
};
