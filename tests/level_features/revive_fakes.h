#pragma once
// What the revive tests put in place of the ads and of the level-end flow, and how they read the screens.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "kit/events/event_manager.h"
#include "match/core/match_interfaces.h"
#include "tools/drive/driver.h"

namespace revive_test {

// Answers the hub's ad requests as the ads would, recording each: interstitials are shown, a rewarded video
// rewards, reports that none is loaded, or is closed before its reward (no answer ever).
struct FakeAds {
    enum class Video { Rewards, NotLoaded, ClosedEarly };
    struct Request {
        PellunKit::Events::AdEventData data;
        std::string Flags() const {
            return std::to_string(data.InvokeCallbackOnClose) + "/" + std::to_string(data.ForceShow) + "/" +
                   std::to_string(data.IsInGameAd);
        }
    };
    Video video = Video::Rewards;
    std::vector<Request> requests;

    bool ShowAd(PellunKit::Events::AdEventData ad) {
        requests.push_back({ad});
        if (ad.AdType != Pellun::Casual::Ads::AdType::RewardedVideo)
            return ad.AdType != Pellun::Casual::Ads::AdType::Banner;
        if (video == Video::Rewards && ad.CallBack) ad.CallBack(true);
        if (video == Video::NotLoaded && ad.CallBack) ad.CallBack(false);
        return true;
    }
    // The placements asked for, banners left out.
    std::vector<std::string> Placements() const {
        std::vector<std::string> out;
        for (const auto& r : requests)
            if (r.data.AdType != Pellun::Casual::Ads::AdType::Banner) out.push_back(r.data.Placement);
        return out;
    }
    const Request* Last(const std::string& placement) const {
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->data.Placement == placement) return &*it;
        return nullptr;
    }
    void Install() { EventManager::OnShowAd += PellunKit::Events::Bind(this, &FakeAds::ShowAd); }
    void Remove() { EventManager::OnShowAd -= PellunKit::Events::Bind(this, &FakeAds::ShowAd); }
};

// Whether a node of this name is on screen at its full size (the panel scales buttons in and out).
inline bool Shown(const std::string& name) {
    eng::Node* node = quorrel::drive::Driver::FindActive(name);
    return node && node->LocalScale().x > 0.9f;
}

inline bool IsOpen(const std::string& screen) {
    auto open = quorrel::drive::Driver::OpenScreens();
    return std::find(open.begin(), open.end(), screen) != open.end();
}

inline bool Showing(const std::string& text) {
    auto texts = quorrel::drive::Driver::Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace revive_test
