#pragma once
// The home screen: a row of full-screen panels that the player swipes between, with a bottom bar of one button
// per panel. The panels are screens of their own, loaded by name into the strip at the first show and shown and
// hidden with the shell, so each listens to the hub only while the home screen is open. A panel whose screen is
// not in the game yet takes no place in the strip: its bar button shows a padlock and tells the player it is
// coming. Every show starts on the main panel.
#include <memory>
#include <vector>

#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/game/view_records.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/scroll_rect_snap.h"
#include "kit/ui/views.h"
#include "meta/home/boosts_reward_view.h"
#include "meta/home/paged_scroll_rect.h"

// One bar button.
struct ActionButtonModel {
    eng::Handle<eng::Button> Button;
    eng::Handle<eng::Node> LayoutElement;  // the node whose size grows when its panel is selected
    eng::Handle<eng::Text> Label;
    eng::Handle<eng::Node> IconRect;
    eng::Handle<eng::Image> Icon;
    eng::Handle<eng::Image> ImageBgOuter;
    eng::Handle<eng::Image> ImageBgInner;
    eng::Handle<eng::Node> Lock;  // shown while the panel's screen is not in the game
    ENG_FIELDS(Button, LayoutElement, Label, IconRect, Icon, ImageBgOuter, ImageBgInner, Lock)
};

class GameMenuViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    std::vector<PellunKit::UIView::Views> Menus;  // the panels in order; each name is its screen's template
    std::vector<ActionButtonModel> ActionButton;  // one per panel, same order
    eng::Handle<eng::Button> AddCoinButton;       // may be absent
    eng::Handle<PagedScrollRect> ScrollRect;
    // The snapper's model: the moving strip, one rectangle per panel, and the reference point at the centre.
    eng::Handle<eng::Node> Panel;
    std::vector<eng::Handle<eng::Node>> Rects;
    eng::Handle<eng::Node> Center;
    eng::Handle<eng::Node> LockedNotice;  // the bubble over a locked bar button
    eng::Handle<eng::Text> LockedNoticeText;
    eng::Handle<BoostsRewardView> BoostersReward;  // boosters won away from a level fly in here
    eng::Handle<eng::Node> BarShade;               // dims the bar while it is locked; may be absent
    ENG_FIELDS(Menus, ActionButton, AddCoinButton, ScrollRect, Panel, Rects, Center, LockedNotice, LockedNoticeText,
               BoostersReward, BarShade)
};

class GameMenuView : public PellunKit::UIView::BaseUIViewController<GameMenuViewRefs> {
  public:
    // The main panel's place among the panels.
    static constexpr int kMainPanel = 2;
    // How long the locked notice stays up, in seconds of real time.
    static constexpr float kLockedNoticeTime = 1.6f;

    // The model (the level type) is not used.
    void Show(std::any model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override;
    void Initialize() override;
    void Update() override;

    // Selects bar button `index`: it grows and lights up, the others settle, and the strip glides to its panel.
    void UpdateActionBarState(int index);
    // The snapper's report that the strip settled on page `page` (a swipe).
    void SnapPanel(int page);
    // Bar button `index` tapped.
    void GoToPanel(int index);
    // The hub's request to select panel `index`.
    void ShowGameMenuView(int index);
    void AddCoinButtonClicked();
    void ShowMarket();
    // Locks and unlocks the swiping and the bar (a tutorial that must not be left).
    void DisableActionButtons();
    void EnableActionButtons();
    void StartDrag();
    void EndDrag();

    // The selected bar button.
    int CurrentSelected() const { return _currentSelected; }
    // Whether panel `index` has its screen in the game.
    bool IsPanelOpen(int index) const;
    ScrollRectSnap* Scroller() const { return _scroller.get(); }

  private:
    void LoadPanels();
    void ResetBar();
    void BarTransition(int from, int to);
    void ShowLockedNotice(int index);
    int PageOf(int index) const;
    ScrollSnapperModel GetScrollSnapper();

    std::unique_ptr<ScrollRectSnap> _scroller;
    int _currentSelected = kMainPanel;
    eng::Sequence _actionButtonSequence;
    eng::Sequence _lockedNoticeSequence;
    std::vector<eng::Handle<PellunKit::UIView::BaseUIViewController<>>> _views;
    std::vector<int> _pagePanels;  // the panel shown on each page of the strip
    bool _isScrollable = true;
};
