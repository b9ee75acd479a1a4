/*
 * Imitates an ad network with delayed calls and log lines. Initialize starts the first load, a
 * finished load raises the flag that IsRewardedAdLoaded reads, and a show lowers it, pays the
 * reward and loads again. Interstitials and banners leave no state behind.
 */
#include "services/ads/editor_ad_network.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tweens/tweens.h"

namespace Pellun::Casual::Ads {

void EditorAdNetwork::Initialize() {
    eng::log::Info("[EditorAdNetwork] Initialize");
    LoadRewardedAd();
}

void EditorAdNetwork::LoadRewardedAd() {
    eng::log::Info("[EditorAdNetwork] LoadRewardedAd");
    // The step holds a weak pointer instead of `this`; lock() fails once the network and its
    // shared pointer are gone.
    std::weak_ptr<EditorAdNetwork*> self = _self;
    eng::tween::DelayedCall(
        eng::Random::Range(0.5f, 1.0f),
        [self] {
            if (auto network = self.lock()) (*network)->m_AdAvailable = true;
        },
        true);
}

void EditorAdNetwork::ShowRewardedAd(const std::string&, std::function<void(bool)> callback) {
    eng::log::Info("[EditorAdNetwork] ShowRewardedAd");
    // Lowered at once, so that the video being shown does not count as ready. The load that
    // follows raises it 0.8 to 1.3 s from here: 0.3 for the show, then 0.5 to 1.0.
    m_AdAvailable = false;
    std::weak_ptr<EditorAdNetwork*> self = _self;
    eng::tween::DelayedCall(
        0.3f,
        [self, callback = std::move(callback)] {
            auto network = self.lock();
            // When the network is gone, the callback is dropped without an answer.
            if (!network) return;
            if (callback) callback(true);
            (*network)->LoadRewardedAd();
        },
        true);
}

void EditorAdNetwork::ShowInterstitial(const std::string&) {
    eng::log::Info("[EditorAdNetwork] ShowInterstitial");
    // Stands for the time an interstitial would take; nothing reports its end.
    eng::tween::DelayedCall(
        0.1f, [] {}, true);
}

void EditorAdNetwork::ShowBanner(const std::string&) { eng::log::Info("[EditorAdNetwork] ShowBanner"); }

void EditorAdNetwork::HideBanner(const std::string&) { eng::log::Info("[EditorAdNetwork] HideBanner"); }

}  // namespace Pellun::Casual::Ads
