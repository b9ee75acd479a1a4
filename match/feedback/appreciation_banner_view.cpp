/*
 * Runs the praise banner as one tween sequence tied to the banner node. Initialize stores the
 * answer to the banner query, subscribes to it and leaves the banner hidden; each praise then
 * fills in text and colour and starts the sequence, whose last step switches the node off.
 */
#include "match/feedback/appreciation_banner_view.h"

#include <cctype>

#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

namespace Pellun::Casual::Quorrel {

namespace {
std::string UpperCase(std::string text) {
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF. It works byte by byte, so characters of several bytes are not converted as
    // letters.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

void AppreciationBannerView::Initialize() {
    _appreciationBannerEventData =
        PellunKit::Events::GetAppreciationBannerEventData(eng::Handle<AppreciationBannerView>(this));
    // A second Initialize must not subscribe again, since OnDestroy unsubscribes only once.
    if (!_answering) {
        EventManager::OnGetAppreciationBannerView += Bind(this, &AppreciationBannerView::GetAppreciationBannerView);
        _answering = true;
    }
    HideBanner();
}

void AppreciationBannerView::OnDestroy() {
    // The hub holds this view by its address.
    if (_answering)
        EventManager::OnGetAppreciationBannerView -= Bind(this, &AppreciationBannerView::GetAppreciationBannerView);
    _answering = false;
}

void AppreciationBannerView::ShowBanner(const std::string& text, const eng::Color& color) {
    SetBannerState(false);
    if (eng::Text* label = BannerText.Get()) label->SetText(UpperCase(text));
    if (eng::Image* image = BannerImage.Get()) image->SetColor(color);
    SetBannerState(true);
    PlayShow();
}

void AppreciationBannerView::HideBanner() {
    if (eng::Node* banner = BannerObj.Get()) eng::tween::Kill(banner);
    SetBannerState(false);
}

void AppreciationBannerView::SetBannerState(bool state) {
    if (eng::Node* banner = BannerObj.Get()) banner->SetActive(state);
}

// The banner's show: it bursts in with a little tilt, stays a moment and shrinks away, then switches off.
void AppreciationBannerView::PlayShow() {
    eng::Node* banner = BannerObj.Get();
    if (!banner) return;
    // A show still running would go on changing the scale, and its final callback would switch off
    // the banner just shown.
    eng::tween::Kill(banner);
    banner->SetLocalScale(0.2f);
    banner->SetLocalEulerAngles({0, 0, -8});
    eng::Handle<AppreciationBannerView> self(this);
    eng::Sequence show = eng::tween::Sequence();
    // Setting the banner as target lets Kill(banner) find the whole sequence. With the default
    // ShowSeconds it lasts 0.32 + 1.1 + 0.2 = 1.62 seconds.
    show.SetTarget(banner)
        .Append(eng::tween::Scale(banner, 1.0f, 0.32f).Ease(eng::Ease::OutBack))
        .Join(eng::tween::LocalRotate(banner, {0, 0, 0}, 0.32f).Ease(eng::Ease::OutBack))
        .AppendInterval(ShowSeconds)
        .Append(eng::tween::Scale(banner, 0.0f, 0.2f).Ease(eng::Ease::InBack))
        .AppendCallback([self] {
            if (self) self->SetBannerState(false);
        });
}

}  // namespace Pellun::Casual::Quorrel
