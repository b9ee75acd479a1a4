/*
 * Drives the loading bar with a tween that lasts as long as the wait before an in-level
 * interstitial. Show and Hide both stop the tween of an earlier opening and empty the bar, so the
 * fill starts from zero each time. Without a bar the screen still opens and closes.
 */
#include "services/ads/ad_loading_view.h"

#include "engine/tweens/tweens.h"
#include "services/ads/ad_pacing_config.h"

namespace Pellun::Casual::Ads {

void AdLoadingView::Show(std::any model) {
    BaseUIViewController::Show(model);
    SetFill(0);
    eng::Image* bar = _viewRefs ? _viewRefs->AdLoadingBar.Get() : nullptr;
    if (!bar) return;
    eng::Handle<eng::Image> handle(bar);
    eng::tween::Kill(bar);
    // The tween reads and writes through a handle, because the image may be destroyed before the
    // fill ends.
    eng::tween::To([handle] { return handle ? handle->fillAmount : 0.0f; },
                   [handle](float amount) {
                       if (eng::Image* image = handle.Get()) image->fillAmount = amount;
                   },
                   1.0f, AdPacingConfig().InGameInterstitialLoadingTime)
        .SetTarget(bar);
}

void AdLoadingView::Hide() {
    BaseUIViewController::Hide();
    // Killed before the reset, since a tween still running would write its own amount over the
    // zero.
    if (_viewRefs && _viewRefs->AdLoadingBar) eng::tween::Kill(_viewRefs->AdLoadingBar.Get());
    SetFill(0);
}

void AdLoadingView::SetFill(float amount) {
    if (_viewRefs && _viewRefs->AdLoadingBar) _viewRefs->AdLoadingBar->fillAmount = amount;
}

}  // namespace Pellun::Casual::Ads
