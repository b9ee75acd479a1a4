/*
 * Builds a horizontal strip of panels from templates and keeps the strip, the bottom bar and the
 * snapper on one selection. Two numberings run through the code: a panel index, shared by Menus,
 * Rects, ActionButton and _views, and a page number, which counts just the loaded panels.
 * _pagePanels maps a page to its panel and PageOf goes the other way. A bar tap sends the snapper
 * to a page, the snapper reports pages to SnapPanel, and from there UpdateActionBarState moves the
 * bar; a hub request enters UpdateActionBarState directly.
 */
#include "meta/home/game_menu_view.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/ui_view_controller.h"

using PellunKit::Events::Bind;
using PellunKit::UIView::BaseUIViewController;
using PellunKit::UIView::UIViewController;
using PellunKit::UIView::Views;

namespace {

// The view configuration has to be in place before the first ResetBar, since this dereferences it
// at each call.
const ViewConfig& Config() { return *PellunKit::Configurations::Configs::ViewConfigs; }

// The label and background alphas of a selected bar button; the label stays a little see-through.
constexpr float kSelectedLabelAlpha = 0.75f;

// A panel's enum name doubles as its template's name, so renaming a Views entry means renaming the
// template too.
std::string TemplateOf(Views id) { return std::string(UIViewController::kTemplateFolder) + eng::EnumName(id); }

// A button's size tween; a newer one replaces the one running, so quick taps never leave two pulling at once.
eng::Tween SizeTo(eng::Node* node, eng::Vector2 size, float time) {
    eng::tween::Kill(node);
    // The getter and setter share a handle and test it at each step, so a node that goes away in
    // mid-tween is not written to.
    eng::Handle<eng::Node> h(node);
    return eng::tween::To([h] { return h ? h->Rect().sizeDelta : eng::Vector2(0, 0); },
                          [h](eng::Vector2 v) {
                              if (h) h->Rect().sizeDelta = v;
                          },
                          size, time)
        .SetTarget(node);
}

}  // namespace

void GameMenuView::Initialize() {
    BaseUIViewController::Initialize();
    LoadPanels();
    ResetBar();
    if (_viewRefs && _viewRefs->BoostersReward) _viewRefs->BoostersReward->Initialize();
}

// Instantiates each panel whose template exists under its rectangle, lays the loaded pages side by
// side and builds the snapper over them. With five panels of which index 1 has no template,
// _pagePanels becomes {0, 2, 3, 4}, so main panel 2 sits on page 1.
void GameMenuView::LoadPanels() {
    if (!_viewRefs) return;
    GameMenuViewRefs& refs = *_viewRefs;
    // A menu without a rectangle, or a rectangle without a menu, is left out.
    const size_t count = std::min(refs.Menus.size(), refs.Rects.size());
    // Sized for all panels up front, so _views is indexed by panel and a missing one leaves an
    // empty handle that Show and Hide skip.
    _views.assign(count, {});
    std::vector<eng::Handle<eng::Node>> pages;
    for (size_t i = 0; i < count; ++i) {
        eng::Node* rect = refs.Rects[i].Get();
        const std::string path = TemplateOf(refs.Menus[i]);
        const bool exists = rect && eng::Assets::FileExists(eng::Assets::Root() + "/" + path + ".json");
        if (i < refs.ActionButton.size())
            if (eng::Node* lock = refs.ActionButton[i].Lock.Get()) lock->SetActive(!exists);
        if (!exists) {
            // No page in the strip for a panel that is not in the game: swiping passes straight over it.
            if (rect) rect->SetActive(false);
            continue;
        }
        eng::Node* node = eng::Instantiate(path, rect);
        auto* view = node->GetComponent<BaseUIViewController<>>();
        // A template that exists but has no screen component is a content error, unlike a missing
        // template: the instance is destroyed and loading stops with the path in the message.
        if (!view) {
            eng::Node::Destroy(node);
            throw eng::LoadError("the panel template '" + path + "' has no screen component");
        }
        node->SetActive(false);
        node->SetLocalPosition({0, 0, 0});
        node->SetLocalScale(1);
        eng::RectTransform& r = node->Rect();
        // Corner anchors with a zero sizeDelta stretch the panel over its rectangle, so it follows
        // the page size set further down.
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.anchoredPosition = {0, 0};
        r.sizeDelta = {0, 0};
        _views[i] = view;
        _pagePanels.push_back(static_cast<int>(i));
        pages.push_back(refs.Rects[i]);
    }
    // Each page is a screen wide and a screen high, side by side.
    eng::Vector2 size(1125, 2000);
    // The canvas size wins; 1125 by 2000 is the fallback for a node without a canvas.
    if (eng::Canvas* canvas = eng::Canvas::Of(GetNode())) size = canvas->Size();
    for (size_t k = 0; k < pages.size(); ++k) {
        eng::RectTransform& r = pages[k]->Rect();
        r.anchorMin = r.anchorMax = {0.5f, 0.5f};
        r.pivot = {0.5f, 0.5f};
        r.sizeDelta = size;
        // On a canvas 1125 wide the pages stand at x = 0, 1125, 2250 and so on. k counts loaded
        // pages, so a missing panel leaves no gap.
        r.anchoredPosition = {size.x * static_cast<float>(k), r.anchoredPosition.y};
    }
    _isScrollable = true;
    _currentSelected = kMainPanel;
    // PageOf gives -1 when the main panel has no screen; the snapper then starts on page 0.
    const int start = std::max(0, PageOf(kMainPanel));
    auto self = eng::Handle<GameMenuView>(this);
    // The callback holds a handle, so a report that comes after this view is gone does nothing.
    // The argument built from size.x grows with the page width: 13 at 1125, 26 at 2250.
    _scroller = std::make_unique<ScrollRectSnap>(
        [self](int page) {
            if (self) self->SnapPanel(page);
        },
        refs.Panel.Get(), pages, refs.Center.Get(), size.x / 1125.0f * 13.0f, start, 10.0f, 0.35f, 0.2f);
}

void GameMenuView::InitializeButtons() {
    if (!_viewRefs) return;
    GameMenuViewRefs& refs = *_viewRefs;
    // Each listener captures the button's place in the bar, which is a panel index and not a page;
    // GoToPanel does the translation.
    for (size_t i = 0; i < refs.ActionButton.size(); ++i)
        if (eng::Button* button = refs.ActionButton[i].Button.Get())
            button->onClick.AddListener([this, i] { GoToPanel(static_cast<int>(i)); });
    if (refs.AddCoinButton) refs.AddCoinButton->onClick.AddListener([this] { AddCoinButtonClicked(); });
    if (refs.ScrollRect) {
        refs.ScrollRect->onBeginDrag.AddListener([this] { StartDrag(); });
        refs.ScrollRect->onEndDrag.AddListener([this] { EndDrag(); });
    }
}

// Each subscription has its counterpart in UnregisterEvents. One added here alone would keep
// calling the view after it has stopped listening.
void GameMenuView::RegisterEvents() {
    EventManager::OnShowGameMenuView += Bind(this, &GameMenuView::ShowGameMenuView);
    EventManager::OnGetScrollSnapper += Bind(this, &GameMenuView::GetScrollSnapper);
    EventManager::OnShowChestTutorial += Bind(this, &GameMenuView::DisableActionButtons);
    EventManager::OnOpenTutorialChest += Bind(this, &GameMenuView::EnableActionButtons);
}

void GameMenuView::UnregisterEvents() {
    EventManager::OnShowGameMenuView -= Bind(this, &GameMenuView::ShowGameMenuView);
    EventManager::OnGetScrollSnapper -= Bind(this, &GameMenuView::GetScrollSnapper);
    EventManager::OnShowChestTutorial -= Bind(this, &GameMenuView::DisableActionButtons);
    EventManager::OnOpenTutorialChest -= Bind(this, &GameMenuView::EnableActionButtons);
}

void GameMenuView::Show(std::any model) {
    BaseUIViewController::Show(std::move(model));
    // The strip is on the main panel at once: the home screen opens there, it does not glide there.
    const int page = PageOf(kMainPanel);
    if (_viewRefs && _scroller && page >= 0) {
        // Moving the strip by minus the page's own x brings that page to the strip's origin: a
        // main panel at x = 1125 puts the strip at -1125.
        if (eng::Node* panel = _viewRefs->Panel.Get())
            panel->Rect().anchoredPosition.x =
                -_viewRefs->Rects[static_cast<size_t>(kMainPanel)]->Rect().anchoredPosition.x;
        // The snapper is told of the same page, so that it and the strip agree before
        // UpdateActionBarState sends it there.
        _scroller->SetCurrentItem(_viewRefs->Rects[static_cast<size_t>(kMainPanel)].Get());
    }
    // Needed even when the main panel is already the current one: ResetBar left its button dark,
    // and this call is what lights it.
    UpdateActionBarState(kMainPanel);
    for (auto& view : _views)
        if (view) view->Show({});
}

void GameMenuView::Hide() {
    BaseUIViewController::Hide();
    for (auto& view : _views)
        if (view) view->Hide();
    // The notice normally hides itself when its sequence completes; cut short here, it has to be
    // hidden directly.
    _lockedNoticeSequence.Kill();
    if (_viewRefs && _viewRefs->LockedNotice) _viewRefs->LockedNotice->SetActive(false);
}

void GameMenuView::Update() {
    if (_scroller && _isScrollable) _scroller->SnapScroll();
}

bool GameMenuView::IsPanelOpen(int index) const { return PageOf(index) >= 0; }

// Finds the page of a panel index by search; -1 means the panel has no loaded screen, which is
// what IsPanelOpen tests. With pages {0, 2, 3, 4}, panel 3 gives 2 and panel 1 gives -1.
int GameMenuView::PageOf(int index) const {
    auto it = std::find(_pagePanels.begin(), _pagePanels.end(), index);
    return it == _pagePanels.end() ? -1 : static_cast<int>(it - _pagePanels.begin());
}

// Puts the buttons in the unselected look at once, without tweens. Labels and backgrounds lose
// just their alpha and keep their tint, so later fades need to change nothing but alpha.
void GameMenuView::ResetBar() {
    if (!_viewRefs) return;
    for (ActionButtonModel& b : _viewRefs->ActionButton) {
        if (b.LayoutElement) b.LayoutElement->Rect().sizeDelta = Config().ActionBtnDefaultSize;
        if (b.Label) b.Label->SetColor(b.Label->GetColor().WithAlpha(0));
        if (b.IconRect) {
            eng::Vector3 p = b.IconRect->LocalPosition();
            p.y = Config().BtnIconDefaultHeight;
            b.IconRect->SetLocalPosition(p);
        }
        if (b.Icon) b.Icon->SetColor(Config().ButtonBottomBarDeselectedIconColor);
        if (b.ImageBgOuter) b.ImageBgOuter->SetColor(b.ImageBgOuter->GetColor().WithAlpha(0));
        if (b.ImageBgInner) b.ImageBgInner->SetColor(b.ImageBgInner->GetColor().WithAlpha(0));
    }
}

// An index outside the bar, or a panel without a screen, changes nothing. _currentSelected is
// updated last because the shrinking and BarTransition both read the outgoing button from it.
void GameMenuView::UpdateActionBarState(int index) {
    if (!_viewRefs || index < 0 || index >= static_cast<int>(_viewRefs->ActionButton.size())) return;
    if (!IsPanelOpen(index)) return;
    const float time = Config().ActionButtonTransitionTime;
    auto& buttons = _viewRefs->ActionButton;
    if (_currentSelected != index)
        if (eng::Node* old = buttons[static_cast<size_t>(_currentSelected)].LayoutElement.Get())
            SizeTo(old, Config().ActionBtnDefaultSize, time);
    if (eng::Node* next = buttons[static_cast<size_t>(index)].LayoutElement.Get())
        SizeTo(next, Config().ActionBtnSelectedSize, time);
    BarTransition(_currentSelected, index);
    if (_scroller) _scroller->GoToRect(PageOf(index));
    _currentSelected = index;
}

// Works in two stages: one sequence dims the old button and lights the new one together, then its
// completion settles the rest of the bar. A new call kills the sequence that is still running, so
// a quick run of selections ends on the last one.
void GameMenuView::BarTransition(int from, int to) {
    const float d = Config().ActionButtonTextTransitionTime;
    auto& buttons = _viewRefs->ActionButton;
    _actionButtonSequence.Kill();
    _actionButtonSequence = eng::tween::Sequence();
    eng::Sequence& seq = _actionButtonSequence;
    const ActionButtonModel& next = buttons[static_cast<size_t>(to)];
    // Leaving a button for itself only lights it up again.
    if (from != to && from >= 0 && from < static_cast<int>(buttons.size())) {
        // The old icon's colour is not part of this stage; it changes in the completion step.
        const ActionButtonModel& old = buttons[static_cast<size_t>(from)];
        seq.Join(eng::tween::Fade(old.Label.Get(), 0.0f, d));
        seq.Join(eng::tween::LocalMoveY(old.IconRect.Get(), Config().BtnIconDefaultHeight, d).Ease(eng::Ease::OutQuad));
        seq.Join(eng::tween::Fade(old.ImageBgOuter.Get(), 0.0f, d));
        seq.Join(eng::tween::Fade(old.ImageBgInner.Get(), 0.0f, d));
    }
    seq.Join(eng::tween::Fade(next.Label.Get(), kSelectedLabelAlpha, d));
    seq.Join(eng::tween::LocalMoveY(next.IconRect.Get(), Config().BtnIconSelectedHeight, d).Ease(eng::Ease::OutQuad));
    seq.Join(eng::tween::Fade(next.ImageBgOuter.Get(), 1.0f, d));
    seq.Join(eng::tween::Fade(next.ImageBgInner.Get(), 1.0f, d));
    seq.Join(eng::tween::Color(next.Icon.Get(), Config().ButtonBottomBarSelectedIconColor, d / 2));
    auto self = eng::Handle<GameMenuView>(this);
    // This sweep catches buttons that a killed sequence left half-way. Going from 0 to 3 and at
    // once to 4 stops button 0 in mid-fade, and the second transition handles just 3 and 4, so 0
    // is settled here.
    seq.OnComplete([self, to, d] {
        if (!self || !self->_viewRefs) return;
        auto& all = self->_viewRefs->ActionButton;
        for (size_t i = 0; i < all.size(); ++i) {
            if (static_cast<int>(i) == to) continue;
            const ActionButtonModel& b = all[i];
            eng::tween::Fade(b.Label.Get(), 0.0f, d);
            eng::tween::LocalMoveY(b.IconRect.Get(), Config().BtnIconDefaultHeight, d).Ease(eng::Ease::OutQuad);
            eng::tween::Fade(b.ImageBgOuter.Get(), 0.0f, d);
            eng::tween::Fade(b.ImageBgInner.Get(), 0.0f, d);
            eng::tween::Color(b.Icon.Get(), Config().ButtonBottomBarDeselectedIconColor, 0.3f * d);
        }
    });
}

// Turns the page into a panel before touching the bar: with pages {0, 2, 3, 4}, page 1 selects
// button 2. A page outside the strip is ignored.
void GameMenuView::SnapPanel(int page) {
    if (page < 0 || page >= static_cast<int>(_pagePanels.size())) return;
    UpdateActionBarState(_pagePanels[static_cast<size_t>(page)]);
    EventManager::DoFireScrollSnapEvent();
}

// Moves the snapper and leaves the bar alone; the bar changes when the snapper reports a page to
// SnapPanel. During a lock the tap is dropped without notice or feedback.
void GameMenuView::GoToPanel(int index) {
    if (!_isScrollable) return;
    if (!IsPanelOpen(index)) {
        ShowLockedNotice(index);
        PlayButtonImpact();
        return;
    }
    if (_scroller) _scroller->GoToRect(PageOf(index));
    PlayButtonImpact();
    EventManager::DoFireScrollSnapEvent();
}

// Unlike GoToPanel, this does not test _isScrollable, so a hub request can select a panel during a
// lock. It drives the bar and the strip together and gives no button feedback.
void GameMenuView::ShowGameMenuView(int index) {
    if (!IsPanelOpen(index)) {
        ShowLockedNotice(index);
        return;
    }
    UpdateActionBarState(index);
}

void GameMenuView::AddCoinButtonClicked() {
    ShowMarket();
    PlayButtonImpact();
}

// Goes out over the hub and comes back to ShowGameMenuView with panel index 0 while this view is
// registered.
void GameMenuView::ShowMarket() { EventManager::DoFireShowGameMenuViewEvent(0); }

// Swiping and tapping are closed separately: the flag stops GoToPanel, StartDrag and the snapping
// in Update, while the scroll area and the buttons are switched off themselves.
void GameMenuView::DisableActionButtons() {
    _isScrollable = false;
    if (!_viewRefs) return;
    if (_viewRefs->ScrollRect) _viewRefs->ScrollRect->SetEnabled(false);
    for (ActionButtonModel& b : _viewRefs->ActionButton)
        if (b.Button) b.Button->interactable = false;
    // The bar lies over the tutorial's mask: dimmed like the rest, it does not look tappable.
    if (_viewRefs->BarShade) _viewRefs->BarShade->SetActive(true);
}

// Reverses each step of DisableActionButtons. A step added to one needs its opposite in the other,
// or part of the bar stays locked after the tutorial.
void GameMenuView::EnableActionButtons() {
    _isScrollable = true;
    if (!_viewRefs) return;
    if (_viewRefs->ScrollRect) _viewRefs->ScrollRect->SetEnabled(true);
    for (ActionButtonModel& b : _viewRefs->ActionButton)
        if (b.Button) b.Button->interactable = true;
    if (_viewRefs->BarShade) _viewRefs->BarShade->SetActive(false);
}

void GameMenuView::StartDrag() {
    if (_scroller && _isScrollable) _scroller->StartDrag();
}

// There is no _isScrollable test as in StartDrag: a drag begun before a lock must still be able to
// end in the snapper.
void GameMenuView::EndDrag() {
    if (_scroller) _scroller->EndDrag();
}

void GameMenuView::ShowLockedNotice(int index) {
    if (!_viewRefs || index < 0 || index >= static_cast<int>(_viewRefs->ActionButton.size())) return;
    eng::Node* notice = _viewRefs->LockedNotice.Get();
    eng::Node* button = _viewRefs->ActionButton[static_cast<size_t>(index)].Button
                            ? &_viewRefs->ActionButton[static_cast<size_t>(index)].Button->GetNode()
                            : nullptr;
    if (!notice || !button) return;
    // The bubble stands over the tapped button, pops up, waits and shrinks away.
    eng::Vector3 p = notice->Position();
    // Just x follows the button; the height and depth stay as laid out.
    p.x = button->Position().x;
    notice->SetPosition(p);
    notice->SetActive(true);
    // The old sequence goes before the scale is reset, since it would otherwise keep driving the
    // scale against the new one when a second tap comes quickly.
    _lockedNoticeSequence.Kill();
    notice->SetLocalScale(0);
    _lockedNoticeSequence = eng::tween::Sequence();
    _lockedNoticeSequence.Append(eng::tween::Scale(notice, 1.0f, 0.25f).Ease(eng::Ease::OutBack))
        .AppendInterval(kLockedNoticeTime)
        .Append(eng::tween::Scale(notice, 0.0f, 0.2f).Ease(eng::Ease::InBack));
    eng::Handle<eng::Node> h(notice);
    // The whole run takes 0.25 + 1.6 + 0.2 = 2.05 s of real time, so a change of game speed does
    // not stretch it.
    _lockedNoticeSequence.RealTime().OnComplete([h] {
        if (h) h->SetActive(false);
    });
    if (eng::Node* lock = _viewRefs->ActionButton[static_cast<size_t>(index)].Lock.Get())
        eng::tween::PunchRotation(lock, eng::Vector3(0, 0, 18), 0.4f, 8, 1);
}

// Lends a raw pointer while the view keeps ownership: it is null until LoadPanels has built the
// snapper and must not be used after the view is gone.
ScrollSnapperModel GameMenuView::GetScrollSnapper() { return ScrollSnapperModel{_scroller.get()}; }
