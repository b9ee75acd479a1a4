/*
 * Rolls for each merge whether it earns praise, then hands a random text and colour to the banner
 * view. The view is asked for through an event on every call, so no pointer to it is kept between
 * merges.
 */
#include "match/feedback/appreciation.h"

#include "engine/core/random.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "match/feedback/appreciation_banner_view.h"

using PellunKit::Configurations::Configs;

namespace Pellun::Casual::Quorrel {

namespace {
// A uniform index into a list of `count` entries.
size_t Pick(size_t count) { return static_cast<size_t>(eng::Random::Range(0, static_cast<int>(count))); }
}  // namespace

void Appreciation::AppreciateMove(bool forceAppreciate) {
    if (!forceAppreciate) {
        const float probability =
            Configs::ZandrillViewConfigs ? Configs::ZandrillViewConfigs->ProbabilityToShowBannerText : 0;
        // With a probability of 0.3, a roll of 0.5 ends here and a roll of 0.2 goes on to the
        // banner.
        if (eng::Random::Value() > probability) return;
    }
    ShowBanner();
}

void Appreciation::ShowBanner() {
    AppreciationBannerView* view = EventManager::DoFireGetAppreciationBannerViewEvent().AppreciationBannerView.Get();
    const auto& config = Configs::ZandrillViewConfigs;
    // Without a banner, or with nothing to say, there is no praise.
    if (!view || !config || config->AppreciationBannerTexts.empty() || config->AppreciationBannerColors.empty()) return;
    // Pick needs a count above zero, which the check above ensures. Text and colour are drawn
    // separately, so their lists may differ in length.
    const std::string& text = config->AppreciationBannerTexts[Pick(config->AppreciationBannerTexts.size())];
    const eng::Color& color = config->AppreciationBannerColors[Pick(config->AppreciationBannerColors.size())];
    view->ShowBanner(text, color);
}

}  // namespace Pellun::Casual::Quorrel
