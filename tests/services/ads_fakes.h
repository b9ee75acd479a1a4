/*
 * The fakes do no work of their own: tests set flags that answer the questions, and calls come
 * back as plain strings to compare. FakeNetwork notes show and hide requests in shown, while
 * FakeGame notes the events it hears from the hub in heard, so order can be checked within either
 * list but not between the two. FakeMediation adds no signals, so a test raises the inherited ones
 * itself when an ad should appear, fail or close. FakeGame hears nothing until Subscribe has run.
 */
#pragma once
// An ad network and a mediation service the tests steer by hand, and the game's side of the hub that the ads ask
// (the current level, the longer tray) and hear (every ad report).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "platform/ads/ad_mediation.h"
#include "services/ads/ad_network.h"

namespace test {

class FakeMediation final : public Pellun::Platform::IAdMediation {
  public:
    void Initialize(const Pellun::Platform::AdUnits& u) override {
        units = u;
        ++initializeCalls;
    }
    bool IsInitialized() const override { return initialized; }
    // A ready answer needs three things: initialized set by the test, the ready flag, and the same
    // unit id that Initialize stored. Initialize only stores the units and counts the call, so it
    // does not turn initialized on by itself.
    bool IsInterstitialReady(const std::string& unit) const override {
        return initialized && unit == units.Interstitial && interstitialReady;
    }
    bool IsRewardedAdReady(const std::string& unit) const override {
        return initialized && unit == units.Rewarded && rewardedReady;
    }
    void ShowMediationDebugger() override { ++debuggerOpened; }

    Pellun::Platform::AdUnits units;
    bool initialized = false, interstitialReady = false, rewardedReady = false;
    int initializeCalls = 0, debuggerOpened = 0;
};

class FakeNetwork final : public Pellun::Casual::Ads::IAdNetwork {
  public:
    void Initialize() override { ++initializeCalls; }
    void LoadRewardedAd() override {}
    bool IsRewardedAdLoaded() override { return rewardedLoaded; }
    // The callback is kept, not run, so the test decides when the video ends and whether it paid
    // out. A second request overwrites the first callback.
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) override {
        shown.push_back("rewarded " + placement);
        rewardedCallback = std::move(callback);
    }
    bool IsInterstitialAdLoaded() override { return interstitialLoaded; }
    void ShowInterstitial(const std::string& placement) override { shown.push_back("interstitial " + placement); }
    void ShowBanner(const std::string& placement) override { shown.push_back("banner " + placement); }
    void HideBanner(const std::string& placement) override { shown.push_back("hide banner " + placement); }

    bool interstitialLoaded = true, rewardedLoaded = true;
    int initializeCalls = 0;
    std::vector<std::string> shown;
    std::function<void(bool)> rewardedCallback;
};

// The game's answers and what it heard, as one line per report.
struct FakeGame {
    // Levels are counted from zero, so 0 is the player's first level.
    int level = 5;
    bool miniTray = false;
    std::vector<std::string> heard;

    int Level() { return level; }
    bool MiniTray() { return miniTray; }
    void AdShown(PellunKit::Events::AdShownEventData d) { heard.push_back("shown " + d.Placement); }
    void InterstitialShown(PellunKit::Events::AdPlacementEventData d) {
        heard.push_back("interstitial shown " + d.Placement);
    }
    void InterstitialClosed() { heard.push_back("closed"); }
    void NotAvailable() { heard.push_back("not available"); }
    void RvShown(PellunKit::Events::RVShownEventData d) {
        heard.push_back("rv " + d.Placement + (d.Result ? " earned" : " not earned"));
    }
    void BannerState(bool shown) { heard.push_back(shown ? "banner room" : "banner gone"); }
    void ShowView(UIViewDataModel m) { heard.push_back("open " + std::string(eng::EnumName(m.ViewId))); }
    void HideView(PellunKit::UIView::Views id) { heard.push_back("hide " + std::string(eng::EnumName(id))); }
    void PauseView(bool) { heard.push_back("pause view"); }
    void Resume() { heard.push_back("resume"); }

    // Each binding is made with this object's address, so the FakeGame must stay in place and
    // alive while events can fire. The first two bindings answer questions; the rest only record.
    void Subscribe() {
        using PellunKit::Events::Bind;
        EventManager::OnGetCurrentLevel += Bind(this, &FakeGame::Level);
        EventManager::IsMiniTrayPurchased += Bind(this, &FakeGame::MiniTray);
        EventManager::OnAdShown += Bind(this, &FakeGame::AdShown);
        EventManager::OnInterstitialShown += Bind(this, &FakeGame::InterstitialShown);
        EventManager::OnInterstitialClosed += Bind(this, &FakeGame::InterstitialClosed);
        EventManager::OnAdNotAvailable += Bind(this, &FakeGame::NotAvailable);
        EventManager::OnRewardedVideoAdShown += Bind(this, &FakeGame::RvShown);
        EventManager::OnBannerAdStateUpdated += Bind(this, &FakeGame::BannerState);
        EventManager::OnShowView += Bind(this, &FakeGame::ShowView);
        EventManager::OnHideViewWithId += Bind(this, &FakeGame::HideView);
        EventManager::OnShowGamePauseView += Bind(this, &FakeGame::PauseView);
        EventManager::OnResumeGameplay += Bind(this, &FakeGame::Resume);
    }
    // What was heard since the last call.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

}  // namespace test
